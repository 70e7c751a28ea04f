/*
 * Checks that cloned physics components keep their settings. Each probe joins a type name, a
 * writer that sets values on a component and a reader that turns the settings into text, so two
 * components can be compared by their text alone. Joint probes share SetJoint and ReadJoint for
 * the common fields and add their own. The physics probes are appended to the core engine's and
 * passed together to the shared clone check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Testing::As;
using Testing::SettingsProbe;
using Testing::SettingsText;

namespace {

// The setting common to the collider probes; each collider's writer calls this before setting its
// own shape.
void SetCollider(Collider& c) { c.SetIsTrigger(true); }
// Sets the same ten fields that ReadJoint prints, so a new Joint field belongs in both. Values
// should differ from the defaults, or a clone that lost one would read the same. The two anchors
// hold different numbers, so exchanging them would change the text.
void SetJoint(Joint& j) {
    j.anchor = {1, 2, 3};
    j.axis = {0, 1, 0};
    j.connectedAnchor = {4, 5, 6};
    j.autoConfigureConnectedAnchor = false;
    j.breakForce = 100;
    j.breakTorque = 200;
    j.enableCollision = true;
    j.massScale = 2;
    j.connectedMassScale = 3;
    j.enablePreprocessing = false;
}
// The fields come out in a fixed order, so a difference in the text means a difference in a value.
std::string ReadJoint(const Joint& j) {
    return SettingsText(j.anchor, j.axis, j.connectedAnchor, j.autoConfigureConnectedAnchor, j.breakForce,
                        j.breakTorque, j.enableCollision, j.massScale, j.connectedMassScale,
                        j.enablePreprocessing);
}
// Overloaded with the spring version below, so a joint's reader can append either kind of limit
// struct by the same call.
std::string Read(const SoftJointLimit& l) { return SettingsText(l.limit, l.bounciness, l.contactDistance); }
std::string Read(const SoftJointLimitSpring& s) { return SettingsText(s.spring, s.damper); }

}  // namespace

TEST(CloneSettings, EveryPhysicsComponentKeepsItsSettingsInAClone) {
    // Declared first, so it is destroyed last, after both probe lists and the check that uses
    // them.
    Testing::World world;
    std::vector<SettingsProbe> probes = Testing::CoreEngineProbes();
    // Each entry holds the type name, the writer and the reader, in that order. The name and the
    // type given to As must agree, as the lambdas receive a plain Component. They capture nothing,
    // so a reader can report only what the component itself holds.
    std::vector<SettingsProbe> physics = {
        {"Zyvo.Engine.BoxCollider",
         [](Component& c) {
             auto& b = As<BoxCollider>(c);
             SetCollider(b);
             b.SetCenter({1, 2, 3});
             b.SetSize({4, 5, 6});
         },
         [](const Component& c) {
             auto& b = As<BoxCollider>(c);
             return SettingsText(b.IsTrigger(), b.Center(), b.Size());
         }},
        {"Zyvo.Engine.SphereCollider",
         [](Component& c) {
             auto& s = As<SphereCollider>(c);
             SetCollider(s);
             s.SetCenter({1, 2, 3});
             s.SetRadius(4);
         },
         [](const Component& c) {
             auto& s = As<SphereCollider>(c);
             return SettingsText(s.IsTrigger(), s.Center(), s.Radius());
         }},
        {"Zyvo.Engine.CapsuleCollider",
         [](Component& c) {
             auto& s = As<CapsuleCollider>(c);
             SetCollider(s);
             s.SetCenter({1, 2, 3});
             // A height of 3 is well over the diameter of 0.5, so the capsule keeps a straight
             // middle part.
             s.SetRadius(0.25f);
             s.SetHeight(3);
             s.SetDirection(2);
         },
         [](const Component& c) {
             auto& s = As<CapsuleCollider>(c);
             return SettingsText(s.IsTrigger(), s.Center(), s.Radius(), s.Height(), s.Direction());
         }},
        {"Zyvo.Engine.MeshCollider",
         [](Component& c) {
             auto& m = As<MeshCollider>(c);
             SetCollider(m);
             m.SetConvex(true);
             // Two triangles, 0-1-2 and 0-2-3, over four corners that do not share a plane, so the
             // convex hull has volume. Each call of the writer creates a new mesh.
             m.SetSharedMesh(
                 CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1, 2, 0, 2, 3}));
         },
         [](const Component& c) {
             auto& m = As<MeshCollider>(c);
             // Compares the mesh by address: the clone must refer to the same mesh object, and an
             // equal copy would read differently. The cooking options are read although the writer
             // leaves them at their default, so a changed default would show too.
             return SettingsText(m.IsTrigger(), m.Convex(), m.SharedMesh().get(),
                                 static_cast<int>(m.CookingOptions()));
         }},
        {"Zyvo.Engine.Rigidbody",
         [](Component& c) {
             auto& r = As<Rigidbody>(c);
             // Mass must be above zero and drag not negative, since the setters throw
             // ArgumentOutOfRangeException for values such as 0 and -1.
             r.SetMass(3);
             r.SetDrag(0.5f);
             r.SetAngularDrag(0.7f);
             r.SetUseGravity(false);
             r.SetIsKinematic(true);
             r.SetConstraints(RigidbodyConstraints::FreezePositionY);
             r.SetDetectCollisions(false);
             r.SetInterpolation(RigidbodyInterpolation::Interpolate);
             r.SetVelocity({1, 2, 3});
             // A spin of length 1 is below both the cap of 7 that BodyTests finds on a new body
             // and the 20 set next, so no clamp can change the value.
             r.SetAngularVelocity({0, 1, 0});
             r.SetMaxAngularVelocity(20);
         },
         [](const Component& c) {
             auto& r = As<Rigidbody>(c);
             return SettingsText(r.Mass(), r.Drag(), r.AngularDrag(), r.UseGravity(), r.IsKinematic(),
                                 r.Constraints(), r.DetectCollisions(), r.Interpolation(), r.Velocity(),
                                 r.AngularVelocity(), r.MaxAngularVelocity());
         }},
        {"Zyvo.Engine.FixedJoint", [](Component& c) { SetJoint(As<Joint>(c)); },
         [](const Component& c) { return ReadJoint(As<Joint>(c)); }},
        {"Zyvo.Engine.HingeJoint",
         [](Component& c) {
             auto& h = As<HingeJoint>(c);
             // The base fields are set through the same object, since HingeJoint is a Joint.
             // Limits, spring and motor each have a switch and a nested struct; the reader prints
             // every member set here.
             SetJoint(h);
             h.useLimits = true;
             h.limits.min = -10;
             h.limits.max = 20;
             h.limits.bounciness = 0.5f;
             h.useSpring = true;
             h.spring.spring = 5;
             h.spring.damper = 1;
             h.spring.targetPosition = 30;
             h.useMotor = true;
             h.motor.targetVelocity = 90;
             h.motor.force = 10;
             h.motor.freeSpin = true;
         },
         [](const Component& c) {
             auto& h = As<HingeJoint>(c);
             // The shared joint text comes first and the hinge's own follows, a pattern the other
             // joints with extra settings repeat.
             return ReadJoint(h) + SettingsText(h.useLimits, h.limits.min, h.limits.max, h.limits.bounciness,
                                                h.useSpring, h.spring.spring, h.spring.damper,
                                                h.spring.targetPosition, h.useMotor, h.motor.targetVelocity,
                                                h.motor.force, h.motor.freeSpin);
         }},
        {"Zyvo.Engine.SpringJoint",
         [](Component& c) {
             auto& s = As<SpringJoint>(c);
             SetJoint(s);
             s.spring = 20;
             s.damper = 0.5f;
             s.minDistance = 1;
             s.maxDistance = 2;
             s.tolerance = 0.1f;
         },
         [](const Component& c) {
             auto& s = As<SpringJoint>(c);
             return ReadJoint(s) +
                    SettingsText(s.spring, s.damper, s.minDistance, s.maxDistance, s.tolerance);
         }},
        {"Zyvo.Engine.CharacterJoint",
         [](Component& c) {
             auto& j = As<CharacterJoint>(c);
             SetJoint(j);
             // Sets a different member in each of two structs of the same type, while the reader
             // prints both members of both. Twist and swing exchanged in a clone would therefore
             // show, as the 3 and the 4 would move.
             j.twistLimitSpring.spring = 3;
             j.swingLimitSpring.damper = 4;
             j.enableProjection = true;
             j.projectionDistance = 0.5f;
             j.projectionAngle = 90;
         },
         [](const Component& c) {
             auto& j = As<CharacterJoint>(c);
             return ReadJoint(j) + Read(j.twistLimitSpring) + Read(j.swingLimitSpring) +
                    SettingsText(j.enableProjection, j.projectionDistance, j.projectionAngle);
         }},
        {"Zyvo.Engine.ConfigurableJoint",
         [](Component& c) {
             auto& j = As<ConfigurableJoint>(c);
             SetJoint(j);
             // Sets a sample from each group of fields: motions, limits, springs, drive,
             // projection and space. The reader prints the neighbouring axes and limits as well,
             // so a value copied to the wrong axis, such as the Z limit instead of the Y limit,
             // changes the text.
             j.xMotion = ConfigurableJointMotion::Locked;
             j.angularZMotion = ConfigurableJointMotion::Limited;
             j.linearLimit.limit = 2;
             j.angularYLimit.bounciness = 0.5f;
             j.angularXLimitSpring.spring = 7;
             j.rotationDriveMode = RotationDriveMode::Slerp;
             // A quarter turn about y, so a target rotation reset to identity would be noticed.
             j.targetRotation = Quaternion::Euler(0, 90, 0);
             j.projectionDistance = 0.3f;
             j.configuredInWorldSpace = true;
         },
         [](const Component& c) {
             auto& j = As<ConfigurableJoint>(c);
             return ReadJoint(j) +
                    SettingsText(j.xMotion, j.yMotion, j.zMotion, j.angularXMotion, j.angularYMotion,
                                 j.angularZMotion, j.rotationDriveMode, j.targetRotation, j.projectionMode,
                                 j.projectionDistance, j.projectionAngle, j.configuredInWorldSpace) +
                    Read(j.linearLimit) + Read(j.lowAngularXLimit) + Read(j.highAngularXLimit) +
                    Read(j.angularYLimit) + Read(j.angularZLimit) + Read(j.linearLimitSpring) +
                    Read(j.angularXLimitSpring) + Read(j.angularYZLimitSpring);
         }},
    };
    // Appends copies after the core probes, so the check receives one list holding both sets.
    probes.insert(probes.end(), physics.begin(), physics.end());
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Engine.", probes);
}
