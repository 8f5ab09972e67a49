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

// Value noise with a quintic fade: smooth (no kinks) and exactly 0-centred on average.
float SmoothNoise(uint32_t seed, float x) {
    const float cell = std::floor(x);
    const float f = x - cell;
    const float u = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const auto i = static_cast<int32_t>(cell);
    return Mathf::Lerp(Lattice(seed, i), Lattice(seed, i + 1), u);
}

}  // namespace

CameraShake* CameraShake::Instance() {
    RenderSystem* render = RenderSystem::Current();
    return render != nullptr ? &render->Shake() : nullptr;
}

float CameraShake::Shake::Fade() const {
    if (age < fadeIn)
        return age / fadeIn;
    if (fadeOut <= 0.0f)
        return 0.0f;
    return Mathf::Clamp01(1.0f - (age - fadeIn) / fadeOut);
}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                            float fadeOutSeconds) {
    ShakeOnce(magnitude, roughness, fadeInSeconds, fadeOutSeconds, positionInfluence,
              rotationInfluence);
}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                            float fadeOutSeconds, const Vector3& position,
                            const Vector3& rotation) {
    Shake shake{magnitude,
                roughness,
                std::max(fadeInSeconds, 0.0f),
                std::max(fadeOutSeconds, 0.0f),
                position,
                rotation,
                nextSeed++};
    shakes.push_back(shake);
    Recompute();
}

void CameraShake::Update(float deltaSeconds) {
    for (Shake& shake : shakes)
        shake.age += deltaSeconds;
    std::erase_if(shakes, [](const Shake& s) { return s.Done(); });
    Recompute();
}

void CameraShake::Clear() {
    shakes.clear();
    Recompute();
}

float CameraShake::TotalAmplitude() const {
    float total = 0.0f;
    for (const Shake& shake : shakes)
        total += shake.magnitude * shake.Fade();
    return total;
}

void CameraShake::Recompute() {
    positionOffset = {};
    rotationOffset = 0.0f;
    for (const Shake& shake : shakes) {
        const float amplitude = shake.magnitude * shake.Fade();
        if (amplitude == 0.0f)
            continue;
        // Each shake starts somewhere else along its own four noise channels (x, y, z, turn).
        const float x = shake.age * shake.roughness * cellsPerSecond + (shake.seed % 1024) * 7.31f;
        const uint32_t channel = shake.seed * 4u;
        const Vector3 noise{SmoothNoise(channel, x), SmoothNoise(channel + 1, x),
                            SmoothNoise(channel + 2, x)};
        positionOffset += Vector3::Scale(noise, shake.positionInfluence) * amplitude;
        rotationOffset += SmoothNoise(channel + 3, x) * shake.rotationInfluence.z * amplitude;
    }
}

}  // namespace engine
