/*
 * Stores a local pose by value and compares it with a transform's current one, so later changes to
 * the transform do not alter the stored pose.
 */
#include "app/collaboration/StoreableTransform.hpp"

#include "engine/Transform.hpp"

namespace Zyvo::Collaboration {

namespace {
// The square of 1e-5, so that squared distances can be compared without a square root. An offset
// of 0.00002 on one axis squares to 4e-10 and fails.
constexpr float SquaredTolerance = 9.99999944e-11f;
}

void StoreableTransform::FromTransform(const Engine::Transform& trans) {
    Set(trans.LocalPosition(), trans.LocalRotation(), trans.LocalScale());
}

void StoreableTransform::Set(Engine::Vector3 pos, Engine::Quaternion rot, Engine::Vector3 sca) {
    Position = pos;
    Rotation = rot;
    Scale = sca;
}

bool StoreableTransform::CompareTransform(const Engine::Transform& trans) const {
    if ((Position - trans.LocalPosition()).SqrMagnitude() >= SquaredTolerance) return false;
    // The default rotation of four zeros gives a dot product of 0, so a pose that was never set
    // matches no transform.
    if (!(Engine::Quaternion::Dot(Rotation, trans.LocalRotation()) > 0.999999f)) return false;
    return (Scale - trans.LocalScale()).SqrMagnitude() < SquaredTolerance;
}

}  // namespace Zyvo::Collaboration
