/*
 * Simulates and draws particles. Animate first ages, moves and removes the live ones, then, while
 * playing, steps through the emission cycle and calls Emit for bursts and for the steady rate.
 * Draw derives size and colour from each particle's age, so neither is stored per frame. Random
 * values come from a per-system state seeded from a shared counter, which gives each new system
 * its own sequence.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/SpriteArt.h"

namespace engine {

namespace {
// Effects draw their own random numbers so that drawing never shifts the game's seeded sequence.
uint64_t effectCounter = 0;

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Shortest cycle the emitter steps through; keeps a zero duration from spinning.
constexpr float minimumDuration = 1e-3f;
}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystemDef& def)
    : def(def), randomState(0x5EED0000ull + effectCounter++) {
    SetSortingOrder(def.sortingOrder);
}

void ParticleSystem::Play() {
    if (playing)
        return;
    playing = true;
    cycleTime = 0.0f;
    emissionDebt = 0.0f;
}

void ParticleSystem::Stop() {
    playing = false;
}

void ParticleSystem::OnActivate() {
    if (def.playOnAwake)
        Play();
}

float ParticleSystem::NextUnit() {
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(SplitMix(randomState) >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::Pick(const FloatRange& range) {
    return range.min + (range.max - range.min) * NextUnit();
}

void ParticleSystem::Emit(int count) {
    const Vector2 origin = def.localSpace ? Vector2{} : GetTransform().Position().xy();
    // Particles beyond the cap are dropped, not queued; the max guards against a negative cap or
    // one below the live count.
    const int room = std::max(0, def.maxParticles - static_cast<int>(particles.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * Mathf::pi * NextUnit();
        const Vector2 direction{Mathf::Cos(angle), Mathf::Sin(angle)};
        // sqrt spreads the points evenly over the disc instead of crowding the centre.
        const float radius = def.shapeRadius * std::sqrt(NextUnit());
        Particle p;
        p.position = origin + direction * radius;
        p.velocity = direction * Pick(def.startSpeed);
        p.age = 0.0f;
        p.lifetime = Pick(def.startLifetime);
        p.size = Pick(def.startSize);
        particles.push_back(p);
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    for (const ParticleBurst& burst : def.bursts) {
        // Half-open, so a burst lying on the border between two steps fires in the later one only,
        // not twice.
        if (burst.time >= from && burst.time < to)
            Emit(burst.count);
    }
}

void ParticleSystem::Animate(float deltaSeconds) {
    for (Particle& p : particles) {
        p.age += deltaSeconds;
        p.position += p.velocity * deltaSeconds;
    }
    // Runs before emission, so new particles start at age 0 and are first moved on the next call;
    // it also runs when stopped, letting live ones finish.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing || deltaSeconds <= 0.0f)
        return;

    const float duration = std::max(def.duration, minimumDuration);
    float remaining = deltaSeconds;
    while (remaining > 0.0f && playing) {
        // A step never crosses the end of the cycle: with duration 1, cycleTime 0.9 and 0.3 s to
        // go, it takes 0.1, wraps, then takes 0.2.
        const float step = std::min(remaining, duration - cycleTime);
        EmitBurstsBetween(cycleTime, cycleTime + step);
        // Carries the fraction of a particle between steps: at rate 10 and 0.05 s steps, each adds
        // 0.5, so one particle appears every second step.
        emissionDebt += std::max(def.rateOverTime, 0.0f) * step;
        const int due = static_cast<int>(emissionDebt);
        emissionDebt -= static_cast<float>(due);
        Emit(due);
        cycleTime += step;
        remaining -= step;
        if (cycleTime >= duration) {
            cycleTime = 0.0f;
            if (!def.looping)
                playing = false;
        }
    }
}

void ParticleSystem::Draw(DrawBatch& batch) const {
    const Sprite& sprite = def.sprite ? def.sprite : SpriteArt::Dot();
    // Counterpart of the origin in Emit: local-space positions are stored without the emitter's
    // position, so it is added here.
    const Vector2 origin = def.localSpace ? GetTransform().Position().xy() : Vector2{};
    for (const Particle& p : particles) {
        const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        const float size = p.size * Mathf::Lerp(def.sizeAtBirth, def.sizeAtDeath, t);
        const Color color = Multiply(def.startColor, def.colorOverLifetime.Evaluate(t));
        batch.Quad(sprite, origin + p.position, Vector2{size, size}, 0.0f, color);
    }
}

}  // namespace engine
