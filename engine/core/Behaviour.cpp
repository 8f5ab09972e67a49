/*
 * Connects a behaviour to the world that holds its object: enabling is reported to the world,
 * while routines and delayed calls go to the world's scheduler. Invoke resolves the name at once,
 * so an unknown one is logged here and nothing is scheduled.
 */
#include "engine/core/Behaviour.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value)
        return;
    // Changes before the world is told, so ReceivesFrameHooks already gives the new answer during
    // that call.
    enabled = value;
    Object().GetWorld().ComponentEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Routines cannot start on an inactive or dying host; the routine is dropped unstarted.
    if (!IsAlive() || !Object().ActiveInHierarchy())
        return {};
    return Object().GetWorld().GetScheduler().Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Object().GetWorld().GetScheduler().Stop(handle);
}

void Behaviour::Invoke(std::string_view name, float delaySeconds) {
    for (const auto& [methodName, call] : invokables) {
        if (methodName == name) {
            Object().GetWorld().GetScheduler().ScheduleCall(Ref<Behaviour>(this), call,
                                                            delaySeconds);
            return;
        }
    }
    Log::Error("Invoke: " + std::string(TypeName()) + " has no method named " + std::string(name));
}

}  // namespace engine
