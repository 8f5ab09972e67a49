#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioDevice;

/// The "Psychotic" reverb for the audio sources of its object: while enabled, each of them also
/// feeds one reverb effect, whose tail rings on after the sources stop. Starts enabled.
class AudioReverbFilter final : public Component {
public:
    AudioReverbFilter() = default;
    explicit AudioReverbFilter(bool enabled) : enabled(enabled) {}
    ~AudioReverbFilter() override;

    /// On: the object's sources feed the reverb; off: the sends are removed.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// The effect slot the sources send to while enabled, 0 while disabled or without a device.
    uint32_t ActiveSlot() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ApplyToSources(uint32_t sendSlot) const;
    void Release();

    bool enabled = true;
    std::shared_ptr<AudioDevice> device;
    uint32_t slot = 0;
};

}  // namespace engine
