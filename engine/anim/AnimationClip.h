#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"

namespace engine {

/// What a track of a clip drives on its target object.
enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    /// Turn about z in degrees.
    RotationZ,
    /// The whole colour of the target's Tintable.
    Color,
    /// Only the alpha of the target's Tintable.
    Alpha,
    /// The target's active flag (held from key to key, not interpolated).
    Active,
};

/// A keyed value: up to four floats, read as the property needs them.
struct AnimationKey {
    float time = 0.0f;
    std::array<float, 4> value{};
};

/// One property of one object over time. `path` names the target relative to the animated
/// object: "" for itself, "Child" or "Child/Grandchild" for descendants by name.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    /// Sorted by time.
    std::vector<AnimationKey> keys;

    /// The value at `time` (clip seconds): linear between keys, held before the first and after
    /// the last; Active tracks hold each key until the next.
    std::array<float, 4> Sample(float time) const;
};

/// A call at a moment of a clip. `target` is the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::function<void(SceneObject& target)> call;
};

/// Keyframed tracks and timed events, built in code. Time is in clip seconds (state speed 1).
class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// Seconds; the last key or event unless set.
    float Length() const;
    AnimationClip& SetLength(float seconds);
    bool Loop() const { return loop; }
    AnimationClip& SetLoop(bool value);

    // Tracks; keys are (clip seconds, value).
    AnimationClip& Position(const std::string& path,
                            const std::vector<std::pair<float, Vector3>>& keys);
    AnimationClip& Scale(const std::string& path,
                         const std::vector<std::pair<float, Vector3>>& keys);
    /// Degrees about z.
    AnimationClip& RotationZ(const std::string& path,
                             const std::vector<std::pair<float, float>>& keys);
    AnimationClip& Tint(const std::string& path, const std::vector<std::pair<float, Color>>& keys);
    AnimationClip& Alpha(const std::string& path, const std::vector<std::pair<float, float>>& keys);
    AnimationClip& Active(const std::string& path, const std::vector<std::pair<float, bool>>& keys);
    AnimationClip& AddTrack(AnimationTrack track);

    /// Calls `call` when playback passes `time` (clip seconds).
    AnimationClip& Event(float time, std::string eventName,
                         std::function<void(SceneObject& target)> call);
    /// An event that calls `method` on the animated object's component of type T, if it has one.
    template <class T>
    AnimationClip& Event(float time, std::string eventName, void (T::*method)()) {
        return Event(time, std::move(eventName), [method](SceneObject& target) {
            if (T* component = target.template Get<T>())
                (component->*method)();
        });
    }

    const std::vector<AnimationTrack>& Tracks() const { return tracks; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Writes every track's value at `time` (clip seconds) to the objects under `root`.
    void Apply(SceneObject& root, float time) const;
    /// Finds a track's target under `root`; nullptr when the path names no object.
    static SceneObject* Resolve(SceneObject& root, const std::string& path);

private:
    std::string name;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    float length = -1.0f;
    bool loop = false;
};

}  // namespace engine
