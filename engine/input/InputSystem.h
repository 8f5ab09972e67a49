#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Latches this frame's input from its source at the start of every frame. Add it before any
/// system that reads input in its own BeginFrame (the ad overlay).
class InputSystem : public System {
public:
    /// Without a source it reads from a fresh ScriptedInput.
    InputSystem();
    explicit InputSystem(std::unique_ptr<InputSource> source);
    ~InputSystem() override;

    InputSource& Source() const { return *source; }
    /// The source as `T`, or nullptr when it is another kind.
    template <class T>
    T* SourceAs() const {
        return dynamic_cast<T*>(source.get());
    }

    void BeginFrame() override;

private:
    std::unique_ptr<InputSource> source;
    InputSnapshot snapshot;
    bool gyroForwarded = false;
};

}  // namespace engine
