/*
 * Checks that copying a component keeps its settings. Each probe ties a component type's name to a
 * function that fills in its settings and one that turns them into text, which gives a common form
 * for comparing a component with its clone. Targets supplies the objects for settings that hold
 * references. The single test builds a world, then the targets, and hands the two probe lists to
 * the shared check, each with its name prefix. Types listed with empty functions have nothing to
 * set or read here.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/vr/GrabbableEventsBase.hpp"
#include "platform/vr/GrabbableHaptics.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/vr/HandController.hpp"
#include "platform/vr/IgnoreColliders.hpp"
#include "platform/vr/PlayerController.hpp"
#include "platform/vr/ScreenFader.hpp"
#include "platform/vr/UiPointer.hpp"
#include "platform/vr/mixedreality/ObjectManipulator.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "platform/vr/toolkit/GrabAttach.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"
#include "platform/vr/toolkit/InteractTouch.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "platform/vr/toolkit/Pointer.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"
#include "platform/vr/toolkit/SecondaryGrabAction.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"

using namespace Zyvo::Platform::Vr;
using namespace Zyvo::Platform::Xr;
using Zyvo::Engine::Component;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Testing::As;
using Zyvo::Engine::Testing::SettingsProbe;
using Zyvo::Engine::Testing::SettingsText;
namespace Engine = Zyvo::Engine;

namespace {

// Objects outside the blueprint that settings refer to; a clone keeps referring to them.
struct Targets {
    // Must stay the first member: members are initialised in declaration order, and most of the
    // initialisers below add their component to this object.
    SceneObject& outside = SceneObject::Create("Outside");
    Engine::Collider& collider = outside.AddComponent<Engine::BoxCollider>();
    // GrabbableEventsBase::Awake fills an unset grab from its own object but leaves a set one
    // alone, so a reference to this grabbable can come only from the setting.
    Grabbable& grabbable = outside.AddComponent<Grabbable>();
    // Sits on an object of its own. HandController::Start searches only at or below its own
    // object, and only when no hand is set, so it would not find this one by itself.
    Grabber& grabber = SceneObject::Create("Outside hand").AddComponent<Grabber>();
    // This member and the next two each serve one probe: attach for InteractableObject, renderer
    // for Pointer and setup for SdkManager.
    Toolkit::TrackObjectGrabAttach& attach = outside.AddComponent<Toolkit::TrackObjectGrabAttach>();
    Toolkit::StraightPointerRenderer& renderer = outside.AddComponent<Toolkit::StraightPointerRenderer>();
    Toolkit::SdkSetup& setup = outside.AddComponent<Toolkit::SdkSetup>();
};

void SetGrabAttach(Toolkit::GrabAttach& a) {
    a.tracked = true;
    a.climbable = true;
    a.kinematic = true;
}
// Reads the same three flags, in the same order, as SetGrabAttach sets; a flag added to one helper
// belongs in the other too.
std::string ReadGrabAttach(const Toolkit::GrabAttach& a) {
    return SettingsText(a.tracked, a.climbable, a.kinematic);
}

// Builds the probes for the Vr names, including those under MixedReality and Toolkit. Many of the
// functions capture t by reference, so the Targets object must outlive the returned list; the test
// keeps it in a local variable for the whole run.
std::vector<SettingsProbe> VrProbes(Targets& t) {
    return {
        {"Zyvo.Platform.Vr.IgnoreColliders",
         [&t](Component& c) { As<IgnoreColliders>(c).collidersToIgnore = {&t.collider}; },
         [](const Component& c) { return SettingsText(As<IgnoreColliders>(c).collidersToIgnore); }},
        {"Zyvo.Platform.Vr.PlayerController",
         [](Component& c) { As<PlayerController>(c).lastTeleportTime = 3; },
         [](const Component& c) { return SettingsText(As<PlayerController>(c).lastTeleportTime); }},
        {"Zyvo.Platform.Vr.GrabReach", {}, {}},
        {"Zyvo.Platform.Vr.GrabbableChild",
         [&t](Component& c) { As<GrabbableChild>(c).parentGrabbable = &t.grabbable; },
         [](const Component& c) { return SettingsText(As<GrabbableChild>(c).parentGrabbable); }},
        {"Zyvo.Platform.Vr.ControllerInput",
         [](Component& c) {
             // Probe functions take a plain Component so that all types share one signature; As
             // gives the concrete type back.
             auto& i = As<ControllerInput>(c);
             i.downThreshold = 0.5f;
             i.inputSource = InputSource::SteamVR;
         },
         [](const Component& c) {
             auto& i = As<ControllerInput>(c);
             // A difference can show only in what this text contains, so a new setting needs both
             // an assignment in the setter and an argument here.
             return SettingsText(i.downThreshold, i.inputSource);
         }},
        {"Zyvo.Platform.Vr.GrabbableEventsBase",
         [&t](Component& c) { As<GrabbableEventsBase>(c).grab = &t.grabbable; },
         [](const Component& c) { return SettingsText(As<GrabbableEventsBase>(c).grab); }},
        {"Zyvo.Platform.Vr.GrabbableHaptics",
         [&t](Component& c) {
             // Every value differs from the class default, for example 0.25 against 0.5 for the
             // grab amplitude, so a clone that fell back to defaults would read differently. The
             // grab and collision values also differ from each other, which would expose a mix-up
             // between the two groups.
             auto& h = As<GrabbableHaptics>(c);
             h.grab = &t.grabbable;
             h.hapticsOnGrab = false;
             h.grabAmplitude = 0.25f;
             h.grabDuration = 0.3f;
             h.hapticsOnCollision = true;
             h.collisionAmplitude = 0.75f;
             h.collisionDuration = 0.4f;
         },
         [](const Component& c) {
             // The grab reference is inherited from GrabbableEventsBase, so this covers a
             // base-class setting through a derived type. The current hand, thisGrabber, is left
             // out because a copy starts with none.
             auto& h = As<GrabbableHaptics>(c);
             return SettingsText(h.grab, h.hapticsOnGrab, h.grabAmplitude, h.grabDuration,
                                 h.hapticsOnCollision, h.collisionAmplitude, h.collisionDuration);
         }},
        {"Zyvo.Platform.Vr.Grabber",
         [&t](Component& c) {
             // The defaults are the left hand, the grip button and HoldDown, so each of these
             // three choices moves away from its default.
             auto& g = As<Grabber>(c);
             g.handSide = ControllerHand::Right;
             g.defaultGrabButton = GrabButton::Trigger;
             g.defaultHoldType = HoldType::Toggle;
             g.handsGraphics = &t.outside.GetTransform();
         },
         [](const Component& c) {
             // Only the public settings are read. What the hand holds and its pose history are
             // NotCopied, so a clone is not meant to match them.
             auto& g = As<Grabber>(c);
             return SettingsText(g.handSide, g.defaultGrabButton, g.defaultHoldType, g.handsGraphics);
         }},
        {"Zyvo.Platform.Vr.HandController",
         [&t](Component& c) { As<HandController>(c).grabber = &t.grabber; },
         [](const Component& c) { return SettingsText(As<HandController>(c).grabber); }},
        {"Zyvo.Platform.Vr.Grabbable",
         [&t](Component& c) {
             // Switches some flags on and others off, so a copy that left all flags at one value
             // would not pass for a faithful one.
             auto& g = As<Grabbable>(c);
             g.grabButton = GrabButton::Trigger;
             g.holdType = HoldType::Toggle;
             g.grabMechanic = GrabMechanic::Precise;
             g.grabPhysics = GrabPhysics::Kinematic;
             g.secondaryGrabBehavior = SecondaryGrabBehavior::DualGrab;
             g.throwForceMultiplier = 3;
             g.throwForceMultiplierAngular = 2;
             g.moveVelocityForce = 100;
             g.moveAngularVelocityForce = 10;
             g.parentHandModel = true;
             g.forceDisableKinematicOnDrop = true;
             g.remoteGrabbable = true;
             g.remoteGrabDistance = 5;
             g.hideHandGraphics = true;
             g.parentToHands = false;
             g.snapHandModel = false;
             g.canBeDropped = false;
             g.canBeSnappedToSnapZone = false;
             g.addControllerVelocityOnDrop = false;
             g.customHandPose = 2;
             g.initialHandPoseId = 3;
             g.grabSpeed = 4;
             g.breakDistance = 1;
             // A list holding one reference. The transform lies outside the copied object, so the
             // clone's list is expected to point at this same transform and not at a duplicate.
             g.grabPoints = {&t.outside.GetTransform()};
             g.secondaryGrabbable = &t.grabbable;
         },
         [](const Component& c) {
             auto& g = As<Grabbable>(c);
             // The arguments follow the order of the assignments in the setter, which makes it
             // easy to compare the two lists when a field is added or removed.
             return SettingsText(g.grabButton, g.holdType, g.grabMechanic, g.grabPhysics,
                                 g.secondaryGrabBehavior, g.throwForceMultiplier,
                                 g.throwForceMultiplierAngular, g.moveVelocityForce,
                                 g.moveAngularVelocityForce, g.parentHandModel, g.forceDisableKinematicOnDrop,
                                 g.remoteGrabbable, g.remoteGrabDistance, g.hideHandGraphics, g.parentToHands,
                                 g.snapHandModel, g.canBeDropped, g.canBeSnappedToSnapZone,
                                 g.addControllerVelocityOnDrop, g.customHandPose, g.initialHandPoseId,
                                 g.grabSpeed, g.breakDistance, g.grabPoints, g.secondaryGrabbable);
         }},
        {"Zyvo.Platform.Vr.UiPointer",
         [](Component& c) { As<UiPointer>(c).controllerSide = ControllerHand::Left; },
         [](const Component& c) { return SettingsText(As<UiPointer>(c).controllerSide); }},
        {"Zyvo.Platform.Vr.ScreenFader",
         [](Component& c) {
             auto& f = As<ScreenFader>(c);
             // White replaces the default black, and the speeds become 2 and 3 where both default
             // to 6; being unequal, they would also reveal a swap of fade-in and fade-out.
             f.fadeColor = Engine::Color(1, 1, 1, 1);
             f.fadeInSpeed = 2;
             f.fadeOutSpeed = 3;
         },
         [](const Component& c) {
             auto& f = As<ScreenFader>(c);
             // The fade in progress, _fade and _target, is not part of the text; the probe covers
             // the three public settings.
             return SettingsText(f.fadeColor, f.fadeInSpeed, f.fadeOutSpeed);
         }},
        {"Zyvo.Platform.Vr.MixedReality.ObjectManipulator", {}, {}},
        {"Zyvo.Platform.Vr.Toolkit.InteractableObject",
         [&t](Component& c) {
             auto& o = As<Toolkit::InteractableObject>(c);
             o.isGrabbable = false;
             o.isUsable = true;
             // Grabbing and using get opposite sides, so a copy that exchanged the two fields
             // would change the text.
             o.allowedGrabControllers = Toolkit::AllowedController::LeftOnly;
             o.allowedUseControllers = Toolkit::AllowedController::RightOnly;
             o.grabAttachMechanicScript = &t.attach;
             o.isKinematic = true;
         },
         [](const Component& c) {
             auto& o = As<Toolkit::InteractableObject>(c);
             return SettingsText(o.isGrabbable, o.isUsable, o.allowedGrabControllers, o.allowedUseControllers,
                                 o.grabAttachMechanicScript, o.secondaryGrabActionScript, o.isKinematic);
         }},
        {"Zyvo.Platform.Vr.Toolkit.InteractTouch", {}, {}},
        {"Zyvo.Platform.Vr.Toolkit.InteractGrab", {}, {}},
        {"Zyvo.Platform.Vr.Toolkit.Pointer",
         [&t](Component& c) {
             auto& p = As<Toolkit::Pointer>(c);
             p.enableTeleport = false;
             p.activationButton = Toolkit::Pointer::ActivationButton::Grip;
             p.maximumLength = 10;
             p.layersToIgnore = Engine::LayerMask::Of(5);
             p.pointerRenderer = &t.renderer;
         },
         [](const Component& c) {
             auto& p = As<Toolkit::Pointer>(c);
             // The layer mask enters the text through its value member, while the other settings
             // are passed as they are.
             return SettingsText(p.enableTeleport, p.activationButton, p.maximumLength,
                                 p.layersToIgnore.value, p.pointerRenderer);
         }},
        {"Zyvo.Platform.Vr.Toolkit.StraightPointerRenderer",
         [&t](Component& c) { As<Toolkit::StraightPointerRenderer>(c).customCursor = &t.outside; },
         [](const Component& c) {
             return SettingsText(As<Toolkit::StraightPointerRenderer>(c).customCursor);
         }},
        {"Zyvo.Platform.Vr.Toolkit.UiPointer", {}, {}},
        {"Zyvo.Platform.Vr.Toolkit.GrabAttach",
         [](Component& c) { SetGrabAttach(As<Toolkit::GrabAttach>(c)); },
         [](const Component& c) { return ReadGrabAttach(As<Toolkit::GrabAttach>(c)); }},
        // Sets its own attach flags on waking.
        {"Zyvo.Platform.Vr.Toolkit.TrackObjectGrabAttach", {}, {}},
        {"Zyvo.Platform.Vr.Toolkit.ControllerEvents",
         [](Component& c) {
             auto& e = As<Toolkit::ControllerEvents>(c);
             e.hand = ControllerHand::Left;
             // The two thresholds are unequal, 0.25 and 0.75, so exchanging them would show in the
             // text.
             e.pressThreshold = 0.25f;
             e.clickThreshold = 0.75f;
         },
         [](const Component& c) {
             auto& e = As<Toolkit::ControllerEvents>(c);
             return SettingsText(e.hand, e.pressThreshold, e.clickThreshold);
         }},
        {"Zyvo.Platform.Vr.Toolkit.SecondaryGrabAction",
         [](Component& c) {
             auto& a = As<Toolkit::SecondaryGrabAction>(c);
             a.isActionable = true;
             a.isSwappable = true;
         },
         [](const Component& c) {
             auto& a = As<Toolkit::SecondaryGrabAction>(c);
             return SettingsText(a.isActionable, a.isSwappable);
         }},
        {"Zyvo.Platform.Vr.Toolkit.SdkSetup",
         [&t](Component& c) {
             auto& s = As<Toolkit::SdkSetup>(c);
             // One outside object serves all four references; a clone should go on pointing at it.
             s.boundaries = &t.outside;
             s.headset = &t.outside;
             s.leftController = &t.outside;
             s.rightController = &t.outside;
         },
         [](const Component& c) {
             auto& s = As<Toolkit::SdkSetup>(c);
             return SettingsText(s.boundaries, s.headset, s.leftController, s.rightController);
         }},
        {"Zyvo.Platform.Vr.Toolkit.SdkManager",
         [&t](Component& c) { As<Toolkit::SdkManager>(c).setups = {&t.setup}; },
         [](const Component& c) { return SettingsText(As<Toolkit::SdkManager>(c).setups); }},
    };
}

// Needs no Targets, because the settings filled in here are two enum values and refer to no
// object.
std::vector<SettingsProbe> XrProbes() {
    return {
        {"Zyvo.Platform.Xr.ArSession", {}, {}},
        {"Zyvo.Platform.Xr.TrackedPoseDriver",
         [](Component& c) {
             auto& d = As<TrackedPoseDriver>(c);
             d.poseSource = TrackedPoseSource::LeftHand;
             d.trackingType = TrackingType::PositionOnly;
         },
         [](const Component& c) {
             auto& d = As<TrackedPoseDriver>(c);
             return SettingsText(d.poseSource, d.trackingType);
         }},
    };
}

}  // namespace

// The name promises every component, so a new type under either prefix needs a probe as well, with
// empty functions if it has no settings.
TEST(CloneSettings, EveryVrAndXrComponentKeepsItsSettingsInAClone) {
    // Constructed before the targets, so the world already exists when their initialisers create
    // scene objects, and destroyed after them.
    Engine::Testing::World world;
    Targets targets;
    Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Platform.Vr.", VrProbes(targets));
    Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Platform.Xr.", XrProbes());
}
