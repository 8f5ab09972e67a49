#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

/// A component with an enabled flag that hosts timed routines and delayed calls of its methods. A
/// disabled behaviour gets no frame hooks; its routines go on.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    /// Turning a behaviour off on an active object runs its deactivation hook, on runs activation.
    void SetEnabled(bool value);
    bool ReceivesFrameHooks() const override { return enabled; }

    /// Starts `routine` hosted by this behaviour; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

    /// Calls `method` of this behaviour after `delaySeconds` of scaled time, named as the method
    /// itself (`Invoke(&Game::StartCountdown, 1.0f)`), so that a renamed method fails to compile
    /// instead of never being called. The call is never cancelled, except by the destruction of
    /// this behaviour; it fires while inactive too.
    template <class Self>
    void Invoke(void (Self::*method)(), float delaySeconds) {
        static_assert(std::is_base_of_v<Behaviour, Self>, "Invoke calls a behaviour's own method");
        if (!IsA(dynamic_cast<Self*>(this)))
            return;
        ScheduleCall([method](Behaviour& b) { (static_cast<Self&>(b).*method)(); }, delaySeconds);
    }

private:
    friend class Scheduler;
    // False, with an error line, when `self` is null: the method is of another class.
    bool IsA(const void* self) const;
    void ScheduleCall(std::function<void(Behaviour&)> call, float delaySeconds);

    bool enabled = true;
    uint32_t routineHead = 0;
};

}  // namespace engine
