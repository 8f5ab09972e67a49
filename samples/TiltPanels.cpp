// The tilt parallax and the music beat: a card on the screen leans with the phone's tilt
// (DynamicPanels) over a field that stays put, and the camera's ring pulses on a fixed tempo
// (DynamicCamera2) when a music level is stored, for example after
// `tiltstreak settings set music int 8`. In the window, `--tilt mouse` lets the mouse tilt the
// phone; a headless run tilts it in a slow circle by itself.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "game/core/SettingsKeys.h"
#include "game/effects/DynamicCamera2.h"
#include "game/effects/DynamicPanels.h"
#include "samples/SampleRegistry.h"
#include "samples/SampleScene.h"

namespace tiltstreak {
namespace {

constexpr float beatsPerMinute = 96.0f;

// Counts the camera's beats (its animation calls Beat) and tilts the phone in a headless run;
// every two seconds it logs the tilt, where the card sits and the beats so far.
class TiltReport : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> card;
    int beats = 0;

    void Beat() { ++beats; }

    void OnFirstFrame() override {
        const int music = engine::Settings::Current().GetInt(keys::music, keys::musicBeatDefault);
        engine::Log::Info(
            music != 0 ? "music level " + std::to_string(music) + " stored: the camera beats at " +
                             std::to_string(static_cast<int>(beatsPerMinute)) + " a minute"
                       : std::string("no music level stored: the camera keeps still"));
    }

    void OnFrame() override {
        const float t = engine::Time::time();
        if (engine::ScriptedInput* input = sample::Autopilot(Object().GetWorld())) {
            const float x = 0.3f * std::sin(t * 1.3f);
            const float y = 0.3f * std::cos(t * 1.3f);
            input->SetAttitude({x, y, 0.0f, std::sqrt(1.0f - x * x - y * y)});
        }
        if (t < nextReport || !card)
            return;
        nextReport += 2.0f;
        const engine::Quaternion tilt = engine::Input::GyroAttitude();
        const engine::Vector2 at = card->ScreenCenter();
        char line[160];
        std::snprintf(line, sizeof line, "tilt %.2f %.2f: the card at %.0f, %.0f px; %d beats",
                      tilt.x, tilt.y, at.x, at.y, beats);
        engine::Log::Info(line);
    }

private:
    float nextReport = 1.0f;
};

std::shared_ptr<const engine::AnimatorController> BeatPulse() {
    engine::AnimationClip pulse("pulse");
    pulse.Scale("Ring", {{0.0f, {3.3f, 3.3f, 1.0f}}, {0.3f, {3.0f, 3.0f, 1.0f}}})
        .Alpha("Ring", {{0.0f, 0.8f}, {0.3f, 0.25f}})
        .Event(0.0f, "beat", [](engine::SceneObject& camera) {
            engine::World& world = camera.GetWorld();
            if (engine::SceneObject* report = world.Find("Report")) {
                if (auto* counter = report->Get<TiltReport>())
                    counter->Beat();
            }
        });
    engine::AnimatorControllerBuilder builder;
    builder.State("rest");
    builder.State("pulse").Clip(pulse);
    builder.AnyState().To("pulse").OnTrigger("beat");
    builder.From("pulse").To("rest").AtExitTime(1.0f);
    return builder.Build();
}

void Build(engine::World& world) {
    engine::Camera& camera = sample::AddCamera(world, 5.0f);
    engine::SceneObject& cameraObject = camera.Object();
    engine::SceneObject& ring = world.CreateObject("Ring", &cameraObject);
    ring.transform.SetLocalPosition({0, 0, 10});
    ring.transform.SetLocalScale({3.0f, 3.0f, 1.0f});
    engine::SpriteRendererDef ringLook;
    ringLook.sprite = engine::SpriteArt::Ring(256, 8.0f);
    ringLook.color = engine::Color(1, 1, 1, 0.25f);
    ring.Add<engine::SpriteRenderer>(ringLook);
    cameraObject.Add<engine::Animator>(BeatPulse());
    cameraObject.Add<DynamicCamera2>().bpm = beatsPerMinute;

    // A field of dots that stays where it is, so the card's lean shows against it.
    const engine::Sprite dot = engine::SpriteArt::Circle(32, 100.0f);
    for (int row = -4; row <= 4; ++row) {
        for (int column = -2; column <= 2; ++column) {
            engine::SceneObject& spot = world.CreateObject("Dot");
            spot.transform.SetPosition({column * 1.2f, row * 1.2f, 0.0f});
            engine::SpriteRendererDef look;
            look.sprite = dot;
            look.color = engine::Color(0.45f, 0.5f, 0.65f);
            spot.Add<engine::SpriteRenderer>(look);
        }
    }

    engine::Text& caption = sample::AddCaption(
        world, "The card leans with the tilt; the ring beats when a music level is stored.");
    engine::SceneObject& canvas = *caption.Object().Parent();
    engine::SceneObject& card = world.CreateObject("Card", &canvas);
    auto& rect = card.Add<engine::RectTransform>();
    rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 320}, {});
    card.Add<engine::Image>(engine::SpriteArt::RoundedBox(560, 320, 40.0f, 100.0f),
                            engine::Color(1.0f, 0.97f, 0.92f, 0.92f));
    card.Add<DynamicPanels>();
    engine::SceneObject& words = world.CreateObject("Words", &card);
    words.Add<engine::RectTransform>().Stretch(30.0f);
    engine::Text& text = words.Add<engine::Text>("Tilt me", 64.0f);
    text.SetColor(engine::Color(0.17f, 0.18f, 0.26f));
    text.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);

    world.CreateObject("Report").Add<TiltReport>().card = rect;
}

const bool registered = SampleRegistry::Add(
    "tilt-panels",
    "tilt parallax and music beat: a card leans with the tilt, the camera beats on a tempo", Build);

}  // namespace
}  // namespace tiltstreak
