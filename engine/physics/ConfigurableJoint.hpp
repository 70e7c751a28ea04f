#pragma once

#include "engine/Quaternion.hpp"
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
    SoftJointLimitSpring linearLimitSpring;
    SoftJointLimitSpring angularXLimitSpring;
    SoftJointLimitSpring angularYZLimitSpring;
    // Drives toward targetPosition (metres along the joint's axes) and targetVelocity, and toward
    // targetRotation (of the own side against the connected one, in the joint's axes) and
    // targetAngularVelocity (radians per second): per axis, or with slerpDrive for all three angles.
    JointDrive xDrive, yDrive, zDrive;
    JointDrive angularXDrive, angularYZDrive, slerpDrive;
    RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
    Vector3 targetPosition, targetVelocity, targetAngularVelocity;
    Quaternion targetRotation = Quaternion::Identity();
    // With PositionOnly or PositionAndRotation an anchor drifted farther than projectionDistance is put back
    // within it after each step (the angle is kept as data).
    JointProjectionMode projectionMode = JointProjectionMode::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180;
    // The axes are world directions rather than directions of the own body.
    bool configuredInWorldSpace = false;
    // The joint measures the connected side against the own one: targets and limits turn the other way.
    bool swapBodies = false;
};

}  // namespace Zyvo::Engine
