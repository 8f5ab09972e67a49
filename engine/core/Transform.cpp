/*
 * Holds each transform's pose relative to its parent and caches the world pose derived from it.
 * The setters here end in Touch, which raises the version and marks cached poses stale down the
 * subtree; Pose rebuilds a stale one at the next read. Points cross between spaces by walking the
 * parent chain over local values, without using the cache.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Transform::Touch() {
    ++version;
    Invalidate();
}

void Transform::Invalidate() {
    // Several changes in a row walk the subtree only once, until a pose is read again.
    if (poseStale)
        return;
    poseStale = true;
    for (SceneObject* child : owner.Children())
        child->transform.Invalidate();
}

const Transform::WorldPose& Transform::Pose() const {
    if (!poseStale)
        return pose;
    // Recomputing a pose refreshes its ancestors first, so a fresh pose always has fresh
    // ancestors and the next change above reaches it through Invalidate.
    if (parent != nullptr) {
        const WorldPose& above = parent->Pose();
        pose.position = parent->TransformPoint(localPosition);
        pose.rotation = above.rotation * localRotation;
        // Scales multiply axis by axis whatever the rotation: under a parent scaled (2, 1, 1), a
        // child of scale 1 reports an x scale of 2 even when turned by 90 degrees.
        pose.scale = Vector3::Scale(above.scale, localScale);
    } else {
        pose = {localPosition, localRotation, localScale};
    }
    poseStale = false;
    return pose;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation = q;
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale = s;
    Touch();
}

Vector3 Transform::Position() const {
    return Pose().position;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (parent != nullptr) {
        localPosition = parent->InverseTransformPoint(p);
        // World rotation is parent times local, so the parent's inverse goes on the left; swapping
        // the factors gives a different turn in general.
        localRotation = parent->Rotation().Inverse() * q;
    } else {
        localPosition = p;
        localRotation = q;
    }
    Touch();
}

Quaternion Transform::Rotation() const {
    return Pose().rotation;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * q : q);
}

Vector3 Transform::LossyScale() const {
    return Pose().scale;
}

Vector3 Transform::Right() const {
    return Rotation().Rotate(Vector3{1.0f, 0.0f, 0.0f});
}

void Transform::Rotate(float degrees) {
    // Multiplying on the right turns the object about its own z axis.
    SetLocalRotation(localRotation * Quaternion::AboutZ(degrees));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // The order is scale, rotate, translate: with scale 2, a 90 degree turn about z and position
    // (1, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (1, 2, 0).
    const Vector3 own = localRotation.Rotate(Vector3::Scale(localScale, local)) + localPosition;
    return parent != nullptr ? parent->TransformPoint(own) : own;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse, starting at the root and ending with this transform's own
    // scale.
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation.Inverse().Rotate(inParent - localPosition);
    // An axis scaled to 0 has flattened every coordinate to one value, so the original cannot be
    // recovered and 0 is returned.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
            safeDiv(unrotated.z, localScale.z)};
}

uint64_t Transform::Version() const {
    // The sum grows whenever this transform or any ancestor changes, since each only grows.
    return parent != nullptr ? version + parent->Version() : version;
}

}  // namespace engine
