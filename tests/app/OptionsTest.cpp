/*
 * Checks the command line from two sides. The first test hands word lists to ParseOptions in this
 * process and looks at the optional it returns and the error text it fills in; the second runs the
 * built program and compares its exit code and output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/platform/AppInfo.h"
#include "support/RunBinary.h"

using tiltstreak::ParseOptions;

TEST(Options, ValuesThatAnOptionCannotTakeAreRefused) {
    // 1e-40 is above zero, yet one frame at that rate would last 1e40 seconds, past the largest
    // float of about 3.4e38, so testing for a positive number is not enough.
    const std::vector<std::vector<std::string>> refused = {
        {"--fps", "inf"},
        {"--fps", "nan"},
        {"--fps", "1e-40"},
        {"--fps", "0"},
        {"--quit-after", "nan"},
        {"--quit-after", "inf"},
        {"--quit-after", "-1"},
        {"--frames", "-5"},
        {"--scene", "2"},
        {"--screenshot-every", "0", "dir"},
        {"--fps"},
        // Words that would otherwise be taken silently.
        {"--tilt", "sideways"},
        {"--tilt", ""},
        {"--data-dir", ""},
        {"--data-dir="},
    };
    for (const auto& args : refused) {
        // Fresh for each case, so a text left by an earlier one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error).has_value()) << args[0] << " " << args.back();
        EXPECT_FALSE(error.empty()) << args[0];
    }
    std::string error;
    const auto options = ParseOptions({"--headless", "--fps", "30", "--quit-after", "2.5"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_FLOAT_EQ(options->fps, 30.0f);
    EXPECT_FLOAT_EQ(options->quitAfter, 2.5f);

    const auto folder = ParseOptions({"--data-dir=/tmp/x", "--tilt", "mouse"}, error);
    ASSERT_TRUE(folder.has_value()) << error;
    EXPECT_EQ(folder->dataDir, "/tmp/x");
    EXPECT_EQ(folder->tilt, "mouse");
}

// Asking for the usage or the version is a success: both go to stdout, with no complaint.
TEST(Options, HelpAndVersionArePrintedAndSucceed) {
    for (const char* flag : {"--help", "-h"}) {
        const auto [code, out] = testing_support::RunBinary(flag, true);
        EXPECT_EQ(code, 0) << flag;
        EXPECT_EQ(out.rfind("usage:", 0), 0u) << flag << ": " << out;
        EXPECT_EQ(out.find("unknown"), std::string::npos) << flag << ": " << out;
        // The run above also captures stderr, this one does not; equal texts mean stderr stayed
        // empty.
        EXPECT_EQ(testing_support::RunBinary(flag, false).second, out) << flag << " on stdout";
    }
    const auto [code, out] = testing_support::RunBinary("--version");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "tiltstreak " + std::string(engine::AppInfo::Version()) + "\n");
}
