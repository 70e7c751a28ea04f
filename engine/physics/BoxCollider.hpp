#pragma once

#include "engine/physics/Collider.hpp"

namespace Zyvo::Engine {

// A box in the object's local space: its centre and its size along the local axes.
class BoxCollider : public Collider {
    ZYVO_COMPONENT(BoxCollider, Collider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

protected:
    detail::WorldShape BuildShape(const Matrix4x4& localToWorld) const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

}  // namespace Zyvo::Engine
