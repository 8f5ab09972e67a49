#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/GameEngine.h"
#include "devtools/Bots.h"
#include "engine/platform/Random.h"
#include "engine/render/CameraShake.h"
#include "game/scenes/run/HazardTemplates.h"
#include "support/GameWorld.h"

using namespace engine;
using tiltstreak::GameEngineDef;

namespace {

constexpr int liveHazards = 40;
// Blasters on the field, of them: one fires about every 50 frames and shakes the camera, so the
// field is nearly always turned a little, as in a real run.
constexpr int liveBlasters = 3;

// Enemies and bait still in play (not bursting) and blasters on the field.
int LiveHazards(World& world) {
    int live = 0;
    world.ForEachObject([&](SceneObject& o) {
        if (o.Parent() != nullptr || !o.ActiveInHierarchy() || o.IsDestroying())
            return;
        if (o.Name() == "Blaster") {
            ++live;
        } else if (o.CompareTag("Enemy") || o.CompareTag("Bait")) {
            const auto* circle = o.Get<CircleCollider2D>();
            live += circle != nullptr && circle->IsEnabled() ? 1 : 0;
        }
    });
    return live;
}

int LiveBlasters(World& world) {
    int live = 0;
    world.ForEachObject([&](SceneObject& o) {
        live += o.Name() == "Blaster" && o.Parent() == nullptr && !o.IsDestroying() ? 1 : 0;
    });
    return live;
}

// Drops a blaster, as the launch machine does, once the last one has fired: the blasters on
// the field keep their times apart. Then enemies (and every third one bait) until
// liveHazards are in play.
void TopUp(World& world, const Template& enemy, const Template& bait, const Template& blaster,
           int& framesSinceBlaster) {
    if (LiveBlasters(world) < liveBlasters && ++framesSinceBlaster >= 50) {
        framesSinceBlaster = 0;
        const Vector3 at{static_cast<float>(Random::Range(-3, 3)),
                         static_cast<float>(Random::Range(-3, 3)), 0.0f};
        world.Instantiate(blaster, at,
                          Quaternion::AboutZ(static_cast<float>(Random::Range(0, 360))));
    }
    for (int live = LiveHazards(world), i = 0; live < liveHazards; ++live, ++i) {
        const Vector3 at{Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), 0.0f};
        world.Instantiate(i % 3 == 2 ? bait : enemy, at, Quaternion::Identity());
    }
}

// One frame of the game scene in play, the hunter bot steering, with liveHazards hazards kept
// live (topped up outside the timing) among them blasters that fire and shake the camera, on
// the null or the software renderer at 540 x 960.
void GameSceneFrame(benchmark::State& state) {
    GameEngineDef def;
    def.video = state.range(0) == 0 ? GameEngineDef::Video::Null : GameEngineDef::Video::Software;
    def.audio = AudioOutput::Silent;
    def.width = 540;
    def.height = 960;
    testing_support::GameWorld game(def);
    const std::unique_ptr<tiltstreak::Bot> bot = tiltstreak::MakeBot("hunter");
    const Template enemy = tiltstreak::HazardTemplates::Enemy();
    const Template bait = tiltstreak::HazardTemplates::Bait();
    const Template blaster = tiltstreak::HazardTemplates::Blaster();
    int framesSinceBlaster = 0;
    World& world = game.World();
    auto frame = [&] {
        bot->Update(world, game.Input());
        world.Frame(1.0f / 60.0f);
    };
    // A fresh run, past its opening, with the hazards in play.
    auto start = [&] {
        game.Load(1);
        for (int i = 0; i < 180; ++i) {
            TopUp(world, enemy, bait, blaster, framesSinceBlaster);
            frame();
        }
    };
    start();
    int restarts = 0;
    // Frames drawn with the field turned by more than 0.1 degrees: every picture of it turned.
    int turned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        turned += std::fabs(CameraShake::Instance()->RotationOffset()) > 0.1f ? 1 : 0;
        // A run the bot lost shows the end screen instead: measure a run in play.
        if (world.FindWithTag("Player") == nullptr) {
            start();
            ++restarts;
        }
        TopUp(world, enemy, bait, blaster, framesSinceBlaster);
        state.ResumeTiming();
        frame();
    }
    state.counters["hazards"] = LiveHazards(world);
    state.counters["turned"] =
        static_cast<double>(turned) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["restarts"] = restarts;
}
BENCHMARK(GameSceneFrame)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
