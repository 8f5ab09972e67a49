#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <tuple>

#include "support/RunBinary.h"
#include "support/TempFolder.h"

namespace {

struct RunResult {
    int score = -1;
    int highScore = -1;
    int gCoin = -1;
    int dieStreak = -1;
    std::string output;
};

// One headless run of the game scene for 20000 frames (about 5.5 minutes of play).
RunResult RunBot(const std::string& bot) {
    testsupport::TempFolder data;
    RunResult result;
    int code = 0;
    std::tie(code, result.output) =
        testing_support::RunBinary("--headless --scene 1 --frames 20000 --seed 1 --bot " + bot +
                                   " --data-dir '" + data.String() + "'");
    if (code != 0)
        return result;
    std::smatch match;
    const std::regex summary(R"(score=(\d+) highScore=(\d+) gCoin=(\d+) DieStreak=(\d+))");
    if (std::regex_search(result.output, match, summary)) {
        result.score = std::stoi(match[1]);
        result.highScore = std::stoi(match[2]);
        result.gCoin = std::stoi(match[3]);
        result.dieStreak = std::stoi(match[4]);
    }
    return result;
}

TEST(HeadlessBotRunTest, IdleDiesAndTheHunterOutscoresIt) {
    const RunResult idle = RunBot("idle");
    const RunResult hunter = RunBot("hunter");
    ASSERT_GE(idle.dieStreak, 1) << idle.output;
    // The death pays the run's score out as coins, one to one, and the first one is the best.
    EXPECT_GT(idle.score, 0);
    EXPECT_EQ(idle.gCoin, idle.score);
    EXPECT_EQ(idle.highScore, idle.score);
    EXPECT_GT(hunter.score, idle.score) << hunter.output;
    std::printf("idle score %d, hunter score %d (hunter deaths %d)\n", idle.score, hunter.score,
                hunter.dieStreak);
}

}  // namespace
