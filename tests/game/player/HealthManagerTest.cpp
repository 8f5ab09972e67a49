/*
 * Checks the order in which three health bars vanish and return as points are lost and regained. A
 * helper plays a script of steps on a HealthManager and writes down which animator trigger each
 * step set on which bar, and the test compares that text with the expected order.
 */
#include "game/player/HealthManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"

namespace {

using tiltstreak::HealthManager;

// Drives the bars with a script of "-" (lost point) and "+" (regained point) and returns the
// bars that each step animated, with the trigger's first letter: "d0 a0 d0".
std::string Animated(const std::string& script) {
    engine::World world;
    engine::AnimatorControllerBuilder builder;
    builder.State("shown");
    auto controller = builder.Build();
    auto& health = world.CreateObject("Health").Add<HealthManager>();
    for (int i = 0; i < 3; ++i)
        health.bars.emplace_back(world.CreateObject("Bar").Add<engine::Animator>(controller));
    world.Frame(1.0f / 60.0f);
    std::string out;
    for (char step : script) {
        if (step == '-')
            health.DecreaseBar();
        else
            health.IncreaseBar();
        for (int i = 0; i < 3; ++i) {
            for (const char* trigger : {"disappear", "appear"}) {
                if (health.bars[i]->IsTriggerSet(trigger)) {
                    out +=
                        (out.empty() ? "" : " ") + std::string(1, trigger[0]) + std::to_string(i);
                    // No frame runs between the steps, so the triggers are still set when they are
                    // read here. Each one is reset at once, or the next step would report it
                    // again.
                    health.bars[i]->ResetTrigger(trigger);
                }
            }
        }
    }
    return out;
}

TEST(HealthManagerTest, BarsGoAndComeBackInTheirOrder) {
    // Bars go in the order 0, 2, 1 and come back in reverse, 1, 2, 0. In "---+-" the bar just
    // regained, 1, is also the next one lost.
    const std::pair<const char*, const char*> cases[] = {
        {"---", "d0 d2 d1"},
        {"---+++", "d0 d2 d1 a1 a2 a0"},
        {"---+-", "d0 d2 d1 a1 d1"},
        {"-+-", "d0 a0 d0"},
    };
    for (const auto& [script, bars] : cases)
        EXPECT_EQ(Animated(script), bars) << script;
}

}  // namespace
