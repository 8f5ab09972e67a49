/*
 * Hands a behaviour's enabling, routines and delayed calls to the world of its owning object, so
 * it must be attached to one first. Invoke in the header checks the method's class through IsA
 * before it reaches ScheduleCall.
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
    // Set before the world is told, so ReceivesFrameHooks already answers with the new value
    // during that call.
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

bool Behaviour::IsA(const void* self) const {
    if (self == nullptr)
        Log::Error("Invoke: a method of another class than " + std::string(TypeName()));
    return self != nullptr;
}

void Behaviour::ScheduleCall(std::function<void(Behaviour&)> call, float delaySeconds) {
    // The Ref is weak: it reads as empty once this behaviour is destroyed.
    Object().GetWorld().GetScheduler().ScheduleCall(Ref<Behaviour>(this), std::move(call),
                                                    delaySeconds);
}

}  // namespace engine
