#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

/// A component with an enabled flag that hosts timed routines and can be invoked by name after a
/// delay. A disabled behaviour gets no frame hooks; its routines go on.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    /// Turning a behaviour off on an active object runs its deactivation hook, on runs activation.
    void SetEnabled(bool value);
    bool ReceivesFrameHooks() const override { return enabled; }

    /// Starts `routine` hosted by this behaviour; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

    /// Calls the method registered as `name` after `delaySeconds` of scaled time. The call is never
    /// cancelled, except by the destruction of this behaviour; it fires while inactive too.
    void Invoke(std::string_view name, float delaySeconds);

protected:
    /// Registers a method that `Invoke` can call by `name`.
    template <class Self>
    void Invokable(std::string name, void (Self::*method)()) {
        invokables.emplace_back(std::move(name),
                                [method](Behaviour& b) { (static_cast<Self&>(b).*method)(); });
    }

private:
    friend class Scheduler;
    bool enabled = true;
    uint32_t routineHead = 0;
    std::vector<std::pair<std::string, std::function<void(Behaviour&)>>> invokables;
};

}  // namespace engine
