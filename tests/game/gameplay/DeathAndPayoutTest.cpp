/*
 * Checks what follows a player's death: the last hit, the high score line, the stored death
 * streak, the panel and coin payout on their timers, and the effects of a revive or doubled coins.
 * The tests set a score or a stored value, kill the player, advance the world by set times and
 * read the game, manager and settings. Many of the waits are placed around two moments after the
 * death, the panel at 3 s and the payout at 4 s.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/gameplay/RunFixture.h"

namespace {

using testing_support::RunFixture;
namespace keys = tiltstreak::keys;

// Deaths happen before the launch machine starts (t = 4 s), so nothing else touches the player.
constexpr float deathTime = 0.5f;

TEST(DeathAndPayoutTest, ThirdHitRemovesABarTripsAndKills) {
    RunFixture run;
    run.world.RunSeconds(deathTime);
    auto& player = run.Player();
    auto& health = *tiltstreak::HealthManager::Instance;
    player.DecreaseHealth(1);
    player.DecreaseHealth(1);
    EXPECT_TRUE(player.Object().ActiveSelf());
    EXPECT_FALSE(run.Game().isDead);
    // Waits out the earlier trip, so that the reverb found on after the third hit can come from
    // that hit alone.
    run.world.RunSeconds(0.6f);
    EXPECT_FALSE(run.ReverbOn()) << "a trip lasts 0.5 s";

    player.DecreaseHealth(1);
    EXPECT_EQ(player.health, 0);
    EXPECT_EQ(health.increaseIndex, 1) << "the third hit hid bar 1";
    EXPECT_TRUE(run.ReverbOn()) << "the lethal hit starts its trip";
    EXPECT_TRUE(player.isDead);
    EXPECT_FALSE(player.Object().ActiveSelf());
    EXPECT_TRUE(run.Game().isDead);
    EXPECT_FALSE(run.Game().pauseButton->interactable);
    run.world.RunSeconds(1.0f);
    EXPECT_TRUE(run.ReverbOn()) << "the lethal trip never switches it off";
}

TEST(DeathAndPayoutTest, HighScoreLineForFirstEqualAndGreaterScores) {
    struct Case {
        int stored;  // -1: nothing stored
        int score;
        const char* line;
        int storedAfter;
    };
    // An equal score does not count as new, and a first score of 0 is not stored; -99 means there
    // is still no stored value.
    const Case cases[] = {
        {-1, 0, "High score: 0", -99}, {-1, 4, "New high score!", 4}, {5, 5, "High score: 5", 5},
        {5, 3, "High score: 5", 5},    {3, 7, "New high score!", 7},
    };
    for (const Case& c : cases) {
        RunFixture run;
        if (c.stored >= 0)
            run.world.Settings().SetInt(keys::highScore, c.stored);
        run.Game().score = c.score;
        run.Kill();
        EXPECT_EQ(run.Game().highScoreString, c.line) << c.stored << " " << c.score;
        EXPECT_EQ(run.Stored(keys::highScore), c.storedAfter) << c.stored << " " << c.score;
        EXPECT_TRUE(run.Game().highScoreText->Object().ActiveSelf());
        EXPECT_EQ(run.Game().highScoreText->GetText(), "") << "shown with the panel";
        // The line is known at death but reaches the text with the panel at 3 s; 3.05 s is just
        // past that.
        run.world.RunSeconds(3.05f);
        EXPECT_EQ(run.Game().highScoreText->GetText(), c.line);
    }
}

TEST(DeathAndPayoutTest, DieStreakCountsFourDeathsThenStartsOver) {
    RunFixture run;
    for (int death = 1; death <= 6; ++death) {
        // Loading the scene gives a living player again, while the streak goes on in the settings.
        // Deaths 1 to 6 store 1, 2, 3, 4, 0, 1.
        run.world.Load(1);
        run.Kill();
        EXPECT_EQ(run.Stored(keys::dieStreak), death % 5) << "death " << death;
    }
}

TEST(DeathAndPayoutTest, PanelOpensAfterThreeSecondsWithoutPausingAndPaysASecondLater) {
    RunFixture run;
    run.world.RunSeconds(deathTime);
    run.Game().score = 6;
    run.Kill();
    // The checks fall 2.9 s, 3.1 s and 4.1 s after the death: either side of the panel opening,
    // then past the payout.
    run.world.RunSeconds(2.9f);
    EXPECT_EQ(run.PanelState(), "closed");
    run.world.RunSeconds(0.2f);
    EXPECT_EQ(run.PanelState(), "open");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(run.Manager().gameState(), GameArchitecture::GameState::INGAME);
    EXPECT_FALSE(run.Game().pauseButton->Object().ActiveSelf());
    EXPECT_EQ(run.Stored(keys::gCoin, 0), 0);
    run.world.RunSeconds(1.0f);
    EXPECT_EQ(run.Stored(keys::gCoin, 0), 6);
    EXPECT_EQ(run.Manager().gCoin, 6);
}

TEST(DeathAndPayoutTest, ReviveTakesCoinsBackGivesAPointAndCountsDownAgain) {
    // Spending 4 of the 8 coins leaves less than the score of 5 to take back.
    for (const int spentAfterPayout : {0, 4}) {
        RunFixture run;
        run.Manager().IncreaseGCoin(3);
        run.world.RunSeconds(deathTime);
        run.Game().score = 5;
        run.Kill();
        // 4.1 s is past the payout, which adds the score of 5 to the 3 coins held.
        run.world.RunSeconds(4.1f);
        ASSERT_EQ(run.Manager().gCoin, 8);
        run.Manager().DecreaseGCoin(spentAfterPayout);

        run.Game().Revive();
        // With nothing spent, 8 - 5 = 3 coins remain. With 4 spent, 4 - 5 would be -1, so the
        // balance stops at 0.
        EXPECT_EQ(run.Manager().gCoin, std::max(0, 8 - spentAfterPayout - 5));
        EXPECT_EQ(run.Stored(keys::gCoin), run.Manager().gCoin);
        EXPECT_TRUE(run.Player().Object().ActiveSelf());
        EXPECT_EQ(run.Player().health, 1);
        EXPECT_EQ(tiltstreak::HealthManager::Instance->decreaseIndex, 1) << "bar 1 came back";
        EXPECT_FALSE(run.Game().isDead);
        EXPECT_TRUE(run.Game().pauseButton->interactable);
        EXPECT_FALSE(run.Game().highScoreText->Object().ActiveSelf());
        EXPECT_EQ(run.Game().score, 5);
        // The countdown appears about 1 s after the revive: not yet at 0.95 s, there at 1.05 s.
        run.world.RunSeconds(0.95f);
        EXPECT_FALSE(run.Game().countdown->ActiveSelf());
        run.world.RunSeconds(0.1f);
        EXPECT_TRUE(run.Game().countdown->ActiveSelf());
        EXPECT_EQ(run.Game().countdown->Get<engine::RichText>()->GetColor(),
                  run.Manager().GetColor("cr02"))
            << "a later countdown starts in the last tick's colour";
    }
}

TEST(DeathAndPayoutTest, DoubleCoinBeforeAndAfterThePayout) {
    struct Case {
        float rewardAfterDeath;
        int coins;
    };
    // Score 4: after the payout 4 + 8; between the panel and the payout 8 + 8.
    for (const Case c : {Case{4.2f, 12}, Case{3.5f, 16}}) {
        RunFixture run;
        run.world.RunSeconds(deathTime);
        run.Game().score = 4;
        run.Kill();
        run.world.RunSeconds(c.rewardAfterDeath);
        // The payout uses the score as it stands at 4 s. Doubling at 4.2 s adds 8 to the 4 already
        // paid; doubling at 3.5 s adds 8 and raises the coming payout from 4 to 8.
        run.Game().DoubleCoin();
        EXPECT_EQ(run.Game().score, 8);
        EXPECT_TRUE(run.Game().doubleCoinText->Object().ActiveSelf());
        run.world.RunSeconds(1.0f);
        EXPECT_EQ(run.Stored(keys::gCoin), c.coins) << c.rewardAfterDeath;
    }
}

TEST(DeathAndPayoutTest, CoinBalanceSaturatesAndNeverGoesBelowZero) {
    RunFixture run;
    auto& manager = run.Manager();
    manager.IncreaseGCoin(INT_MAX - 1);
    // INT_MAX - 1 + 5 does not fit in an int, so the balance has to stop at INT_MAX; a plain
    // signed addition would overflow.
    manager.IncreaseGCoin(5);
    EXPECT_EQ(manager.gCoin, INT_MAX);
    EXPECT_EQ(run.Stored(keys::gCoin), INT_MAX);
    manager.DecreaseGCoin(INT_MAX);
    manager.DecreaseGCoin(7);
    EXPECT_EQ(run.Stored(keys::gCoin), 0);
}

}  // namespace
