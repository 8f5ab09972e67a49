/*
 * Hides its own marker sprite and, on Launch, spawns a copy of launchObject and pushes it at a
 * random angle. The caller sets launchObject beforehand; without a valid one the marker is only
 * turned and a debug line written.
 */
#include "game/hazards/Launcher.h"

#include <sstream>

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace tiltstreak {

void Launcher::OnCreate() {
    if (auto* sprite = Get<engine::SpriteRenderer>())
        sprite->SetEnabled(false);
}

void Launcher::Launch() {
    const float speed = engine::Random::Range(minSpeed, maxSpeed);
    const float angle = engine::Random::Range(minRotation, maxRotation);
    engine::Transform& transform = GetTransform();
    // The marker itself is turned because its right vector gives the push direction further down:
    // at 90 degrees it points straight up.
    transform.SetRotation(engine::Quaternion::AboutZ(angle));
    // A quaternion's z is the sine of half the angle: a launch at 90 degrees gives about 0.71, so
    // the clone tilts by less than one degree.
    const engine::Quaternion rotation = transform.Rotation();

    std::ostringstream line;
    line << rotation.z << "   : " << (launchObject.IsValid() ? launchObject.Name() : "");
    engine::Log::Debug(line.str());
    if (!launchObject.IsValid())
        return;

    // The clone turns by the quaternion's z taken as degrees: in effect upright.
    engine::SceneObject& clone = engine::Instantiate(launchObject, transform.Position(),
                                                     engine::Quaternion::AboutZ(rotation.z));
    const engine::Vector3 right = transform.Right();
    if (auto* body = clone.Get<engine::RigidBody2D>())
        body->AddForce(engine::Vector2(right.x, right.y) * speed, engine::ForceMode::Force);
}

}  // namespace tiltstreak
