#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/ui/RectTransform.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

// With no best run to watch, the daily run's button stands alone and in the middle above Play.
TEST(MainPageLayout, TheDailyRunStandsInTheMiddleWhenThereIsNoBestRun) {
    testsupport::TempFolder data;
    engine::DataFolder::SetOverride(data.String());
    testing_support::GameWorld world;
    world.Load(0);
    engine::SceneObject* daily = world.World().Find("DailyButton");
    ASSERT_TRUE(daily && daily->Parent());
    engine::SceneObject* best = daily->Parent()->FindChild("BestRunButton");
    ASSERT_TRUE(best);
    EXPECT_FALSE(best->ActiveSelf());
    EXPECT_FLOAT_EQ(daily->Get<engine::RectTransform>()->anchoredPosition.x, 0.0f);
    engine::DataFolder::ClearOverride();
}
