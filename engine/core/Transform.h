#pragma once

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;

/// Position, rotation and scale of a scene object, local to its parent. World values are derived
/// through the parents (translation, rotation, then a component-wise scale).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// Local position in the parent's space (world units).
    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s);

    /// World position (world units).
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    /// World rotation.
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    /// World position (world units) and rotation at once: one change, not two.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    /// World scale, the product of the local scales up the tree.
    Vector3 LossyScale() const;
    /// The world direction of the local x axis (unit length).
    Vector3 Right() const;
    /// Turns about the object's own z axis by `degrees`.
    void Rotate(float degrees);

    /// Local point -> world point.
    Vector3 TransformPoint(const Vector3& local) const;
    /// World point -> local point.
    Vector3 InverseTransformPoint(const Vector3& world) const;

    /// Grows on every change of this transform or of an ancestor's (used to sync physics bodies).
    uint64_t Version() const;
    /// True for an object at the top of the scene, with no parent.
    bool IsRoot() const { return parent == nullptr; }

private:
    friend class SceneObject;
    friend class World;

    // World values kept between changes: renderers ask for them every frame, and walking the
    // parents each time cost more than drawing.
    struct WorldPose {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    void Touch();
    // Marks this pose and every descendant's stale. A stale pose has only stale descendants, so
    // the walk stops at the first one already marked.
    void Invalidate();
    const WorldPose& Pose() const;

    SceneObject& owner;
    // The parent object's transform, kept by the object as it moves: asked for on every change
    // and every version, it saves a visit to the object.
    const Transform* parent = nullptr;
    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    uint64_t version = 1;
    mutable WorldPose pose;
    mutable bool poseStale = true;
};

}  // namespace engine
