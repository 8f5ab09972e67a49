#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A value picked at random, uniformly between `min` and `max`, for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// `count` particles emitted at once when the cycle reaches `time` (scaled seconds).
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

/// Settings of a new particle effect. Particles live in world space once emitted, unless
/// `localSpace` keeps them with the emitter.
struct ParticleSystemDef {
    /// Length of one emission cycle (scaled seconds).
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Lifetime of a particle (scaled seconds).
    FloatRange startLifetime{1.0f};
    /// Speed away from the emitter (world units per second).
    FloatRange startSpeed{2.0f};
    /// Size (world units).
    FloatRange startSize{0.2f};
    Color startColor{};
    /// Size factor at birth and at death, blended linearly over the life.
    float sizeAtBirth = 1.0f;
    float sizeAtDeath = 1.0f;
    /// Multiplies the start colour over the life (0 birth, 1 death).
    Gradient colorOverLifetime{};
    /// Particles per scaled second while playing.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    /// Emission shape: points spread uniformly over a circle of this radius (world units), flying
    /// outward (in a random direction from the centre when the radius is 0).
    float shapeRadius = 0.0f;
    int maxParticles = 1000;
    /// Particles keep their place relative to the emitter as it moves (an effect pinned to a
    /// point on screen); otherwise they stay where they were emitted.
    bool localSpace = false;
    /// Empty: the shared soft dot.
    Sprite sprite;
    int sortingOrder = 0;
};

/// A particle effect: emits over time and in bursts while playing, moves and fades its particles
/// in the render system's animation phase (scaled time), and draws them as tinted quads.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() : ParticleSystem(ParticleSystemDef{}) {}
    explicit ParticleSystem(const ParticleSystemDef& def);

    /// Starts emitting from the start of a cycle; a running effect goes on unchanged.
    void Play();
    /// Stops emitting; particles alive live out their lifetime.
    void Stop();
    /// True while emitting (a non-looping effect stops after its duration).
    bool IsPlaying() const { return playing; }
    /// Live particles.
    size_t ParticleCount() const { return particles.size(); }

    /// Particles per scaled second (a constant rate).
    float RateOverTime() const { return def.rateOverTime; }
    void SetRateOverTime(float particlesPerSecond) { def.rateOverTime = particlesPerSecond; }
    /// The settings in use; changes apply to particles emitted afterwards.
    const ParticleSystemDef& Settings() const { return def; }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    void OnActivate() override;
    void Animate(float deltaSeconds) override;
    void Draw(DrawBatch& batch) const override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
    };
    float Pick(const FloatRange& range);
    float NextUnit();
    void EmitBurstsBetween(float from, float to);

    ParticleSystemDef def;
    std::vector<Particle> particles;
    bool playing = false;
    // Scaled seconds into the current cycle.
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;
    uint64_t randomState;
};

}  // namespace engine
