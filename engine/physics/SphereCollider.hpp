#pragma once

#include "engine/physics/Collider.hpp"

namespace Zyvo::Engine {

// A sphere around a local centre; the object's largest scale factor scales its radius.
class SphereCollider : public Collider {
    ZYVO_COMPONENT(SphereCollider, Collider)
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    detail::WorldShape BuildShape(const Matrix4x4& localToWorld) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace Zyvo::Engine
