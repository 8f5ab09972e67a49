/*
 * Samples keyframed tracks and writes the results onto a tree of scene objects. The builder
 * methods turn typed keys into arrays of four floats, which AddTrack sorts and stores. Apply finds
 * each track's target by path, samples the track and reads the floats back in the layout its
 * builder used, so both sides must change together. A clip holds no playback position: the caller
 * passes the time in. Events are only stored and sorted here; Apply does not call them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Tintable.h"

namespace engine {

namespace {

template <class T, class ToArray>
AnimationTrack MakeTrack(const std::string& path, AnimatedProperty property,
                         const std::vector<std::pair<float, T>>& keys, ToArray toArray) {
    AnimationTrack track{path, property, {}};
    track.keys.reserve(keys.size());
    for (const auto& [time, value] : keys)
        track.keys.push_back({time, toArray(value)});
    return track;
}

// The first live component that implements Tintable wins. On nullptr, Apply leaves the object's
// colour alone.
Tintable* FindTintable(SceneObject& object) {
    // Tintable is an interface beside Component, so look it up by cross-cast.
    for (const auto& component : object.Components()) {
        if (!component->IsAlive())
            continue;
        if (auto* tint = detail::As<Tintable>(component.get()))
            return tint;
    }
    return nullptr;
}

}  // namespace

// With keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and the value 2.5. Without keys the result
// is all zeros, which Apply must not write, as it would shrink a scale to nothing.
std::array<float, 4> AnimationTrack::Sample(float time) const {
    if (keys.empty())
        return {};
    if (time <= keys.front().time)
        return keys.front().value;
    // With the check above, this leaves only times strictly between the first and last key, so the
    // search below has a key on both sides.
    if (time >= keys.back().time)
        return keys.back().value;
    // The first key later than `time`; the one before it is at or before `time`.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    // Sorted keys give a.time <= time < b.time; the time test guards the division when keys were
    // not sorted.
    if (property == AnimatedProperty::Active || b.time <= a.time)
        return a.value;
    const float t = (time - a.time) / (b.time - a.time);
    std::array<float, 4> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    return out;
}

// A negative stored length means unset. The length is then worked out on each call, so later
// additions extend it: keys up to 1.5 and an event at 2 give 2, an empty clip gives 0.
float AnimationClip::Length() const {
    if (length >= 0.0f)
        return length;
    float last = 0.0f;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty())
            last = std::max(last, track.keys.back().time);
    }
    for (const AnimationEvent& event : events)
        last = std::max(last, event.time);
    return last;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    // Negative input becomes 0, because a negative value would read as unset in Length.
    length = std::max(0.0f, seconds);
    return *this;
}

AnimationClip& AnimationClip::SetLoop(bool value) {
    loop = value;
    return *this;
}

AnimationClip& AnimationClip::Position(const std::string& path,
                                       const std::vector<std::pair<float, Vector3>>& keys) {
    return AddTrack(MakeTrack(path, AnimatedProperty::LocalPosition, keys, [](const Vector3& v) {
        return std::array<float, 4>{v.x, v.y, v.z, 0.0f};
    }));
}

AnimationClip& AnimationClip::Scale(const std::string& path,
                                    const std::vector<std::pair<float, Vector3>>& keys) {
    return AddTrack(MakeTrack(path, AnimatedProperty::LocalScale, keys, [](const Vector3& v) {
        return std::array<float, 4>{v.x, v.y, v.z, 0.0f};
    }));
}

AnimationClip& AnimationClip::RotationZ(const std::string& path,
                                        const std::vector<std::pair<float, float>>& keys) {
    // The angle itself is interpolated, so keys from 0 to 720 make two full turns.
    return AddTrack(MakeTrack(path, AnimatedProperty::RotationZ, keys, [](float v) {
        return std::array<float, 4>{v, 0.0f, 0.0f, 0.0f};
    }));
}

AnimationClip& AnimationClip::Tint(const std::string& path,
                                   const std::vector<std::pair<float, Color>>& keys) {
    return AddTrack(MakeTrack(path, AnimatedProperty::Color, keys, [](const Color& c) {
        return std::array<float, 4>{c.r, c.g, c.b, c.a};
    }));
}

AnimationClip& AnimationClip::Alpha(const std::string& path,
                                    const std::vector<std::pair<float, float>>& keys) {
    return AddTrack(MakeTrack(path, AnimatedProperty::Alpha, keys, [](float v) {
        return std::array<float, 4>{v, 0.0f, 0.0f, 0.0f};
    }));
}

AnimationClip& AnimationClip::Active(const std::string& path,
                                     const std::vector<std::pair<float, bool>>& keys) {
    return AddTrack(MakeTrack(path, AnimatedProperty::Active, keys, [](bool v) {
        return std::array<float, 4>{v ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
    }));
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
    // Sample's binary search and Length's use of the last key rely on this order. The sort is
    // stable, so keys with equal times keep the order given and make a step.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName,
                                    std::function<void(SceneObject& target)> call) {
    events.push_back({time, std::move(eventName), std::move(call)});
    std::stable_sort(
        events.begin(), events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

// Takes one name per pass: "A/B" looks up A, then B below it. Empty parts are skipped, so an empty
// path gives the root itself, and the first name not found ends the walk.
SceneObject* AnimationClip::Resolve(SceneObject& root, const std::string& path) {
    SceneObject* object = &root;
    std::string_view rest = path;
    while (object != nullptr && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (!part.empty())
            object = object->FindChild(part);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return object;
}

// Targets are looked up on each call, so no pointers to scene objects are kept. Tracks are written
// in the order added: of two that drive the same property of one object, the later wins.
void AnimationClip::Apply(SceneObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        SceneObject* target = Resolve(root, track.path);
        if (target == nullptr || track.keys.empty())
            continue;
        const std::array<float, 4> v = track.Sample(time);
        Transform& transform = target->transform;
        switch (track.property) {
            case AnimatedProperty::LocalPosition:
                transform.SetLocalPosition({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::LocalScale:
                transform.SetLocalScale({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::RotationZ:
                transform.SetLocalRotation(Quaternion::AboutZ(v[0]));
                break;
            case AnimatedProperty::Color:
                if (Tintable* tint = FindTintable(*target))
                    tint->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case AnimatedProperty::Alpha:
                if (Tintable* tint = FindTintable(*target)) {
                    // Starts from the current colour so that red, green and blue survive.
                    Color c = tint->GetColor();
                    c.a = v[0];
                    tint->SetColor(c);
                }
                break;
            case AnimatedProperty::Active: {
                const bool active = v[0] >= 0.5f;
                if (target->ActiveSelf() != active)
                    target->SetActive(active);
                break;
            }
        }
    }
}

}  // namespace engine
