#pragma once

#include <vector>

#include "engine/input/DeviceInput.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

/// The portable build's input: the host pushes what happened (keys, the pointer, the device
/// orientation) before each frame, and the input system reads it as from any other source.
class HostInputSource : public DeviceInput {
public:
    void Poll(InputSnapshot& snapshot) override;
    void SetGyroEnabled(bool enabled) override { pushed.SetGyroEnabled(enabled); }
    void Rumble(float strength, float realSeconds) override;

    /// At output pixels from the top-left.
    void PushPointer(const Vector2& displayPoint, bool down) override;
    void PushKey(Key key, bool down) override;
    void PushAppEvent(AppEvent event) override { appEvents.push_back(event); }
    void PushGravity(const Vector3& up) override;

private:
    // What the host pushed, read at the next poll as a script would be.
    ScriptedInput pushed;
    std::vector<AppEvent> appEvents;
    bool pointerDown = false;
};

}  // namespace engine
