/*
 * Tests the settings command by its exit code, its two output streams and what is left in the
 * store afterwards. The code is 0 when the request was carried out, 1 when the key or the store
 * stands in the way and 2 when the arguments are wrong. The first test starts separate processes,
 * so its value has to travel through the disk; the others call the tool in this process through
 * RunTool, each on its own temporary folder.
 */
#include "app/desktop/SettingsTool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "support/RunBinary.h"
#include "support/StoredKind.h"
#include "support/TempFolder.h"
#include "support/WithoutRoot.h"

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// Runs the tool in this process against `dataDir`.
Result RunTool(std::vector<std::string> args, const std::string& dataDir) {
    args.push_back("--data-dir");
    args.push_back(dataDir);
    std::ostringstream out, err;
    int code = RunSettingsTool(args, out, err);
    // The open store and the folder override would outlast this call, so both are dropped and the
    // next call has to open its own folder afresh.
    engine::Settings::Close();
    engine::DataFolder::ClearOverride();
    return {code, out.str(), err.str()};
}

}  // namespace

using testing_support::RunBinary;

TEST(SettingsTool, ValueSetByOneProcessIsReadByTheNext) {
    testsupport::TempFolder dir;
    const std::string dataDir = "'" + dir.String() + "'";
    EXPECT_EQ(RunBinary("settings set gCoin int 5 --data-dir " + dataDir),
              std::make_pair(0, std::string()));
    EXPECT_EQ(RunBinary("--data-dir " + dataDir + " settings get gCoin"),
              std::make_pair(0, std::string("5\n")));
    // Keys are case-sensitive, so this spelling counts as absent.
    EXPECT_EQ(RunBinary("settings get gcoin --data-dir " + dataDir).first, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "settings.db"));
}

TEST(SettingsTool, GetPrintsTypeAndValueAndDeleteRemoves) {
    testsupport::TempFolder dir;
    const std::string d = dir.String();
    // A float cannot hold 0.1 exactly; the tool must still print the short form, not 0.100000001.
    ASSERT_EQ(RunTool({"set", "ratio", "float", "0.1"}, d).code, 0);
    ASSERT_EQ(RunTool({"set", "theme", "string", "#FC9F5B and more"}, d).code, 0);
    // The lowest int: its digits without the sign, 2147483648, do not fit an int, and its leading
    // dash must not make it an option.
    ASSERT_EQ(RunTool({"set", "low", "int", "-2147483648"}, d).code, 0);
    EXPECT_EQ(RunTool({"get", "ratio"}, d).out, "0.1\n");
    EXPECT_EQ(RunTool({"get", "theme"}, d).out, "#FC9F5B and more\n");
    EXPECT_EQ(RunTool({"get", "low"}, d).out, "-2147483648\n");

    EXPECT_EQ(RunTool({"delete", "theme"}, d).code, 0);
    Result gone = RunTool({"get", "theme"}, d);
    EXPECT_EQ(gone.code, 1);
    EXPECT_EQ(gone.out, "");
    EXPECT_NE(gone.err.find("absent"), std::string::npos);
    EXPECT_EQ(RunTool({"delete", "theme"}, d).code, 1);
}

TEST(SettingsTool, AValueOfAKindThisVersionDoesNotKnowIsNeitherShownNorReplaced) {
    testsupport::TempFolder dir;
    const std::string d = dir.String();
    testsupport::StoreWithKind(d, "gCoin", "seven", 7);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"get", "gCoin"}, {"set", "gCoin", "int", "5"}}) {
        const Result refused = RunTool(args, d);
        EXPECT_EQ(refused.code, 1) << args[0];
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find("key 'gCoin' holds a value of kind 7"), std::string::npos)
            << refused.err;
    }
    {
        // The refused set must have left the unknown value in place. The block closes this store
        // before the tool opens the folder again.
        engine::Settings store(d);
        EXPECT_TRUE(store.WhyUnread("gCoin"));
    }
    EXPECT_EQ(RunTool({"delete", "gCoin"}, d).code, 0);
    EXPECT_EQ(RunTool({"set", "gCoin", "int", "5"}, d).code, 0);
    EXPECT_EQ(RunTool({"get", "gCoin"}, d).out, "5\n");
}

TEST(SettingsTool, BadArgumentsPrintUsageAndTouchNothing) {
    using Args = std::vector<std::string>;
    // 2147483648 is one above the largest int and 1e999 is beyond a float's range, so both must be
    // refused rather than clamped or wrapped.
    const Args cases[] = {
        {},
        {"get"},
        {"get", "k", "extra"},
        {"fetch", "k"},
        {"set", "k", "int"},
        {"set", "k", "int", "5x"},
        {"set", "k", "int", "2147483648"},
        {"set", "k", "float", "abc"},
        {"set", "k", "float", "1e999"},
        {"set", "k", "bool", "1"},
        {"set", "k", "string", "a", "b"},
        {"set", "", "int", "1"},
    };
    testsupport::TempFolder dir;
    const std::filesystem::path dataDir = dir.Path() / "data";
    for (const Args& args : cases) {
        Result r = RunTool(args, dataDir.string());
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
    // TempFolder made only the parent, so a missing data folder shows that the arguments were
    // refused before a store was opened.
    EXPECT_FALSE(std::filesystem::exists(dataDir));

    // The data folder option itself without a folder.
    std::ostringstream out, err;
    // Called directly, because RunTool would append a complete option of its own.
    EXPECT_EQ(RunSettingsTool({"get", "k", "--data-dir"}, out, err), 2);
}

TEST(SettingsTool, ReadOnlyStoreIsReadButNeverReportedAsWritten) {
    testsupport::TempFolder dir;
    const std::string d = (dir.Path() / "data").string();
    ASSERT_EQ(RunTool({"set", "gCoin", "int", "500"}, d).code, 0);
    {
        testsupport::ReadOnlyFolder readOnly(d);
        // Root may write in spite of the folder's permissions, so the three calls run without it
        // and their results come back packed in one string.
        const std::optional<std::string> seen = testsupport::RunWithoutRoot([&] {
            const Result get = RunTool({"get", "gCoin"}, d);
            const Result set = RunTool({"set", "gCoin", "int", "7"}, d);
            const Result remove = RunTool({"delete", "gCoin"}, d);
            return std::to_string(get.code) + " " + get.out + std::to_string(set.code) + " " +
                   std::to_string(remove.code) + " " +
                   std::to_string(set.err.find("nothing was changed") != std::string::npos);
        });
        ASSERT_TRUE(seen.has_value());
        // Read in order: get gives code 0 and prints 500 with its newline, set and delete each
        // give 1, and the last 1 means set's message was found.
        EXPECT_EQ(*seen, "0 500\n1 1 1");
    }
    EXPECT_EQ(RunTool({"get", "gCoin"}, d).out, "500\n");
}
