// What the programs do with folders from the command line that they cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBinary.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::RunBinary;
using testing_support::RunBinaryAfter;

namespace {

// Single quotes keep a path with spaces together as one argument. The path itself must hold no
// single quote, as none is escaped here.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The search resumes one character past each hit, so overlapping matches count too: "aa" in "aaa"
// gives 2.
size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(StartChecks, AnUnusableFolderStopsTheProgramBeforeItStarts) {
    testsupport::TempFolder dir;
    const fs::path file = dir.Path() / "a-file";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the first run.
    std::ofstream(file) << "x";
    const fs::path data = dir.Path() / "data";
    // A folder is unusable here in three ways: it is empty, it is a regular file, or it lies
    // beneath one. Nothing can be created under a regular file whatever the user's rights, so that
    // case holds for root as well.
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"--headless --frames 3 --data-dir ''", "--data-dir needs a folder"},
        {"--headless --frames 3 --data-dir=", "--data-dir needs a folder"},
        {"--headless --frames 3 --data-dir " + Quoted(file), "is not a folder"},
        {"--headless --frames 3 --data-dir " + Quoted(file / "data"), "cannot be made"},
        {"settings get gCoin --data-dir ''", "--data-dir needs a folder"},
        {"settings set gCoin int 5 --data-dir " + Quoted(file), "is not a folder"},
        {"lang use English --data-dir " + Quoted(file), "is not a folder"},
        {"--headless --frames 10 --screenshot-every 5 " + Quoted(file / "shots") + " --data-dir " +
             Quoted(data),
         "cannot be made"},
        {"--headless --frames 10 --screenshot-every 5 " + Quoted(file) + " --data-dir " +
             Quoted(data),
         "is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto [code, out] = RunBinary(c.args, true);
        EXPECT_EQ(code, 2) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        // A run that goes through prints its summary, so its absence shows that the program
        // stopped early.
        EXPECT_EQ(out.find("summary:"), std::string::npos) << out;
    }
    // Only the two screenshot cases name this usable data folder. Without a settings database in
    // it, the bad screenshot folder was refused before any settings were stored.
    EXPECT_FALSE(fs::exists(data / "settings.db"));
}

TEST(StartChecks, AScreenshotThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
    testsupport::TempFolder dir;
    const fs::path shots = dir.Path() / "shots";
    // Folders in the place of two of the pictures.
    fs::create_directories(shots / "frame-000004.png");
    fs::create_directories(shots / "frame-000008.png");
    const auto [code, out] =
        RunBinary("--headless --frames 12 --screenshot-every 2 " + Quoted(shots) +
                      " --data-dir " + Quoted(dir.Path() / "data"),
                  true);
    EXPECT_EQ(code, 1) << out;
    // Frames 4 and 8 both fail to write, yet the message may appear only once.
    EXPECT_EQ(Count(out, "not written"), 1u) << out;
    EXPECT_NE(out.find("frame-000004.png"), std::string::npos) << out;
    EXPECT_NE(out.find("summary:"), std::string::npos) << out;
    // Frame 6 follows the first failure and frame 12 the second, so both pictures show that
    // neither failure stopped the later ones.
    for (const char* name : {"frame-000002.png", "frame-000006.png", "frame-000012.png"})
        EXPECT_TRUE(fs::is_regular_file(shots / name)) << name;
}

// Each would hang or crash: they end at once with the reason. `timeout` stands for the hang.
TEST(StartChecks, WhatWouldHangOrCrashEndsWithItsReason) {
    testsupport::TempFolder dir;
    const fs::path fifo = dir.Path() / "sound.fifo";
    // Opening a FIFO for writing normally blocks until a reader opens it, and nothing here reads
    // it. That is the hang the first case would run into.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string data = " --data-dir " + Quoted(dir.Path() / "data");
    const struct {
        std::string args;
        int code;
        const char* says;
    } cases[] = {
        {"--headless --frames 10 --audio-wav " + Quoted(fifo) + data, 2,
         "is not a regular file"},
        {"--headless --frames 10 --audio-wav " + Quoted(dir.Path()) + data, 2,
         "is not a regular file"},
        {"--bench ''" + data, 2, "--bench needs a name"},
        {"--bench stress --n 2147483647 --frames 1" + data, 2, "at most 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // 124: the time limit ended a hang.
        const auto [code, out] = RunBinaryAfter("timeout 60", "--quit-after 5 " + c.args, true);
        EXPECT_EQ(code, c.code) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_EQ(out.find("summary:"), std::string::npos) << out;
    }
}

// Both display variables and the SDL driver choice are removed from the program's environment, so
// the result is the same on a desktop and on a build machine. The expected code 1 also differs
// from the 124 that `timeout` gives for a hang.
TEST(StartChecks, TheWindowWithoutADisplaySaysSoAndEnds) {
    testsupport::TempFolder dir;
    // Without a display SDL would fall back to drawing off screen, unseen, for ever.
    const auto [code, out] =
        RunBinaryAfter("timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                       "--quit-after 5 --data-dir " + Quoted(dir.Path()), true);
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
}
