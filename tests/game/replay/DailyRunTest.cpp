/*
 * Checks the calendar arithmetic of daily runs and what the replay library keeps. Unix seconds
 * become a day number such as 20270103, which picks the seed, labels the score and keys the day's
 * best. The library test feeds made-up runs through a temporary data folder and then sends the
 * best one through share text and back.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "game/replay/DailyRun.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayLibrary.h"
#include "game/replay/RunTape.h"
#include "support/TempFolder.h"

namespace {

using tiltstreak::DailyRun;
using tiltstreak::Replay;
using tiltstreak::ReplayCodec;
using tiltstreak::ReplayLibrary;
using tiltstreak::RunTape;

TEST(DailyRunTest, TheDayIsTheUtcDateAndEachDayHasItsOwnSeed) {
    // The last second of a day still belongs to it, and -1 must round down to the day before 1970
    // rather than toward zero. 2000 has a 29 February; 2100 has none, so its 60th day is 1 March.
    const struct {
        int64_t unixSeconds;
        uint32_t day;
    } days[] = {{0, 19700101},
                {86399, 19700101},
                {-1, 19691231},
                {951782400, 20000229},
                {1798675200 + 86399, 20261231},
                {1798934400, 20270103},
                {4107542400, 21000301}};
    for (const auto& d : days)
        EXPECT_EQ(DailyRun::DayOf(d.unixSeconds), d.day) << d.unixSeconds;
    EXPECT_EQ(RunTape::DailySeed(20270103), RunTape::DailySeed(20270103));
    EXPECT_NE(RunTape::DailySeed(20270103), RunTape::DailySeed(20270104));
    EXPECT_EQ(DailyRun::DateText(20270103), "2027-01-03");
}

Replay Played(int score, bool daily = false, uint32_t day = 0) {
    Replay run;
    run.version = "1.0.0";
    run.score = score;
    run.daily = daily;
    run.day = day;
    run.frames.resize(10);
    return run;
}

// The last run, the best run and each day's best daily score are kept; a lower score replaces
// none of the bests, and another day's daily run keeps its own best.
TEST(DailyRunTest, TheLibraryKeepsTheLastTheBestAndEachDaysBest) {
    testsupport::TempFolder folder;
    // Keep takes no folder, so the override must be in place before the first call.
    engine::DataFolder::SetOverride(folder.String());
    ReplayLibrary::Keep(Played(40));
    ReplayLibrary::Keep(Played(12));
    ReplayLibrary::Keep(Played(30, true, 20270103));
    ReplayLibrary::Keep(Played(7, true, 20270103));
    ReplayLibrary::Keep(Played(55, true, 20270104));
    ASSERT_TRUE(ReplayLibrary::Last());
    EXPECT_EQ(ReplayLibrary::Last()->score, 55);
    EXPECT_EQ(ReplayLibrary::Best()->score, 55);
    EXPECT_EQ(ReplayLibrary::BestDailyScore(20270103), 30);
    EXPECT_EQ(ReplayLibrary::BestDailyScore(20270104), 55);
    EXPECT_FALSE(ReplayLibrary::BestDailyScore(20270105));
    // The earlier day keeps its best score of 30, but its replay is gone once a later day's run is
    // kept.
    EXPECT_FALSE(ReplayLibrary::BestDaily(20270103));
    ASSERT_TRUE(ReplayLibrary::BestDaily(20270104));

    const std::string share =
        DailyRun::ShareText(*ReplayLibrary::BestDaily(20270104), "https://example.test/play/");
    EXPECT_EQ(share.rfind("Tiltstreak daily 2027-01-04: 55 https://example.test/play/#replay=", 0),
              0u)
        << share;
    // The whole message is decoded, words and address included, not just the text after the mark.
    std::string error;
    const std::optional<Replay> back = ReplayCodec::FromText(share, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->score, 55);
    engine::DataFolder::ClearOverride();
}

}  // namespace
