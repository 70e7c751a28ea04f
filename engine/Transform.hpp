#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Matrix4x4.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

enum class Space { World, Self };

// Position, rotation and scale of a scene object and its place in the hierarchy. Every scene object has
// exactly one, at component index 0. Copying a transform copies its local pose only.
class Transform : public Component {
    ZYVO_COMPONENT(Transform, Component)
public:
    Transform() = default;
    ~Transform() override;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale, exact only without skew (non-uniform scale under rotation).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    // Turns the object so that its forward axis points along `direction`.
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction, Vector3::Up())); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction)); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction)); }

    // Turns the forward axis toward the point, the up axis toward `worldUp`.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);

    // Local to world and back: points take position, rotation and scale; directions only rotation; vectors
    // rotation and scale.
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Moves on whenever this transform's world pose may have changed (its own local pose, a parent's, or its
    // parent), so that caches of world poses can tell whether to refresh.
    std::uint32_t PoseVersion() const { return _poseVersion; }
    // Moves on with every pose change of any transform.
    static std::uint64_t PoseEpoch();

    Transform* Parent() const { return _parent; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose. Null makes the
    // object a root of its scene. Throws InvalidOperationException for a parent inside this subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    std::size_t ChildCount() const { return _children.size(); }
    // Throws ArgumentOutOfRangeException for a bad index.
    Transform& GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    // A descendant by its path of names below this transform ("Arm/Hand"); null when there is none.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

protected:
    // A rect transform moves its children when its own rectangle changes.
    virtual void OnParentChanged() {}

private:
    friend class detail::Core;
    friend class RectTransform;

    void MarkDirty();
    void PoseChanged();
    void Recompute() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    // The hierarchy (Instantiate links a copy's) and the cached world pose; a copy starts unlinked.
    NotCopied<Transform*> _parent;
    NotCopied<std::vector<Transform*>> _children;
    mutable NotCopied<Matrix4x4> _localToWorld;
    mutable NotCopied<Quaternion> _worldRotation;
    mutable NotCopied<bool, true> _dirty;
    NotCopied<std::uint32_t> _poseVersion;
};

}  // namespace Zyvo::Engine
