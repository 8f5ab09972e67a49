#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "game/scenes/run/HazardTemplates.h"
#include "support/HazardScene.h"

namespace {

class HazardLogTest : public testing_support::HazardScene {
protected:
    void TearDown() override {
        engine::Log::SetDebug(false);
        HazardScene::TearDown();
    }

    // At least four launches (the machine's own rhythm may add some) and one blaster that
    // fires, with a log capture open.
    void LaunchAndFire(engine::LogCapture& log) {
        machine->objects = {{"Enemy", tiltstreak::HazardTemplates::Enemy(), 1}};
        for (int i = 0; i < 4; ++i)
            machine->RandomLaunch();
        Spawn(tiltstreak::HazardTemplates::Blaster(), {3.0f, 0.0f, 0.0f});
        game.RunSeconds(2.0f);
        EXPECT_EQ(log.ErrorCount(), 0u);
    }
};

// A launch and a blaster's firing each write a debug line: heard only when asked for, so that a
// busy run does not fill the log.
TEST_F(HazardLogTest, LaunchAndBlasterLinesAreDebugLinesOffByDefault) {
    {
        engine::LogCapture log;
        LaunchAndFire(log);
        EXPECT_EQ(log.CountContaining("   : Enemy"), 0u);
        EXPECT_FALSE(log.Contains("force"));
    }
    engine::Log::SetDebug(true);
    engine::LogCapture log;
    LaunchAndFire(log);
    EXPECT_GE(log.CountContaining("   : Enemy"), 4u);
    EXPECT_EQ(log.Count("force"), 1u);
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (line.text == "force") {
            EXPECT_EQ(line.level, engine::LogLevel::Debug);
        }
    }
}

}  // namespace
