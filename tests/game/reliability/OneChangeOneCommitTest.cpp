/*
 * Counts how many commits the settings store makes while one user action runs. Each test builds
 * its own world, brings it to the moment before the action, takes the commit count of the data
 * folder, acts, and expects the count to have grown by exactly one. The keys read afterwards show
 * that the action's changes took place.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/RunFixture.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"
#include "support/StoreCommits.h"

// A change of several keys is committed whole: a process killed half-way through it keeps all of
// it or none, never coins paid for an item it does not own.
namespace {

using testsupport::StoreCommits;
namespace keys = tiltstreak::keys;

TEST(OneChangeOneCommit, APurchaseIsOneCommitOfCoinsItemAndWhatIsWorn) {
    testing_support::GameWorld game;
    game.Settings().SetInt(keys::gCoin, 200);
    game.Load(0);
    game.Frames(2);
    menutest::OpenPage(game, "ShopButton");
    // Counted only once the shop page is open, so whatever loading and opening the page commit
    // stays out of the difference.
    const int before = StoreCommits(game.DataDir());
    ASSERT_TRUE(menutest::Click(game, "Mint"));
    EXPECT_EQ(StoreCommits(game.DataDir()) - before, 1);
    EXPECT_EQ(game.Settings().GetInt(keys::gCoin), 180);
    EXPECT_EQ(game.Settings().GetInt("Mint"), 1);
    EXPECT_EQ(game.Settings().GetString(keys::playerColor), "Mint");
}

TEST(OneChangeOneCommit, AGiftIsOneCommitOfCoinsPanelAndTimer) {
    testing_support::GameWorld game;
    game.Load(0);
    game.Frames(2);
    game.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
    const int before = StoreCommits(game.DataDir());
    ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
    // The gift arrives some frames after the click, so the loop steps until coins appear and gives
    // up after 600 frames.
    for (int i = 0; i < 600 && game.Settings().GetInt(keys::gCoin) == 0; ++i)
        game.Frames(1);
    EXPECT_EQ(StoreCommits(game.DataDir()) - before, 1);
    EXPECT_EQ(game.Settings().GetInt(keys::gCoin), 20);
    EXPECT_EQ(game.Settings().GetInt(keys::CoinKey(20)), 1);
    EXPECT_NE(game.Settings().GetString(keys::lastTimeClicked), "");
}

TEST(OneChangeOneCommit, ADeathStoresItsHighScoreAndDieStreakInOneCommit) {
    testing_support::RunFixture run;
    run.world.RunSeconds(0.5f);
    run.Game().score = 7;
    const int before = StoreCommits(run.world.DataDir());
    run.Kill();
    EXPECT_EQ(StoreCommits(run.world.DataDir()) - before, 1);
    EXPECT_EQ(run.Stored(keys::highScore), 7);
    EXPECT_EQ(run.Stored(keys::dieStreak), 1);
}

}  // namespace
