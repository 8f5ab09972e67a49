#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/platform/AppInfo.h"
#include "game/replay/ReplayCodec.h"
#include "support/RunBinary.h"
#include "support/TempFolder.h"

namespace {

using testing_support::RunBinary;
using testsupport::TempFolder;
using tiltstreak::Replay;
using tiltstreak::ReplayCodec;

std::string Summary(const std::string& output) {
    std::smatch match;
    const std::regex line(R"(summary: [^\n]*)");
    if (!std::regex_search(output, match, line))
        return "";
    // The wall-clock time is the one figure a second run may change.
    return std::regex_replace(match.str(), std::regex(R"( wall=\S+)"), "");
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Recorded {
    std::string summary;
    std::string file;
};

Recorded Record(const TempFolder& dir, const std::string& bot, int frames, int seed) {
    const std::string file = dir.String() + "/" + bot + ".tsr";
    const auto [code, out] =
        RunBinary("--headless --scene 1 --frames " + std::to_string(frames) + " --seed " +
                  std::to_string(seed) + " --bot " + bot + " --data-dir '" + dir.String() +
                  "/data-" + bot + "' --record '" + file + "'");
    EXPECT_EQ(code, 0) << out;
    return {Summary(out), file};
}

// A bot's run, played again from its replay alone, ends on the same summary line: the same
// frames, seed, objects, score, high score, coins and deaths.
TEST(ReplayCommandTest, ABotsRunReplaysToTheSameSummaryLine) {
    TempFolder dir;
    const struct {
        const char* bot;
        int frames;
        int seed;
    } runs[] = {
        {"idle", 4000, 3}, {"hunter", 20000, 1}, {"circle", 6000, 5}, {"session", 9000, 11}};
    for (const auto& run : runs) {
        const Recorded recorded = Record(dir, run.bot, run.frames, run.seed);
        ASSERT_FALSE(recorded.summary.empty()) << run.bot;
        const auto [code, out] = RunBinary("replay '" + recorded.file + "'");
        EXPECT_EQ(code, 0) << run.bot << "\n" << out;
        EXPECT_NE(out.find("as claimed"), std::string::npos) << out;
        // The session bot's last run began after earlier ones: only its own part can match.
        if (std::string(run.bot) != "session") {
            EXPECT_EQ(Summary(out), recorded.summary) << run.bot;
        }
    }
}

TEST(ReplayCommandTest, AClaimedScoreThatThePlayDoesNotReachExitsWithOne) {
    TempFolder dir;
    const Recorded recorded = Record(dir, "hunter", 3000, 2);
    std::string error;
    std::optional<Replay> replay = ReplayCodec::Decode(ReadFile(recorded.file), error);
    ASSERT_TRUE(replay) << error;
    replay->score += 50;
    WriteFile(recorded.file, ReplayCodec::Encode(*replay));
    const auto [code, out] = RunBinary("replay '" + recorded.file + "'");
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("claims score " + std::to_string(replay->score) + " but plays to " +
                       std::to_string(replay->score - 50)),
              std::string::npos)
        << out;

    // The same replay as a link's text on the command line.
    replay->score -= 50;
    const std::string link = "https://example.test/#replay=" + ReplayCodec::ToText(*replay);
    const auto [linkCode, linkOut] = RunBinary("replay '" + link + "'");
    EXPECT_EQ(linkCode, 0) << linkOut;
}

// Refused with one line on the error stream, and nothing played.
TEST(ReplayCommandTest, AnUnplayableReplayIsRefusedWithOneLine) {
    TempFolder dir;
    const Recorded recorded = Record(dir, "idle", 600, 4);
    const std::string bytes = ReadFile(recorded.file);
    std::string error;
    std::optional<Replay> other = ReplayCodec::Decode(bytes, error);
    ASSERT_TRUE(other) << error;
    other->version = "0.0.1";
    std::string damaged = bytes;
    damaged[damaged.size() / 2] ^= 0x40;
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"damaged", damaged, "damaged"},
        {"cut short", bytes.substr(0, bytes.size() / 2), "not a replay"},
        {"another version", ReplayCodec::Encode(*other), "recorded by version 0.0.1"},
        {"too large", "TSR\x01" + std::string(ReplayCodec::maxBytes, 'x'),
         "larger than any replay"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.String() + "/case.tsr";
        WriteFile(path, c.bytes);
        const auto [code, out] = RunBinary("replay '" + path + "'", true);
        EXPECT_EQ(code, 2) << c.what << "\n" << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.what << "\n" << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << c.what << "\n" << out;
    }
}

}  // namespace

namespace {

// Watching is not playing: the replayed run dies and pays out as it did, yet the store keeps
// the coins, the high score and the death count it had; at its end the game goes to the menu.
TEST(ReplayCommandTest, WatchingAReplayStoresNothingAndEndsInTheMenu) {
    TempFolder dir;
    const Recorded recorded = Record(dir, "idle", 6000, 3);
    ASSERT_NE(recorded.summary.find("DieStreak=1"), std::string::npos) << recorded.summary;
    const auto [code, out] = RunBinary("--headless --frames 6500 --watch '" + recorded.file +
                                       "' --data-dir '" + dir.String() + "/watcher'");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("scene=0"), std::string::npos) << out;
    EXPECT_NE(out.find("highScore=0 gCoin=0 DieStreak=0"), std::string::npos) << out;

    // One made by another version is not played, and the player is told why.
    std::string error;
    std::optional<Replay> other = ReplayCodec::Decode(ReadFile(recorded.file), error);
    ASSERT_TRUE(other) << error;
    other->version = "9.9.9";
    WriteFile(recorded.file, ReplayCodec::Encode(*other));
    const auto [otherCode, otherOut] =
        RunBinary("--headless --frames 10 --watch '" + recorded.file + "' --data-dir '" +
                      dir.String() + "/watcher'",
                  true);
    EXPECT_EQ(otherCode, 2) << otherOut;
    EXPECT_NE(otherOut.find("recorded by version 9.9.9"), std::string::npos) << otherOut;
}

}  // namespace
