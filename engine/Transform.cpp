#include "engine/Transform.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/Exceptions.hpp"
#include "engine/SceneObject.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

Transform::~Transform() = default;

namespace {
std::uint64_t poseEpoch = 0;
}

std::uint64_t Transform::PoseEpoch() { return poseEpoch; }

// A transform only turns dirty through here or PoseChanged, so a clean transform whose version is unchanged
// has the same world pose as when the version was read.
void Transform::MarkDirty() {
    if (_dirty) return;  // a dirty transform has only dirty descendants
    _dirty = true;
    ++_poseVersion;
    ++poseEpoch;
    for (Transform* child : _children) child->MarkDirty();
}

void Transform::PoseChanged() {
    _dirty = true;
    ++_poseVersion;
    ++poseEpoch;
    for (Transform* child : _children) child->MarkDirty();
}

void Transform::Recompute() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _localToWorld = _parent->LocalToWorldMatrix() * local;
        _worldRotation = Quaternion::Normalize(_parent->Rotation() * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = Quaternion::Normalize(_localRotation);
    }
    _dirty = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_dirty) Recompute();
    return _localToWorld;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    PoseChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = Quaternion::Normalize(rotation);
    PoseChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    PoseChanged();
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (_dirty) Recompute();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    // Undo the world rotation, then read the scale off the diagonal.
    glm::mat3 m(LocalToWorldMatrix().m);
    glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation().ToGlm())) * m;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - Position();
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * q);
    } else {
        Quaternion world = Rotation();
        SetRotation(q * world);
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

Vector3 Transform::TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return LocalToWorldMatrix().Inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return LocalToWorldMatrix().Inverse().MultiplyVector(v);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    detail::Core::Get().SetParent(*this, parent, worldPositionStays);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= _children.size())
        throw ArgumentOutOfRangeException::For("index", "Transform child out of bounds.");
    return *_children[index];
}

std::size_t Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = GetSceneObject()._scene->roots;
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &GetSceneObject()) - roots.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, std::size_t index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
}
}  // namespace

void Transform::SetSiblingIndex(std::size_t index) {
    if (_parent) {
        MoveTo(_parent->_children, this, index);
    } else {
        MoveTo(GetSceneObject()._scene->roots, &GetSceneObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t cut = path.find('/');
        std::string_view name = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->_children) {
            if (child->GetSceneObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->SetParent(nullptr, true);
}

}  // namespace Zyvo::Engine
