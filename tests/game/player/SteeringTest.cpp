#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "game/player/PlayerScript.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;
using tiltstreak::PlayerScript;

const std::string fixturePath =
    std::string(TILTSTREAK_SOURCE_DIR) + "/tests/game/player/fixtures/TiltRunPositions.txt";

// A wandering tilt that reaches both screen edges, so the clamp is part of the path. It ends
// before the launch machine starts, so no hazard takes part.
engine::Quaternion ScriptedAttitude(int frame) {
    const float t = static_cast<float>(frame);
    return {0.2f + 0.8f * std::sin(t * 0.045f), 0.95f * std::sin(t * 0.025f + 0.3f), 0.0f, 0.5f};
}

constexpr int runFrames = 220;

std::vector<std::string> RecordRun(GameWorld& world) {
    world.Load(1);
    std::vector<std::string> lines;
    for (int frame = 0; frame < runFrames; ++frame) {
        world.Input().SetAttitude(ScriptedAttitude(frame));
        world.Frames(1);
        const engine::Vector3 p = engine::FindWithTag("Player")->transform.Position();
        char line[64];
        std::snprintf(line, sizeof line, "%.9g %.9g", p.x, p.y);
        lines.emplace_back(line);
    }
    return lines;
}

TEST(SteeringTest, DefaultSettingsSteerAlongTheRecordedPath) {
    GameWorld world;
    const std::vector<std::string> run = RecordRun(world);
    if (std::getenv("TILTSTREAK_RECORD_FIXTURES")) {
        std::ofstream out(fixturePath);
        for (const std::string& line : run)
            out << line << '\n';
        GTEST_SKIP() << "recorded " << fixturePath;
    }
    std::ifstream in(fixturePath);
    ASSERT_TRUE(in) << fixturePath;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    ASSERT_EQ(recorded.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i)
        ASSERT_EQ(run[i], recorded[i]) << "frame " << i;
}

}  // namespace
