#pragma once

#include "engine/physics/Collider.hpp"

namespace Zyvo::Engine {

// A cylinder with rounded ends along one local axis (`Direction` 0 = X, 1 = Y, 2 = Z); `Height` is the
// full length, ends included. Scale along the axis scales the height, the larger of the other two the radius.
class CapsuleCollider : public Collider {
    ZYVO_COMPONENT(CapsuleCollider, Collider)
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    // Throws ArgumentOutOfRangeException outside 0..2.
    void SetDirection(int direction);

protected:
    detail::WorldShape BuildShape(const Matrix4x4& localToWorld) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace Zyvo::Engine
