#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

/// Camera shakes driven by smooth value noise. Each shake fades in, then straight out, and is
/// dropped when done; one shake moves the view at most its magnitude x influence in any
/// direction. Overlapping shakes add up, except those of one source: something that shakes the
/// camera again and again (every frame, say) renews its one shake instead of stacking a pile of
/// them. While time stands still (the game is paused) no shake starts: it could not play until
/// time runs again, and would then play out together with every one started meanwhile.
/// Only the drawn view moves: the render system offsets the main camera's view by
/// `PositionOffset()` and turns it by `RotationOffset()`. The render system owns one and
/// advances it with the frame's scaled time; reach it with `CameraShake::Instance()` or
/// `RenderSystem::Shake()`.
class CameraShake {
public:
    /// Who shakes the camera; shakes of one source renew one another. 0 is no source.
    using Source = uint32_t;

    /// The shake of the current world's render system; nullptr when it has none.
    static CameraShake* Instance();

    /// World units of offset per unit of magnitude, per axis (z is not drawn in 2D).
    Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
    /// Degrees of turn about z per unit of magnitude (x and y are not drawn in 2D).
    Vector3 rotationInfluence{0.0f, 0.0f, 0.5f};

    /// Starts one shake: `magnitude` scales the noise, `roughness` its speed (about three noise
    /// cells per scaled second per unit), fades in and out in scaled seconds.
    void ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);
    /// The same with this shake's own influences.
    void ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds,
                   const Vector3& positionInfluence, const Vector3& rotationInfluence);
    /// A shake of `source` with the default influences. While that source's shake still runs
    /// this renews it: it keeps its path and roughness, takes the larger magnitude, stays at
    /// full strength until this one would have faded in, then fades out over this one's
    /// fade-out; a shake already fading out rises again from where it is.
    void ShakeOnce(Source source, float magnitude, float roughness, float fadeInSeconds,
                   float fadeOutSeconds);
    /// A source no shake has used yet.
    Source NewSource() { return nextSource++; }
    /// Advances every shake by `deltaSeconds` scaled seconds and drops the finished ones.
    void Update(float deltaSeconds);
    /// Removes every shake (scene loads).
    void Clear();

    /// Sum of the shakes' offsets (world units).
    Vector3 PositionOffset() const { return positionOffset; }
    /// Sum of the shakes' turns about z (degrees).
    float RotationOffset() const { return rotationOffset; }
    /// Shakes still running.
    size_t ActiveCount() const { return shakes.size(); }
    /// Sum over the shakes of magnitude x fade (0..1) now: how hard the camera shakes.
    float TotalAmplitude() const;

private:
    struct Shake {
        float magnitude;
        float roughness;
        float fadeIn;
        float fadeOut;
        Vector3 positionInfluence;
        Vector3 rotationInfluence;
        uint32_t seed;
        Source source = 0;
        // Scaled seconds since started.
        float age = 0.0f;
        // Full strength from peakStart to peakEnd (ages); a renewal moves them.
        float peakStart = 0.0f;
        float peakEnd = 0.0f;
        // The lattice values at both ends of the noise cell the shake is in, four channels
        // (x, y, z, turn): a cell lasts several frames, so most frames only blend them.
        int32_t cell = 0;
        bool hasLattice = false;
        float lattice[8] = {};
        float Fade() const;
        bool Done() const { return age >= peakEnd + fadeOut; }
        void Renew(float magnitude, float fadeInSeconds, float fadeOutSeconds);
    };
    void Start(Shake shake);
    // Adds one shake's offsets now to the sums.
    void Accumulate(Shake& shake);
    void Recompute();

    std::vector<Shake> shakes;
    uint32_t nextSeed = 1;
    Source nextSource = 1;
    // The last update advanced no time.
    bool frozen = false;
    Vector3 positionOffset{};
    float rotationOffset = 0.0f;
};

}  // namespace engine
