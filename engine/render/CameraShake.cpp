#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Noise cells per scaled second for each unit of roughness.
constexpr float cellsPerSecond = 3.0f;

// A repeatable value in -1..1 for lattice point `i` of noise channel `seed`.
float Lattice(uint32_t seed, int32_t i) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(i) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

// The quintic fade of value noise: smooth (no kinks), so the noise is exactly 0-centred on
// average.
float Fade5(float f) {
    return f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

CameraShake* CameraShake::Instance() {
    RenderSystem* render = RenderSystem::Current();
    return render != nullptr ? &render->Shake() : nullptr;
}

float CameraShake::Shake::Fade() const {
    if (age < peakStart)
        return Mathf::Clamp01(1.0f - (peakStart - age) / fadeIn);
    if (age <= peakEnd)
        return 1.0f;
    if (fadeOut <= 0.0f)
        return 0.0f;
    return Mathf::Clamp01(1.0f - (age - peakEnd) / fadeOut);
}

void CameraShake::Shake::Renew(float newMagnitude, float fadeInSeconds, float fadeOutSeconds) {
    if (age > peakEnd) {
        // Fading out: rise again from here at the new fade-in's pace.
        const float level = Fade();
        fadeIn = fadeInSeconds;
        peakStart = age + (1.0f - level) * fadeIn;
    }
    // The new shake alone would reach its peak at age + fadeInSeconds; this one holds its peak
    // until then, which covers the new one everywhere.
    peakEnd = std::max({peakEnd, peakStart, age + fadeInSeconds});
    fadeOut = fadeOutSeconds;
    magnitude = std::max(magnitude, newMagnitude);
}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                            float fadeOutSeconds) {
    ShakeOnce(magnitude, roughness, fadeInSeconds, fadeOutSeconds, positionInfluence,
              rotationInfluence);
}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                            float fadeOutSeconds, const Vector3& position,
                            const Vector3& rotation) {
    Start(Shake{magnitude, roughness, std::max(fadeInSeconds, 0.0f),
                std::max(fadeOutSeconds, 0.0f), position, rotation, 0});
}

void CameraShake::ShakeOnce(Source source, float magnitude, float roughness, float fadeInSeconds,
                            float fadeOutSeconds) {
    Shake shake{magnitude,        roughness,         std::max(fadeInSeconds, 0.0f),
                std::max(fadeOutSeconds, 0.0f), positionInfluence, rotationInfluence,
                0,                source};
    if (source != 0 && !frozen && magnitude > 0.0f) {
        const auto running = std::find_if(shakes.begin(), shakes.end(),
                                          [source](const Shake& s) { return s.source == source; });
        if (running != shakes.end()) {
            running->Renew(magnitude, shake.fadeIn, shake.fadeOut);
            // Strength changes only between updates, so the sums are made again in full.
            Recompute();
            return;
        }
    }
    Start(shake);
}

void CameraShake::Start(Shake shake) {
    if (frozen || !(shake.magnitude > 0.0f))
        return;
    shake.seed = nextSeed++;
    shake.peakStart = shake.fadeIn;
    shake.peakEnd = shake.fadeIn;
    shakes.push_back(shake);
    // The others have not aged, so the sums only gain the new one (added last, as Recompute
    // would).
    Accumulate(shakes.back());
}

void CameraShake::Update(float deltaSeconds) {
    frozen = !(deltaSeconds > 0.0f);
    for (Shake& shake : shakes)
        shake.age += deltaSeconds;
    std::erase_if(shakes, [](const Shake& s) { return s.Done(); });
    Recompute();
}

void CameraShake::Clear() {
    shakes.clear();
    frozen = false;
    Recompute();
}

float CameraShake::TotalAmplitude() const {
    float total = 0.0f;
    for (const Shake& shake : shakes)
        total += shake.magnitude * shake.Fade();
    return total;
}

void CameraShake::Accumulate(Shake& shake) {
    const float amplitude = shake.magnitude * shake.Fade();
    if (amplitude == 0.0f)
        return;
    // Each shake starts somewhere else along its own four noise channels.
    const float x = shake.age * shake.roughness * cellsPerSecond + (shake.seed % 1024) * 7.31f;
    const float cell = std::floor(x);
    const auto i = static_cast<int32_t>(cell);
    if (!shake.hasLattice || i != shake.cell) {
        const uint32_t channel = shake.seed * 4u;
        for (uint32_t c = 0; c < 4; ++c) {
            shake.lattice[2 * c] = Lattice(channel + c, i);
            shake.lattice[2 * c + 1] = Lattice(channel + c, i + 1);
        }
        shake.cell = i;
        shake.hasLattice = true;
    }
    const float u = Fade5(x - cell);
    const auto noise = [&](int c) {
        return Mathf::Lerp(shake.lattice[2 * c], shake.lattice[2 * c + 1], u);
    };
    Vector3 offset{noise(0), noise(1), noise(2)};
    // The channels are each within -1..1; kept within the unit ball, the shake reaches as far
    // in every direction and no further along a diagonal.
    const float length = offset.Length();
    if (length > 1.0f)
        offset = offset * (1.0f / length);
    positionOffset += Vector3::Scale(offset, shake.positionInfluence) * amplitude;
    rotationOffset += noise(3) * shake.rotationInfluence.z * amplitude;
}

void CameraShake::Recompute() {
    positionOffset = {};
    rotationOffset = 0.0f;
    for (Shake& shake : shakes)
        Accumulate(shake);
}

}  // namespace engine
