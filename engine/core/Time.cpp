/*
 * Forwards time queries to the current world's clock, or to a default-constructed idle one when
 * there is no world, so callers can read time without checking.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
const FrameClock& Clock() {
    static const FrameClock idle;
    World* world = World::Current();
    return world != nullptr ? world->Clock() : idle;
}
}  // namespace

float Time::deltaTime() {
    const FrameClock& c = Clock();
    // Code that moves things by this value advances by one physics step inside physics hooks and
    // by one frame elsewhere.
    return c.inPhysicsStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(Clock().time);
}
double Time::timeAsDouble() {
    return Clock().time;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Clock().realtimeSinceStartup);
}
uint64_t Time::frameCount() {
    return Clock().frameCount;
}
float Time::timeScale() {
    return Clock().timeScale;
}
float Time::fixedDeltaTime() {
    return Clock().fixedDeltaTime;
}

void Time::SetTimeScale(float scale) {
    // Without a current world the call has no effect; a scale of -1 is stored as 0.
    if (World* world = World::Current())
        world->MutableClock().timeScale = scale < 0.0f ? 0.0f : scale;
}

}  // namespace engine
