#pragma once

#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

// Each of the three linear and three angular degrees of freedom (about `axis`, `secondaryAxis` and the third
// axis) locked, limited or free.
// Linear limits are in metres, angular ones in degrees.
class ConfigurableJoint : public Joint {
    ZYVO_COMPONENT(ConfigurableJoint, Joint)
  public:
    ConfigurableJoint() = default;
    ConfigurableJoint(const ConfigurableJoint&) = default;

    Vector3 secondaryAxis = Vector3::Up();
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;
    SoftJointLimit lowAngularXLimit;
    SoftJointLimit highAngularXLimit;
    SoftJointLimit angularYLimit;
    SoftJointLimit angularZLimit;
};

}  // namespace Zyvo::Engine
