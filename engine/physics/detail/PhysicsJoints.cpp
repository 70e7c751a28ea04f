#include <algorithm>
#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/physics/detail/Joints.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine::detail {

namespace {

constexpr float Free = -1;  // a limit whose low end lies above its high end leaves the axis free

// The second axis of a joint's frame: the joint's own where it has one, else any perpendicular.
Vector3 SecondaryOf(const Joint& joint) {
    if (auto* configurable = dynamic_cast<const ConfigurableJoint*>(&joint)) return configurable->secondaryAxis;
    if (auto* character = dynamic_cast<const CharacterJoint*>(&joint)) return character->swingAxis;
    return Vector3::Zero();
}

btMatrix3x3 JointBasis(const Transform& own, const Joint& joint) {
    btVector3 x = ToBt(own.TransformDirection(joint.axis));
    if (x.length2() < 1e-12f) x = ToBt(own.TransformDirection(Vector3::Right()));
    x.normalize();
    btVector3 y = ToBt(own.TransformDirection(SecondaryOf(joint)));
    y -= x * x.dot(y);
    if (y.length2() < 1e-12f) {
        btVector3 pick = std::fabs(x.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0);
        y = pick - x * x.dot(pick);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    return {x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()};
}

float Rad(float degrees) { return degrees * Mathf::Deg2Rad; }

void Lock(btGeneric6DofSpring2Constraint& c, int axis) { c.setLimit(axis, 0, 0); }

void Motion(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion motion, float low,
            float high) {
    switch (motion) {
        case ConfigurableJointMotion::Locked:
            Lock(c, axis);
            break;
        case ConfigurableJointMotion::Limited:
            c.setLimit(axis, low, high);
            break;
        case ConfigurableJointMotion::Free:
            c.setLimit(axis, 1, Free);
            break;
    }
}

// The middle angle of the frame's rotation order stays short of a quarter turn.
float Swing(float degrees) { return Rad(std::min(std::fabs(degrees), 89.0f)); }

}  // namespace

void PhysicsWorld::Add(Joint& joint) {
    for (const auto& native : _joints) {
        if (native->joint == &joint) return;
    }
    auto native = std::make_unique<JointNative>();
    native->joint = &joint;
    _joints.push_back(std::move(native));
}

void PhysicsWorld::Remove(Joint& joint) {
    auto found = std::find_if(_joints.begin(), _joints.end(), [&](const auto& n) { return n->joint == &joint; });
    if (found == _joints.end()) return;
    if ((*found)->inWorld) _dynamics->removeConstraint((*found)->constraint.get());
    _joints.erase(found);
}

void PhysicsWorld::DropJointsOf(const Rigidbody& body) {
    for (auto& native : _joints) {
        if (native->own != &body && native->connected != &body) continue;
        if (native->inWorld) _dynamics->removeConstraint(native->constraint.get());
        native->inWorld = false;
        native->constraint.reset();
        native->framesDirty = true;
    }
}

void PhysicsWorld::PrepareJoints(float dt) {
    (void)dt;
    for (auto& jointNative : _joints) {
        JointNative& native = *jointNative;
        Joint& joint = *native.joint;
        Rigidbody* own = joint.GetComponent<Rigidbody>();
        Rigidbody* connected = joint.connectedBody.Get();
        auto nativeOf = [&](Rigidbody* body) -> BodyNative* {
            if (!body || body->_slot < 0) return nullptr;
            return body->_native;
        };
        BodyNative* ownNative = nativeOf(own);
        BodyNative* connectedNative = nativeOf(connected);
        if (!ownNative || (connected && !connectedNative) || connected == own) {
            if (native.inWorld) _dynamics->removeConstraint(native.constraint.get());
            native.inWorld = false;
            continue;
        }
        Vector3 secondary = SecondaryOf(joint);
        bool restart = !native.started || own != native.own || connected != native.connected ||
                       joint.anchor != native.anchor || joint.axis != native.axis ||
                       secondary != native.secondary || joint.connectedAnchor != native.connectedAnchor ||
                       joint.autoConfigureConnectedAnchor != native.autoConfigure ||
                       joint.enableCollision != native.enableCollision;
        const Transform& ownTransform = own->GetTransform();
        const Transform* connectedTransform = connected ? &connected->GetTransform() : nullptr;
        if (restart) {
            Vector3 at = ownTransform.TransformPoint(joint.anchor);
            if (joint.autoConfigureConnectedAnchor)
                joint.connectedAnchor = connectedTransform ? connectedTransform->InverseTransformPoint(at) : at;
            Vector3 connectedAt =
                connectedTransform ? connectedTransform->TransformPoint(joint.connectedAnchor) : joint.connectedAnchor;
            btMatrix3x3 basis = JointBasis(ownTransform, joint);
            native.frameOwn = FrameOf(ownTransform).inverse() * btTransform(basis, ToBt(at));
            btTransform connectedFrame =
                connectedTransform ? FrameOf(*connectedTransform).inverse() : btTransform::getIdentity();
            native.frameConnected = connectedFrame * btTransform(basis, ToBt(connectedAt));
            native.own = own;
            native.connected = connected;
            native.anchor = joint.anchor;
            native.axis = joint.axis;
            native.secondary = secondary;
            native.connectedAnchor = joint.connectedAnchor;
            native.autoConfigure = joint.autoConfigureConnectedAnchor;
            native.enableCollision = joint.enableCollision;
            native.started = true;
            if (native.inWorld) _dynamics->removeConstraint(native.constraint.get());
            native.inWorld = false;
            native.constraint.reset();
        }
        if (auto* spring = dynamic_cast<SpringJoint*>(&joint)) {
            // A force along the line between the anchors once their distance leaves the range.
            btRigidBody& a = *ownNative->rigid;
            btVector3 at = ToBt(ownTransform.TransformPoint(joint.anchor));
            btVector3 to = connectedTransform ? ToBt(connectedTransform->TransformPoint(joint.connectedAnchor))
                                              : ToBt(joint.connectedAnchor);
            btVector3 line = to - at;
            float distance = line.length();
            float excess = distance > spring->maxDistance   ? distance - spring->maxDistance
                           : distance < spring->minDistance ? distance - spring->minDistance
                                                            : 0;
            if (std::fabs(excess) <= spring->tolerance || distance < 1e-6f) continue;
            btVector3 direction = line / distance;
            btVector3 va = a.getVelocityInLocalPoint(at - a.getCenterOfMassPosition());
            btVector3 vb(0, 0, 0);
            btRigidBody* b = connectedNative ? connectedNative->rigid.get() : nullptr;
            if (b) vb = b->getVelocityInLocalPoint(to - b->getCenterOfMassPosition());
            btVector3 force = direction * (spring->spring * excess + spring->damper * (vb - va).dot(direction));
            if (!ownNative->kinematic) {
                a.applyForce(force, at - a.getCenterOfMassPosition());
                a.activate(true);
            }
            if (b && !connectedNative->kinematic) {
                b->applyForce(-force, to - b->getCenterOfMassPosition());
                b->activate(true);
            }
            continue;
        }
        btTransform inOwn = ownNative->principal.inverse() * native.frameOwn;
        btTransform inConnected =
            connectedNative ? connectedNative->principal.inverse() * native.frameConnected : native.frameConnected;
        if (!native.constraint) {
            if (connectedNative) {
                native.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
                    *connectedNative->rigid, *ownNative->rigid, inConnected, inOwn, RO_XYZ);
            } else {
                native.constraint =
                    std::make_unique<btGeneric6DofSpring2Constraint>(*ownNative->rigid, inOwn, RO_XYZ);
            }
            native.framesDirty = true;
        }
        btGeneric6DofSpring2Constraint& c = *native.constraint;
        if (!native.inWorld || native.framesDirty) {
            c.setFrames(inConnected, inOwn);
            // A drift off the joint is taken out almost at once: the slow default takes energy out of
            // every swing (a pendulum would lose a tenth of its swing in a period).
            for (int axis = 0; axis < 6; ++axis) c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
            native.framesDirty = false;
        }
        for (int axis = 0; axis < 6; ++axis) Lock(c, axis);
        if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            c.setLimit(3, hinge->useLimits ? -Rad(hinge->limits.max) : 1,
                       hinge->useLimits ? -Rad(hinge->limits.min) : Free);
            c.setBounce(3, hinge->limits.bounciness);
            c.enableSpring(3, hinge->useSpring);
            if (hinge->useSpring) {
                c.setStiffness(3, hinge->spring.spring);
                c.setDamping(3, hinge->spring.damper);
                c.setEquilibriumPoint(3, -Rad(hinge->spring.targetPosition));
            }
            float target = Rad(hinge->motor.targetVelocity);
            // A free-spinning motor lets a faster turn run on.
            bool overrun = hinge->motor.freeSpin && hinge->_velocity * target > 0 &&
                           std::fabs(Rad(hinge->_velocity)) >= std::fabs(target);
            c.enableMotor(3, hinge->useMotor && !overrun);
            c.setTargetVelocity(3, -target);
            c.setMaxMotorForce(3, hinge->motor.force);
        } else if (auto* character = dynamic_cast<CharacterJoint*>(&joint)) {
            c.setLimit(3, -Rad(character->highTwistLimit.limit), -Rad(character->lowTwistLimit.limit));
            c.setLimit(4, -Swing(character->swing1Limit.limit), Swing(character->swing1Limit.limit));
            c.setLimit(5, -Rad(character->swing2Limit.limit), Rad(character->swing2Limit.limit));
        } else if (auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint)) {
            float reach = configurable->linearLimit.limit;
            Motion(c, 0, configurable->xMotion, -reach, reach);
            Motion(c, 1, configurable->yMotion, -reach, reach);
            Motion(c, 2, configurable->zMotion, -reach, reach);
            Motion(c, 3, configurable->angularXMotion, -Rad(configurable->highAngularXLimit.limit),
                   -Rad(configurable->lowAngularXLimit.limit));
            Motion(c, 4, configurable->angularYMotion, -Swing(configurable->angularYLimit.limit),
                   Swing(configurable->angularYLimit.limit));
            Motion(c, 5, configurable->angularZMotion, -Rad(configurable->angularZLimit.limit),
                   Rad(configurable->angularZLimit.limit));
        }
        if (!native.inWorld) {
            _dynamics->addConstraint(&c, !joint.enableCollision);
            native.inWorld = true;
            ownNative->rigid->activate(true);
            if (connectedNative) connectedNative->rigid->activate(true);
        }
    }
}

void PhysicsWorld::ReadJoints() {
    for (auto& native : _joints) {
        auto* hinge = dynamic_cast<HingeJoint*>(native->joint);
        if (!hinge || !native->constraint || !native->inWorld) continue;
        btGeneric6DofSpring2Constraint& c = *native->constraint;
        c.calculateTransforms();
        hinge->_angle = -c.getAngle(0) * Mathf::Rad2Deg;
        btVector3 axis = c.getCalculatedTransformB().getBasis().getColumn(0);
        btVector3 spin = c.getRigidBodyB().getAngularVelocity() - c.getRigidBodyA().getAngularVelocity();
        hinge->_velocity = spin.dot(axis) * Mathf::Rad2Deg;
    }
}

}  // namespace Zyvo::Engine::detail
