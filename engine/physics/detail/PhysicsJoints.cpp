/*
 * Keeps Bullet constraints in step with the scene's joints, through the list of native records in
 * _joints. PrepareJoints checks each joint, rebuilds its frames when its setup changed, writes its
 * settings and adds it to the world; spring joints get plain forces instead of a constraint.
 * HoldJointVelocities, ProjectJoints and ReadJoints work only on joints that PrepareJoints has put
 * into the world. ReadJoints feeds the hinge speed back, which the next PrepareJoints uses for
 * free-spinning motors. Bullet keeps raw pointers to constraints and constraints refer to bodies,
 * so a constraint leaves the world before it or its body goes away.
 */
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
    if (auto* configurable = dynamic_cast<const ConfigurableJoint*>(&joint))
        return configurable->secondaryAxis;
    if (auto* character = dynamic_cast<const CharacterJoint*>(&joint)) return character->swingAxis;
    // A zero vector makes JointBasis choose a perpendicular by itself.
    return Vector3::Zero();
}

// Builds a right-handed set of unit axes in world space, with the joint's axis as X. An axis of no
// length falls back to the right direction.
btMatrix3x3 JointBasis(const Transform& own, const Joint& joint) {
    auto* configurable = dynamic_cast<const ConfigurableJoint*>(&joint);
    bool world = configurable && configurable->configuredInWorldSpace;
    auto direction = [&](Vector3 d) { return ToBt(world ? d : own.TransformDirection(d)); };
    btVector3 x = direction(joint.axis);
    if (x.length2() < 1e-12f) x = direction(Vector3::Right());
    x.normalize();
    btVector3 y = direction(SecondaryOf(joint));
    // Takes out the part of the second axis that lies along X, so the two need not be given at
    // right angles: X (1, 0, 0) with (1, 1, 0) leaves (0, 1, 0).
    y -= x * x.dot(y);
    if (y.length2() < 1e-12f) {
        // The second axis was zero or parallel to X. World up replaces it unless X is within about
        // 26 degrees of vertical, where up would itself be nearly parallel.
        btVector3 pick = std::fabs(x.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0);
        y = pick - x * x.dot(pick);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    return {x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()};
}

// Settings come from scenes and saved states: a value that is not finite never reaches the solver.
float Finite(float value, float fallback = 0) { return std::isfinite(value) ? value : fallback; }
float Rad(float degrees) { return Finite(degrees) * Mathf::Deg2Rad; }

// Equal ends leave no play. HoldJointVelocities recognises a locked axis by that equality.
void Lock(btGeneric6DofSpring2Constraint& c, int axis) { c.setLimit(axis, 0, 0); }

// Axes 0 to 2 are translations and 3 to 5 rotations, in metres-like scene units and radians. The
// range matters only for a limited axis.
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

// A drift off a hard limit is taken out almost at once: the slow default takes energy out of every swing (a
// pendulum would lose a tenth of its swing in a period). A limit spring makes the limit soft instead.
void Stiffness(btGeneric6DofSpring2Constraint& c, int axis, const SoftJointLimitSpring& spring, float dt) {
    if (Finite(spring.spring) > 0 && std::isfinite(spring.damper) && dt > 0) {
        // Turns spring and damper into Bullet's error reduction and softness for this step length:
        // spring 100, damper 1 and dt 0.02 give k = 2, a denominator of 3, a reduction of 0.667
        // and a softness of 0.333. The spring is above zero here, so the denominator is too.
        float k = spring.spring * dt, denominator = k + std::max(spring.damper, 0.0f);
        c.setParam(BT_CONSTRAINT_STOP_ERP, k / denominator, axis);
        c.setParam(BT_CONSTRAINT_STOP_CFM, 1 / denominator, axis);
    } else {
        // Four fifths of the error is corrected per step, with no softness. The zero softness is
        // also what lets HoldJointVelocities treat the axis as hard.
        c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
        c.setParam(BT_CONSTRAINT_STOP_CFM, 0, axis);
    }
}

// A drive as the constraint's spring toward the target and its motor toward the target speed.
void Drive(btGeneric6DofSpring2Constraint& c, int axis, const JointDrive& drive, float target, float speed) {
    bool on = (drive.positionSpring > 0 || drive.positionDamper > 0) && std::isfinite(drive.positionSpring) &&
              std::isfinite(drive.positionDamper) && !std::isnan(drive.maximumForce) &&
              std::isfinite(target) && std::isfinite(speed);
    // Set in both directions on each call, because the constraint outlives the step and would
    // otherwise keep a spring that has since been switched off.
    c.enableSpring(axis, on && drive.positionSpring > 0);
    if (on && drive.positionSpring > 0) {
        c.setStiffness(axis, drive.positionSpring);
        c.setDamping(axis, drive.positionDamper);
        c.setEquilibriumPoint(axis, target);
    }
    bool moving = on && speed != 0;
    c.enableMotor(axis, moving);
    if (moving) {
        c.setTargetVelocity(axis, speed);
        // An infinite force limit passes the checks above and means no limit; the solver gets a
        // large finite number for it.
        c.setMaxMotorForce(axis, std::min(drive.maximumForce, 1e30f));
    }
}

}  // namespace

// Adding a joint twice has no effect. Only the record is made here; the constraint waits for
// PrepareJoints, which knows whether the bodies are ready.
void PhysicsWorld::Add(Joint& joint) {
    for (const auto& native : _joints) {
        if (native->joint == &joint) return;
    }
    auto native = std::make_unique<JointNative>();
    native->joint = &joint;
    _joints.push_back(std::move(native));
}

void PhysicsWorld::Remove(Joint& joint) {
    auto found =
        std::find_if(_joints.begin(), _joints.end(), [&](const auto& n) { return n->joint == &joint; });
    if (found == _joints.end()) return;
    // Erasing the record destroys the constraint, so Bullet has to let go of it first.
    if ((*found)->inWorld) _dynamics->removeConstraint((*found)->constraint.get());
    _joints.erase(found);
}

// Must run while the Bullet body still exists, as the constraint refers to it. The record keeps
// its frames and its started flag, so the next PrepareJoints builds a new constraint with the same
// resting pose.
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
    for (auto& jointNative : _joints) {
        JointNative& native = *jointNative;
        Joint& joint = *native.joint;
        Rigidbody* own = joint.GetComponent<Rigidbody>();
        Rigidbody* connected = joint.connectedBody.Get();
        auto nativeOf = [&](Rigidbody* body) -> BodyNative* {
            // A body with a negative slot counts as having no native body.
            if (!body || body->_slot < 0) return nullptr;
            return body->_native;
        };
        BodyNative* ownNative = nativeOf(own);
        BodyNative* connectedNative = nativeOf(connected);
        // A null connected body is valid and means the world; one that is set but has no native
        // body is not. The joint only leaves the world here, keeping its frames, so it comes back
        // with its old resting pose.
        if (!ownNative || (connected && !connectedNative) || connected == own) {
            if (native.inWorld) _dynamics->removeConstraint(native.constraint.get());
            native.inWorld = false;
            continue;
        }
        Vector3 secondary = SecondaryOf(joint);
        auto finite = [](Vector3 v) {
            return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        };
        // Checked before the comparison below, because a NaN never equals itself: it would restart
        // the joint on each call and spread into its frames.
        if (!finite(joint.anchor) || !finite(joint.axis) || !finite(joint.connectedAnchor) ||
            !finite(secondary)) {
            if (native.inWorld) _dynamics->removeConstraint(native.constraint.get());
            native.inWorld = false;
            continue;
        }
        // Only what shapes the frames, the pair of bodies or the collision flag restarts a joint.
        // Limits, springs and motors are written anew on each call and need no restart, and bodies
        // that merely move do not cause one either.
        bool restart = !native.started || own != native.own || connected != native.connected ||
                       joint.anchor != native.anchor || joint.axis != native.axis ||
                       secondary != native.secondary || joint.connectedAnchor != native.connectedAnchor ||
                       joint.autoConfigureConnectedAnchor != native.autoConfigure ||
                       joint.enableCollision != native.enableCollision;
        const Transform& ownTransform = own->GetTransform();
        const Transform* connectedTransform = connected ? &connected->GetTransform() : nullptr;
        if (restart) {
            Vector3 at = ownTransform.TransformPoint(joint.anchor);
            // The connected anchor is overwritten so that it coincides with the own anchor now, in
            // the connected body's local space or in the world's.
            if (joint.autoConfigureConnectedAnchor)
                joint.connectedAnchor =
                    connectedTransform ? connectedTransform->InverseTransformPoint(at) : at;
            Vector3 connectedAt = connectedTransform
                                      ? connectedTransform->TransformPoint(joint.connectedAnchor)
                                      : joint.connectedAnchor;
            // Both frames get the same world basis, so the pose at this moment is the joint's zero
            // angle.
            btMatrix3x3 basis = JointBasis(ownTransform, joint);
            // TransformPoint has already applied the scale to the anchor, and FrameOf leaves scale
            // out, so the stored frame holds true distances.
            native.frameOwn = FrameOf(ownTransform).inverse() * btTransform(basis, ToBt(at));
            btTransform connectedFrame =
                connectedTransform ? FrameOf(*connectedTransform).inverse() : btTransform::getIdentity();
            native.frameConnected = connectedFrame * btTransform(basis, ToBt(connectedAt));
            native.own = own;
            native.connected = connected;
            native.anchor = joint.anchor;
            native.axis = joint.axis;
            native.secondary = secondary;
            // Stored after the automatic anchor was written, so that the joint's own change is not
            // taken for a new setting on the next call.
            native.connectedAnchor = joint.connectedAnchor;
            native.autoConfigure = joint.autoConfigureConnectedAnchor;
            native.enableCollision = joint.enableCollision;
            native.started = true;
            // The old constraint may refer to other bodies, so it is destroyed here and built
            // again below.
            if (native.inWorld) _dynamics->removeConstraint(native.constraint.get());
            native.inWorld = false;
            native.constraint.reset();
        }
        if (auto* spring = dynamic_cast<SpringJoint*>(&joint)) {
            // A force along the line between the anchors once their distance leaves the range.
            btRigidBody& a = *ownNative->rigid;
            btVector3 at = ToBt(ownTransform.TransformPoint(joint.anchor));
            btVector3 to = connectedTransform
                               ? ToBt(connectedTransform->TransformPoint(joint.connectedAnchor))
                               : ToBt(joint.connectedAnchor);
            btVector3 line = to - at;
            float distance = line.length();
            // Positive when too far, negative when too near: with a range of 1 to 2, a distance of
            // 2.5 gives 0.5 and one of 0.7 gives -0.3. Within the range it is 0.
            float excess = distance > spring->maxDistance   ? distance - spring->maxDistance
                           : distance < spring->minDistance ? distance - spring->minDistance
                                                            : 0;
            // Anchors that practically coincide have no line to push along, and the division below
            // would fail.
            if (std::fabs(excess) <= spring->tolerance || distance < 1e-6f) continue;
            btVector3 direction = line / distance;
            // The speed of the anchor point itself, spin included, which is why the offset from
            // the centre of mass is passed.
            btVector3 va = a.getVelocityInLocalPoint(at - a.getCenterOfMassPosition());
            btVector3 vb(0, 0, 0);
            btRigidBody* b = connectedNative ? connectedNative->rigid.get() : nullptr;
            if (b) vb = b->getVelocityInLocalPoint(to - b->getCenterOfMassPosition());
            // The damper works on how fast the anchors part: spring 10, excess 0.5, damper 0.2 and
            // a parting speed of 1 give 5 + 0.2 = 5.2 toward the other anchor.
            btVector3 force =
                direction * (spring->spring * excess + spring->damper * (vb - va).dot(direction));
            if (!std::isfinite(force.x()) || !std::isfinite(force.y()) || !std::isfinite(force.z())) continue;
            if (!ownNative->kinematic) {
                a.applyForce(force, at - a.getCenterOfMassPosition());
                // A sleeping body would ignore the force, so it is woken.
                a.activate(true);
            }
            // The other side gets the opposite force at its own anchor. A kinematic body takes
            // none, though its motion still counts in the damping.
            if (b && !connectedNative->kinematic) {
                b->applyForce(-force, to - b->getCenterOfMassPosition());
                b->activate(true);
            }
            continue;
        }
        // The stored frames are relative to the objects, while Bullet wants them relative to its
        // own body frames. Converting on each call picks up a principal frame that changed when a
        // body was rebuilt.
        btTransform inOwn = ownNative->principal.inverse() * native.frameOwn;
        btTransform inConnected = connectedNative
                                      ? connectedNative->principal.inverse() * native.frameConnected
                                      : native.frameConnected;
        // The connected side, or Bullet's fixed body for the world, is side A and the own body is
        // side B. The sign changes below and in ReadJoints rest on this order.
        if (!native.constraint) {
            if (connectedNative) {
                native.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
                    *connectedNative->rigid, *ownNative->rigid, inConnected, inOwn, RO_XYZ);
            } else {
                native.constraint =
                    std::make_unique<btGeneric6DofSpring2Constraint>(*ownNative->rigid, inOwn, RO_XYZ);
            }
            // The form with a single body derives the world-side frame from the body's present
            // pose, so the stored frames have to be written over it.
            native.framesDirty = true;
        }
        btGeneric6DofSpring2Constraint& c = *native.constraint;
        if (!native.inWorld || native.framesDirty) {
            c.setFrames(inConnected, inOwn);
            native.framesDirty = false;
        }
        // All six axes start out locked and hard, and the branches below only open what their
        // joint allows. A fixed joint matches none of them and stays fully locked.
        for (int axis = 0; axis < 6; ++axis) {
            Lock(c, axis);
            Stiffness(c, axis, {}, dt);
        }
        if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            // Negating a range also swaps its ends: limits of -30 to 90 degrees become -90 to 30.
            // Without limits the low end 1 lies above the high end -1, which frees the axis.
            c.setLimit(3, hinge->useLimits ? -Rad(hinge->limits.max) : 1,
                       hinge->useLimits ? -Rad(hinge->limits.min) : Free);
            c.setBounce(3, Finite(hinge->limits.bounciness));
            c.enableSpring(3, hinge->useSpring);
            if (hinge->useSpring) {
                c.setStiffness(3, Finite(hinge->spring.spring));
                c.setDamping(3, Finite(hinge->spring.damper));
                c.setEquilibriumPoint(3, -Rad(hinge->spring.targetPosition));
            }
            float target = Rad(hinge->motor.targetVelocity);
            // A free-spinning motor lets a faster turn run on.
            bool overrun = hinge->motor.freeSpin && hinge->_velocity * target > 0 &&
                           std::fabs(Rad(hinge->_velocity)) >= std::fabs(target);
            // The motor rests while the hinge already turns the same way at least as fast: with a
            // target of 90 degrees per second, a speed of 120 switches it off and one of -120 does
            // not. The speed is the one ReadJoints stored last.
            c.enableMotor(3, hinge->useMotor && !overrun);
            c.setTargetVelocity(3, -target);
            c.setMaxMotorForce(3, Finite(hinge->motor.force));
        } else if (auto* character = dynamic_cast<CharacterJoint*>(&joint)) {
            // The twist range is mirrored as for the hinge: -20 to 70 becomes -70 to 20. The two
            // swing ranges are symmetric, so they need no change of sign.
            c.setLimit(3, -Rad(character->highTwistLimit.limit), -Rad(character->lowTwistLimit.limit));
            c.setLimit(4, -Swing(character->swing1Limit.limit), Swing(character->swing1Limit.limit));
            c.setLimit(5, -Rad(character->swing2Limit.limit), Rad(character->swing2Limit.limit));
            // Replaces the hard setting from the loop above where a limit spring is given; a
            // spring of zero leaves the limit hard.
            Stiffness(c, 3, character->twistLimitSpring, dt);
            Stiffness(c, 4, character->swingLimitSpring, dt);
            Stiffness(c, 5, character->swingLimitSpring, dt);
        } else if (auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint)) {
            // Bullet measures the connected side against the own one; swapped, it measures as the joint does.
            float linear = configurable->swapBodies ? -1.0f : 1.0f;
            float angular = configurable->swapBodies ? 1.0f : -1.0f;
            float reach = Finite(configurable->linearLimit.limit);
            // One limit serves all three directions, each reaching equally far to both sides of
            // the anchor.
            Motion(c, 0, configurable->xMotion, -reach, reach);
            Motion(c, 1, configurable->yMotion, -reach, reach);
            Motion(c, 2, configurable->zMotion, -reach, reach);
            float low = Rad(configurable->lowAngularXLimit.limit),
                  high = Rad(configurable->highAngularXLimit.limit);
            // The only angular range here that need not be symmetric, so the only one that depends
            // on the direction of measuring: -20 to 70 becomes -70 to 20, or stays as it is with
            // swapped bodies.
            Motion(c, 3, configurable->angularXMotion, angular < 0 ? -high : low, angular < 0 ? -low : high);
            Motion(c, 4, configurable->angularYMotion, -Swing(configurable->angularYLimit.limit),
                   Swing(configurable->angularYLimit.limit));
            Motion(c, 5, configurable->angularZMotion, -Rad(configurable->angularZLimit.limit),
                   Rad(configurable->angularZLimit.limit));
            for (int axis = 0; axis < 3; ++axis) Stiffness(c, axis, configurable->linearLimitSpring, dt);
            Stiffness(c, 3, configurable->angularXLimitSpring, dt);
            Stiffness(c, 4, configurable->angularYZLimitSpring, dt);
            Stiffness(c, 5, configurable->angularYZLimitSpring, dt);
            const JointDrive* linearDrives[3] = {&configurable->xDrive, &configurable->yDrive,
                                                 &configurable->zDrive};
            for (int axis = 0; axis < 3; ++axis) {
                // Target position and target speed carry the same sign, so that spring and motor
                // push the same way.
                Drive(c, axis, *linearDrives[axis], linear * configurable->targetPosition[axis],
                      linear * configurable->targetVelocity[axis]);
            }
            // The target rotation as turns about the joint's three axes (exact for a turn about one of them).
            float angle = 0;
            Vector3 about;
            configurable->targetRotation.ToAngleAxis(angle, about);
            // Takes the shorter way round: 270 degrees becomes -90.
            if (angle > 180) angle -= 360;
            // No turn has no dependable axis, so it gives zero targets. A quarter turn about Y
            // gives (0, 1.571, 0).
            Vector3 turns =
                angle != 0 && std::isfinite(about.x) ? about.Normalized() * Rad(angle) : Vector3::Zero();
            bool slerp = configurable->rotationDriveMode == RotationDriveMode::Slerp;
            for (int axis = 0; axis < 3; ++axis) {
                // In slerp mode one drive serves all three axes; otherwise X has its own, and Y
                // and Z share one.
                const JointDrive& drive =
                    slerp ? configurable->slerpDrive
                          : (axis == 0 ? configurable->angularXDrive : configurable->angularYZDrive);
                Drive(c, 3 + axis, drive, angular * turns[axis],
                      angular * configurable->targetAngularVelocity[axis]);
            }
        }
        if (!native.inWorld) {
            // Added last, once frames and settings are complete. Bullet takes the collision flag
            // only at this moment, which is why a change of enableCollision restarts the joint
            // above.
            _dynamics->addConstraint(&c, !joint.enableCollision);
            native.inWorld = true;
            // Sleeping bodies would not respond to a joint that has just appeared.
            ownNative->rigid->activate(true);
            if (connectedNative) connectedNative->rigid->activate(true);
        }
    }
}

// The velocities the bodies start the step with, made to keep each joint's locked axes exactly (the
// smallest change in the bodies' kinetic-energy measure), and a body held to a still side kept within its
// spin cap as a whole. Bullet's iterations then start from a motion the joints allow: from a pull far beyond
// what a joint allows (a hand dragging a lever's origin) they converge slowly on a thin body, whose locked
// axes would drift and twist.
void PhysicsWorld::HoldJointVelocities() {
    // Joints are solved one after another, each from the velocities the previous ones left. With
    // several joints on one body, a later one can therefore disturb an earlier one, and Bullet's
    // iterations settle the rest.
    for (auto& jointNative : _joints) {
        JointNative& native = *jointNative;
        if (!native.inWorld || !native.constraint) continue;
        btGeneric6DofSpring2Constraint& c = *native.constraint;
        btRigidBody& a = c.getRigidBodyA();
        btRigidBody& b = c.getRigidBodyB();
        // An inverse mass of zero marks a body the solver cannot move. If no movable side is awake
        // the joint is left alone, so resting bodies keep their state.
        bool awake = (a.getInvMass() != 0 && a.isActive()) || (b.getInvMass() != 0 && b.isActive());
        if (!awake) continue;
        // Refreshes the world frames and axes from the bodies' present poses; everything read from
        // the constraint below depends on it.
        c.calculateTransforms();
        const btTransform& frameA = c.getCalculatedTransformA();
        // Each side's anchor point on its own body.
        btVector3 armA = frameA.getOrigin() - a.getCenterOfMassPosition();
        btVector3 armB = c.getCalculatedTransformB().getOrigin() - b.getCenterOfMassPosition();
        // Rows acting on (vA, wA, vB, wB): the relative velocity along each locked axis.
        struct Row {
            btVector3 va, wa, vb, wb;
        };
        Row rows[6];
        int count = 0;
        btTranslationalLimitMotor2& linear = *c.getTranslationalLimitMotor();
        for (int i = 0; i < 3; ++i) {
            // Only hard locked axes get a row. One with a range, softness, spring or motor is
            // meant to move and is left to the solver.
            if (linear.m_lowerLimit[i] != linear.m_upperLimit[i] || linear.m_stopCFM[i] != 0 ||
                linear.m_enableSpring[i] || linear.m_enableMotor[i])
                continue;
            btVector3 n = frameA.getBasis().getColumn(i);
            // The row yields the speed of B's anchor minus that of A's along n. The arms enter by
            // a cross product because n dot (w x r) equals w dot (r x n).
            rows[count++] = {-n, -armA.cross(n), n, armB.cross(n)};
        }
        for (int i = 0; i < 3; ++i) {
            const btRotationalLimitMotor2& angular = *c.getRotationalLimitMotor(i);
            if (angular.m_loLimit != angular.m_hiLimit || angular.m_stopCFM != 0 || angular.m_enableSpring ||
                angular.m_enableMotor)
                continue;
            btVector3 axis = c.getAxis(i);
            // An axis of no length cannot be normalised and would hold nothing.
            if (axis.length2() < 1e-12f) continue;
            axis.normalize();
            rows[count++] = {btVector3(0, 0, 0), -axis, btVector3(0, 0, 0), axis};
        }
        if (count == 0) continue;
        // What a unit impulse along v does to the body's velocity. An immovable body gives zero,
        // so the whole correction falls to the other side.
        auto linearOf = [](const btRigidBody& body, const btVector3& v) {
            return v * body.getInvMass() * body.getLinearFactor();
        };
        // The angular factor is applied before and after the inertia, which keeps the matrix
        // symmetric and blocked axes free of any change.
        auto angularOf = [](const btRigidBody& body, const btVector3& w) {
            return (body.getInvInertiaTensorWorld() * (w * body.getAngularFactor())) *
                   body.getAngularFactor();
        };
        // M^-1 J^T per row, then K = J M^-1 J^T and the rows' relative velocities.
        Row moved[6];
        // The seventh column holds the right-hand side, so that row operations carry it along.
        double k[6][7];
        btVector3 va = a.getLinearVelocity(), wa = a.getAngularVelocity();
        btVector3 vb = b.getLinearVelocity(), wb = b.getAngularVelocity();
        for (int i = 0; i < count; ++i) {
            moved[i] = {linearOf(a, rows[i].va), angularOf(a, rows[i].wa), linearOf(b, rows[i].vb),
                        angularOf(b, rows[i].wb)};
        }
        double trace = 0;
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                k[i][j] = rows[i].va.dot(moved[j].va) + rows[i].wa.dot(moved[j].wa) +
                          rows[i].vb.dot(moved[j].vb) + rows[i].wb.dot(moved[j].wb);
            }
            k[i][count] = rows[i].va.dot(va) + rows[i].wa.dot(wa) + rows[i].vb.dot(vb) + rows[i].wb.dot(wb);
            trace += k[i][i];
        }
        // A zero trace means that neither body can move along the locked axes. The negated
        // comparison also catches a NaN.
        if (!(trace > 0) || !std::isfinite(trace)) continue;
        // A tiny share on the diagonal keeps the system solvable when rows depend on each other,
        // at the price of a negligible error.
        for (int i = 0; i < count; ++i) k[i][i] += 1e-9 * trace;
        // Gaussian elimination with partial pivoting.
        bool solved = true;
        for (int col = 0; col < count && solved; ++col) {
            int pivot = col;
            for (int r = col + 1; r < count; ++r) {
                if (std::fabs(k[r][col]) > std::fabs(k[pivot][col])) pivot = r;
            }
            // The threshold follows the trace, so it works alike for light and heavy bodies.
            if (std::fabs(k[pivot][col]) < 1e-12 * trace) {
                solved = false;
                break;
            }
            if (pivot != col) std::swap(k[pivot], k[col]);
            // Clears the column above as well as below the pivot, so each row ends with a single
            // unknown and no back substitution is needed.
            for (int r = 0; r < count; ++r) {
                if (r == col) continue;
                double f = k[r][col] / k[col][col];
                for (int j = col; j <= count; ++j) k[r][j] -= f * k[col][j];
            }
        }
        if (!solved) continue;
        for (int i = 0; i < count; ++i) {
            // Two free bodies of mass 1, A at rest and B moving at 2 along a locked axis through
            // both centres: the diagonal is 2, the right-hand side 2 and lambda 1, so both end at
            // a speed of 1.
            auto lambda = static_cast<btScalar>(k[i][count] / k[i][i]);
            if (!std::isfinite(lambda)) {
                solved = false;
                break;
            }
            va -= moved[i].va * lambda;
            wa -= moved[i].wa * lambda;
            vb -= moved[i].vb * lambda;
            wb -= moved[i].wb * lambda;
        }
        // The corrections went into local copies, so a failed solve leaves both bodies as they
        // were.
        if (!solved) continue;
        // Held to a side that stays still, the body slows as a whole to its cap: its joint still holds.
        auto still = [](const btRigidBody& body) {
            // A kinematic body that is moving does not count as still, although its inverse mass
            // is zero.
            return body.getInvMass() == 0 && body.getLinearVelocity().length2() == 0 &&
                   body.getAngularVelocity().length2() == 0;
        };
        // Linear and angular velocity shrink by the same factor, so an anchor point at rest stays
        // at rest: a limit of 7 at a rate of 14 halves both. Capping the spin alone would tear the
        // body off its anchor.
        auto cap = [](const btRigidBody& body, btVector3& v, btVector3& w) {
            auto* owner = static_cast<const Owner*>(body.getUserPointer());
            if (!owner || !owner->body) return;
            float limit = owner->body->MaxAngularVelocity(), rate = w.length();
            if (!(rate > limit)) return;
            v *= limit / rate;
            w *= limit / rate;
        };
        if (b.getInvMass() != 0) {
            // Only against a still side does a scaled motion still satisfy the joint; against a
            // moving one it would lag behind.
            if (still(a)) cap(b, vb, wb);
            b.setLinearVelocity(vb);
            b.setAngularVelocity(wb);
        }
        if (a.getInvMass() != 0) {
            if (still(b)) cap(a, va, wa);
            a.setLinearVelocity(va);
            a.setAngularVelocity(wa);
        }
    }
}

// A joint that projects puts a side that drifted too far from its anchor back within the distance.
void PhysicsWorld::ProjectJoints() {
    // Works on the scene transforms and only shifts them: rotations and velocities stay as they
    // are. Joints without projection are skipped.
    for (auto& native : _joints) {
        Joint& joint = *native->joint;
        float reach = 0;
        if (auto* character = dynamic_cast<CharacterJoint*>(&joint);
            character && character->enableProjection) {
            reach = character->projectionDistance;
        } else if (auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint);
                   configurable && configurable->projectionMode != JointProjectionMode::None) {
            reach = configurable->projectionDistance;
        } else {
            continue;
        }
        // The body pointers kept in the record are followed only while the joint is in the world,
        // a flag that DropJointsOf clears.
        if (!native->inWorld || !std::isfinite(reach)) continue;
        Rigidbody* own = const_cast<Rigidbody*>(native->own);
        Rigidbody* connected = const_cast<Rigidbody*>(native->connected);
        Vector3 at = own->GetTransform().TransformPoint(joint.anchor);
        Vector3 to = connected ? connected->GetTransform().TransformPoint(joint.connectedAnchor)
                               : joint.connectedAnchor;
        float distance = Vector3::Distance(at, to);
        if (distance <= std::max(reach, 0.0f)) continue;
        // Goes back just far enough to leave the allowed distance: 0.5 apart with a reach of 0.1
        // moves by 0.8 of the gap, that is 0.4. A negative reach counts as zero, and the distance
        // is above zero here, so the division holds.
        Vector3 back = (to - at) * (1 - std::max(reach, 0.0f) / distance);
        // The own body takes the whole shift. The connected one moves, the opposite way, only if
        // the own body is kinematic, and two kinematic bodies stay put.
        if (!own->IsKinematic()) {
            own->GetTransform().SetPosition(own->GetTransform().Position() + back);
        } else if (connected && !connected->IsKinematic()) {
            connected->GetTransform().SetPosition(connected->GetTransform().Position() - back);
        }
    }
}

// Reports angle and speed in degrees for hinges whose constraint is in the world; the others keep
// their last values.
void PhysicsWorld::ReadJoints() {
    for (auto& native : _joints) {
        auto* hinge = dynamic_cast<HingeJoint*>(native->joint);
        if (!hinge || !native->constraint || !native->inWorld) continue;
        btGeneric6DofSpring2Constraint& c = *native->constraint;
        c.calculateTransforms();
        // Bullet's angle runs the other way round, hence the sign, just as for the limits in
        // PrepareJoints.
        hinge->_angle = -c.getAngle(0) * Mathf::Rad2Deg;
        btVector3 axis = c.getCalculatedTransformB().getBasis().getColumn(0);
        // Own spin minus connected spin already follows the joint's own direction, so the speed
        // needs no change of sign: an own body turning at 2 radians per second about the axis
        // against a still side reads about 114.6.
        btVector3 spin = c.getRigidBodyB().getAngularVelocity() - c.getRigidBodyA().getAngularVelocity();
        hinge->_velocity = spin.dot(axis) * Mathf::Rad2Deg;
    }
}

}  // namespace Zyvo::Engine::detail
