/*
 * Drives the language tool through adding, listing, choosing and deleting language files, and
 * checks what it leaves on disk and in the settings store. The fixture moves the process into a
 * temp folder, because the tool works on paths relative to the working directory, and `Run` gives
 * each call the same data folder. Exit code 1 stands for a request that could not be met, 2 for
 * one that is refused as wrong.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/LangTool.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "support/RunBinary.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the tool with the working directory in a temp folder (the tool acts on the language
// files under the working directory) and the data folder beside it.
class LangTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The working directory belongs to the whole process, so it is kept here and put back in
        // `TearDown`; later tests would otherwise start inside this temp folder.
        previous = fs::current_path();
        fs::current_path(root.Path());
    }
    void TearDown() override { fs::current_path(previous); }

    struct Result {
        int code;
        std::string out;
    };
    Result Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back((root.Path() / "data").string());
        std::ostringstream out, err;
        const int code = RunLangTool(args, out, err);
        // The tool runs inside the test process, so the open store and the folder override are
        // dropped after the call; a later `Run` or a store opened by the test then starts from
        // what is on disk.
        engine::Settings::Close();
        engine::DataFolder::ClearOverride();
        return {code, out.str()};
    }
    static fs::path Folder() { return fs::path("Assets/Resources/Languages"); }

    testsupport::TempFolder root;
    fs::path previous;
};

}  // namespace

TEST_F(LangTool, AddsListsUsesAndDeletesALanguageFile) {
    EXPECT_EQ(Run({"list"}).code, 1) << "no language folder yet";
    fs::create_directories(Folder());

    EXPECT_EQ(Run({"add", "Klingon"}).code, 0);
    EXPECT_TRUE(fs::exists(Folder() / "Klingon.txt"));
    EXPECT_EQ(Run({"add", "Klingon"}).code, 1) << "it exists already";
    EXPECT_EQ(Run({"list"}).out, "Klingon\n");

    EXPECT_EQ(Run({"use", "Klingon"}).code, 0);
    // Opens the store directly, so the choice is checked as saved data and not through the tool's
    // own words.
    engine::Settings store((root.Path() / "data").string());
    EXPECT_EQ(store.GetString(tiltstreak::keys::language), "Klingon");

    EXPECT_EQ(Run({"delete", "Klingon"}).code, 0);
    EXPECT_FALSE(fs::exists(Folder() / "Klingon.txt"));
    EXPECT_EQ(Run({"delete", "Klingon"}).code, 1) << "nothing left to delete";
    EXPECT_EQ(Run({"frobnicate", "Klingon"}).code, 2);
}

TEST_F(LangTool, RefusesNamesThatCouldLeaveTheLanguageFolder) {
    fs::create_directories(Folder());
    fs::create_directories("Assets/Resources/Other");
    std::ofstream(fs::path("Assets/Resources/Other/keep.txt")) << "k=v\n";
    // "../Other/keep" names a file that exists, so a delete that followed the path would remove
    // keep.txt; "../x" would make x.txt one folder up. The backslash form is refused on each
    // platform alike.
    for (const char* name : {"../x", "a/b", "..", "..\\x", "../Other/keep", ""}) {
        for (const char* verb : {"add", "delete", "use"})
            EXPECT_EQ(Run({verb, name}).code, 2) << verb << " '" << name << "'";
    }
    EXPECT_FALSE(fs::exists("Assets/Resources/x.txt"));
    EXPECT_TRUE(fs::exists("Assets/Resources/Other/keep.txt"));
    EXPECT_FALSE(fs::exists(root.Path() / "data" / "settings.db"))
        << "a refused use stores nothing";

    // The same through the program's own command line.
    const auto [code, out] = testing_support::RunBinary(
        "lang add ../x --data-dir '" + (root.Path() / "data").string() + "'", true);
    EXPECT_EQ(code, 2) << out;
    EXPECT_FALSE(fs::exists("Assets/Resources/x.txt"));
}

TEST_F(LangTool, UseOfALanguageTheGameCannotFindStoresNothing) {
    fs::create_directories(Folder());
    EXPECT_EQ(Run({"use", "Nowhere"}).code, 1);
    {
        // The braces close this store before the next `Run` opens the same folder.
        engine::Settings store((root.Path() / "data").string());
        EXPECT_FALSE(store.HasKey(tiltstreak::keys::language));
    }
    // The game finds its shipped languages from any working folder, so the tool does too.
    EXPECT_EQ(Run({"use", "English"}).code, 0);
    engine::Settings store((root.Path() / "data").string());
    EXPECT_EQ(store.GetString(tiltstreak::keys::language), "English");
}
