/*
 * Checks how links are handed to the system's `xdg-open`, and how a failure comes back to the
 * caller. Some tests catch the URLs in a recording, so nothing is launched; the others point PATH
 * at a temporary folder that holds a small script or nothing at all. The opener runs as a separate
 * process, so these tests poll with a time limit for what it leaves behind or how it ended.
 */
#include "engine/platform/Links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/AppInfo.h"
#include "engine/platform/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Links;

namespace {

// Polls for up to 500 x 10 ms, about 5 s. If the file does not turn up, the stream fails to open
// and the result is empty, so the caller's comparison fails instead of hanging.
std::string WaitForFile(const fs::path& path) {
    for (int i = 0; i < 500 && !fs::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Links, RecordingCatchesUrlsInsteadOfLaunching) {
    Links::Recording recording;
    EXPECT_TRUE(Links::Open(engine::AppInfo::StoreUrl()));
    EXPECT_TRUE(Links::Open(std::string(engine::AppInfo::PrivacyUrl())));
    ASSERT_EQ(recording.Urls().size(), 2u);
    EXPECT_EQ(recording.Urls()[0],
              "market://details?id=" + std::string(engine::AppInfo::PackageId()));
    EXPECT_EQ(recording.Urls()[1], engine::AppInfo::PrivacyUrl());
}

TEST(Links, UnusableUrlsAreRefusedWithAnError) {
    Links::Recording recording;
    // `--help` would reach the opener as an option, not a link. The last string needs its length
    // of 3 to keep the zero byte.
    for (const std::string& url : {std::string(), std::string("--help"), std::string("a\0b", 3)}) {
        engine::LogCapture log;
        EXPECT_FALSE(Links::Open(url));
        EXPECT_EQ(log.ErrorCount(), 1u);
    }
    EXPECT_TRUE(recording.Urls().empty());
}

TEST(Links, OpenerGetsTheUrlAsOneArgumentWithoutAShell) {
    testsupport::TempFolder dir;
    const fs::path seen = dir.Path() / "seen";
    const fs::path marker = dir.Path() / "shell-ran";
    // A stand-in opener that writes down how many arguments it got and the first one.
    const fs::path opener = dir.Path() / "xdg-open";
    // The script writes to a `.tmp` file and renames it, so WaitForFile() cannot see `seen` while
    // it is half written.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string()
                          << ".tmp'\nmv '" << seen.string() << ".tmp' '" << seen.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    // The script's folder comes first so that it is found before an installed opener; the system
    // folders stay because the script needs `mv`.
    testsupport::ScopedEnv path("PATH", dir.String() + ":/usr/bin:/bin");

    // A shell would run the `touch` and create the marker, and would split the URL at the space,
    // so the count could not be 1.
    const std::string url = "https://example.test/a b?x=1&y=$(touch " + marker.string() + ");z";
    engine::LogCapture log;
    EXPECT_TRUE(Links::Open(url));
    EXPECT_EQ(WaitForFile(seen), "1|" + url);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(Links, MissingOpenerIsLogged) {
    testsupport::TempFolder emptyDir;
    testsupport::ScopedEnv path("PATH", emptyDir.String());
    engine::LogCapture log;
    EXPECT_FALSE(Links::Open("https://example.test/"));
    EXPECT_EQ(log.CountContaining("xdg-open"), 1u);
}

// The opener may give up after it started (no browser, no handler for the link): an attempt
// tells it a little later, while the caller goes on without waiting.
TEST(Links, AnAttemptLearnsWhetherTheOpenerGaveUp) {
    struct Case {
        int exitCode;
        bool failed;
    };
    for (const Case c : {Case{4, true}, Case{0, false}}) {
        SCOPED_TRACE(c.exitCode);
        testsupport::TempFolder dir;
        const fs::path opener = dir.Path() / "xdg-open";
        // The 200 ms sleep leaves a gap to measure: Start() has to return within 150 ms, with the
        // attempt still unsettled.
        std::ofstream(opener) << "#!/bin/sh\nsleep 0.2\nexit " << c.exitCode << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        testsupport::ScopedEnv path("PATH", dir.String() + ":/usr/bin:/bin");
        engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        Links::Attempt attempt = Links::Start("https://example.test/");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
        EXPECT_FALSE(attempt.Settled());
        // Waits at most about 3 s; the assertion after it turns a timeout into a failure before
        // Failed() is asked.
        for (int i = 0; i < 300 && !attempt.Settled(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(attempt.Settled());
        EXPECT_EQ(attempt.Failed(), c.failed);
        EXPECT_EQ(log.ErrorCount(), c.failed ? 1u : 0u);
    }
}

TEST(Links, AnAttemptThatCannotStartHasFailedAtOnce) {
    testsupport::TempFolder emptyDir;
    testsupport::ScopedEnv path("PATH", emptyDir.String());
    engine::LogCapture log;
    Links::Attempt attempt = Links::Start("https://example.test/");
    EXPECT_TRUE(attempt.Settled());
    EXPECT_TRUE(attempt.Failed());
    Links::Recording recording;
    // A failing recording still notes the URL, so a test can see both that the link was tried and
    // that it failed.
    recording.failing = true;
    Links::Attempt recorded = Links::Start("https://example.test/");
    EXPECT_TRUE(recorded.Settled());
    EXPECT_TRUE(recorded.Failed());
    EXPECT_EQ(recording.Urls().size(), 1u);
}
