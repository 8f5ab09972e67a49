#include "devtools/Bots.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/SessionBot.h"
#include "engine/core/Core.h"
#include "engine/core/Mathf.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"

namespace tiltstreak {

namespace {

constexpr float twoPi = 6.2831853f;
// The input of a held key in the game scene (two thirds of the axis, of which 0.3 counts).
constexpr float keyInput = 0.2f;

// A player who reads fast: each tutorial box is moved on as soon as it waits, since the launch
// machine waits for the last one.
void ReadOn(engine::World& world, engine::ScriptedInput& input) {
    const engine::SceneObject* tutorial = world.Find("Tutorial");
    if (tutorial == nullptr || !tutorial->ActiveInHierarchy())
        return;
    for (const engine::SceneObject* box : tutorial->Children()) {
        const engine::SceneObject* resume = box->ActiveSelf() ? box->FindChild("Resume") : nullptr;
        if (resume != nullptr && resume->ActiveSelf())
            input.Tap(engine::Key::Space);
    }
}

class IdleBot : public Bot {
public:
    void Update(engine::World& /*world*/, engine::ScriptedInput& input) override {
        Steer(input, 0.0f, 0.0f);
    }
};

// One lap every three seconds of frames.
class CircleBot : public Bot {
public:
    void Update(engine::World& world, engine::ScriptedInput& input) override {
        ReadOn(world, input);
        const float angle = twoPi * static_cast<float>(frame++) / 180.0f;
        Steer(input, engine::Mathf::Cos(angle), engine::Mathf::Sin(angle));
    }

private:
    int frame = 0;
};

// Bait and enemies switch their own circle off when they start to burst.
bool Live(const engine::SceneObject& object) {
    const auto* circle = object.Get<engine::CircleCollider2D>();
    return circle != nullptr && circle->IsEnabled();
}

class HunterBot : public Bot {
public:
    void Update(engine::World& world, engine::ScriptedInput& input) override {
        ReadOn(world, input);
        engine::SceneObject* player = world.FindWithTag("Player");
        if (player == nullptr) {
            Steer(input, 0.0f, 0.0f);
            return;
        }
        const engine::Vector2 at = player->transform.Position().xy();
        engine::Vector2 pull{};
        engine::Vector2 push{};
        float nearest = std::numeric_limits<float>::max();
        world.ForEachObject([&](engine::SceneObject& object) {
            if (!object.ActiveInHierarchy() || object.Parent() != nullptr)
                return;
            const engine::Vector2 offset = object.transform.Position().xy() - at;
            const float distance = std::max(0.05f, engine::Mathf::Hypot(offset.x, offset.y));
            if (object.CompareTag("Enemy") && Live(object)) {
                if (distance < nearest) {
                    nearest = distance;
                    pull = offset / distance;
                }
            } else if (object.CompareTag("Bait") && Live(object)) {
                if (distance < 1.6f)
                    push -= offset / (distance * distance);
            } else if (object.Name() == "Blaster") {
                // A blaster's area is a 1.4 unit square: keep its centre farther than that.
                if (distance < 1.9f)
                    push -= offset / (distance * distance) * 2.0f;
            }
        });
        engine::Vector2 steer = pull + push;
        // Home towards the middle of the field when nothing is to be had.
        if (nearest == std::numeric_limits<float>::max())
            steer += at * -0.5f;
        const float length = engine::Mathf::Hypot(steer.x, steer.y);
        if (length < 1e-3f) {
            Steer(input, 0.0f, 0.0f);
            return;
        }
        Steer(input, steer.x / length, steer.y / length);
    }
};

}  // namespace

void Steer(engine::ScriptedInput& input, float x, float y) {
    x = std::clamp(x, -1.0f, 1.0f);
    y = std::clamp(y, -1.0f, 1.0f);
    input.SetAxis("Horizontal", x);
    input.SetAxis("Vertical", y);
    // The player reads the attitude's y as sideways input and 0.2 - x as forward input; a held
    // key counts a fifth, so the attitude gives the same speed either way: a firm tilt.
    const float sideways = x * keyInput;
    const float forward = y * keyInput;
    const float qx = 0.2f - forward;
    const float qy = sideways;
    const float qw = std::sqrt(std::max(0.0f, 1.0f - qx * qx - qy * qy));
    input.SetAttitude({qx, qy, 0.0f, qw});
}

std::unique_ptr<Bot> MakeBot(std::string_view name) {
    if (name == "idle")
        return std::make_unique<IdleBot>();
    if (name == "circle")
        return std::make_unique<CircleBot>();
    if (name == "hunter")
        return std::make_unique<HunterBot>();
    if (name == "session")
        return std::make_unique<SessionBot>();
    return nullptr;
}

}  // namespace tiltstreak
