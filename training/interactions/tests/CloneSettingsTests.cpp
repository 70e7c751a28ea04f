/*
 * Checks that a clone of a component keeps the settings changed on its original. Each type is
 * described by a probe: its full name, a function that changes its settings and one that turns
 * them into text. For Fields, one accessor ties the settings of an instance, so Change writes
 * through the references and SettingsText reads the same ones; where Change has no suitable case,
 * Probe takes both functions written by hand. The test hands the list of probes to the check once
 * for each namespace. A setting no accessor or function names stays outside the comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "training/interactions/BodyTransformFollow.hpp"
#include "training/interactions/CleanableArea.hpp"
#include "training/interactions/CleaningCloth.hpp"
#include "training/interactions/ClothDispenser.hpp"
#include "training/interactions/CustomInputModule.hpp"
#include "training/interactions/CylindricalCleanableArea.hpp"
#include "training/interactions/GrabExtender.hpp"
#include "training/interactions/GrabbableStackingObject.hpp"
#include "training/interactions/GrabberIndicator.hpp"
#include "training/interactions/ItemBoundaries.hpp"
#include "training/interactions/KinematicGrabs.hpp"
#include "training/interactions/Marking.hpp"
#include "training/interactions/Nameplate.hpp"
#include "training/interactions/SecondaryGrab_Rescale.hpp"
#include "training/interactions/TrashCan.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"
#include "training/interactions/UITouchEventsSimulator.hpp"
#include "training/interactions/ZyvoFollowTransform.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabbableEvents.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/interactions/ZyvoHologramSnapZone.hpp"
#include "training/interactions/ZyvoPlayerHead.hpp"
#include "training/interactions/ZyvoSnapzone.hpp"
#include "training/interactions/ZyvoTrekorerGrabber.hpp"
#include "training/interactions/curves/BezierCurve.hpp"
#include "training/interactions/curves/BezierSpline.hpp"
#include "training/interactions/curves/SplineCompanions.hpp"
#include "training/interactions/panels/Indicator.hpp"
#include "training/interactions/panels/PanelDevices.hpp"
#include "training/interactions/rotating/TurnableJointSnapZone.hpp"
#include "training/interactions/rotating/ZyvoLever.hpp"
#include "training/interactions/rotating/ZyvoRotator.hpp"
#include "training/interactions/rotating/ZyvoSteeringWheel.hpp"
#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"
#include "training/interactions/teleport/PlayerPositionTeleporter.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleportCursor.hpp"
#include "training/interactions/teleport/ZyvoTeleportLadderPoint.hpp"
#include "training/interactions/teleport/ZyvoTeleportMarker.hpp"
#include "training/interactions/teleport/ZyvoTeleportPath.hpp"
#include "training/interactions/teleport/ZyvoTeleportPoint.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"
#include "training/runtime/ActivityPartSaveLoader.hpp"
#include "training/runtime/ActivityScreen.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/CSVConverter.hpp"
#include "training/runtime/CountDownPanel.hpp"
#include "training/runtime/DocentraGameplayFlowController.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/DocentraSDKObjectArrow.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/InGameUIManager.hpp"
#include "training/runtime/InstructionJSONMaker.hpp"
#include "training/runtime/InstructionViewer.hpp"
#include "training/runtime/JobHandlerBase.hpp"
#include "training/runtime/LaunchSceneManager.hpp"
#include "training/runtime/LaunchSceneUIController.hpp"
#include "training/runtime/LocalizationKeyChecker.hpp"
#include "training/runtime/PortalCommunicationSceneManager.hpp"
#include "training/runtime/ProjectBranding.hpp"
#include "training/runtime/ReturnButtons.hpp"
#include "training/runtime/ToolTipManager.hpp"
#include "training/runtime/TrainingBlocks.hpp"
#include "training/runtime/UIInstructionTemplate.hpp"
#include "training/runtime/ZyvoDocentraGameplayFlowLauncher.hpp"

using namespace Zyvo::Interactions;
namespace Training = Zyvo::Training;
namespace Engine = Zyvo::Engine;
using Engine::Component;
using Engine::Testing::SettingsProbe;
using Engine::Testing::SettingsText;

namespace {

// The type a reference to an abstract component is pointed at.
template <class T>
struct Concrete {
    using type = T;
};
// Change adds a component only if its type can be constructed. Without this mapping a reference to
// a plain Collider would match none of the inner branches and keep its old value, so the probe
// would change nothing in that field.
template <>
struct Concrete<Engine::Collider> {
    using type = Engine::BoxCollider;
};
// The same detour for renderers: the field keeps its type, a reference to Renderer, and only the
// component created for it is a MeshRenderer.
template <>
struct Concrete<Engine::Renderer> {
    using type = Engine::MeshRenderer;
};
template <>
struct Concrete<Training::BaseTrainingBlock> {
    using type = Training::DelayBlock;
};

// Gives a setting a value other than its own: numbers, flags, enums, text, vectors and colours change;
// a reference to a component, a transform or an object is pointed at a new one on a blueprint of its own
// (outside the copied one, so a clone keeps it), one to a material at a new material; a list gains one
// such entry.
template <class T>
void Change(T& value) {
    // The order of the branches matters, as the first match wins. A bool also counts as
    // arithmetic, and there true + 3 would be cast back to true, leaving the flag as it was.
    if constexpr (std::is_same_v<T, bool>) {
        // Flipping works for either default, where writing a fixed true would change nothing in a
        // flag that starts out true.
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        // The detour through an integer is needed because a scoped enum has no arithmetic of its
        // own. The enumerator with value 0 becomes the one with value 1. The new number isn't
        // checked against the named enumerators, so the last of them moves on to a value without a
        // name.
        value = static_cast<T>(static_cast<long long>(value) + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Adding 3 to infinity gives infinity again, and a NaN doesn't equal itself, so both are
        // replaced by 7: 0.5 becomes 3.5, infinity becomes 7. Integers pass the finite test and
        // take the first way. The cast brings types narrower than int back from the promoted sum.
        value = std::isfinite(static_cast<double>(value)) ? static_cast<T>(value + 3) : static_cast<T>(7);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Text has to be caught before the branch for lists, since a std::string has push_back and
        // a value_type too and would gain a single character there.
        value += "-changed";
    } else if constexpr (std::is_same_v<T, Engine::Color>) {
        // The alpha depends on the old one, so the result differs even from a colour that already
        // has these three components: alpha 1 turns into 0.5, and any other alpha into 1.
        value = Engine::Color(0.25f, 0.5f, 0.75f, value.a == 1 ? 0.5f : 1);
    } else if constexpr (std::is_same_v<T, Engine::Quaternion>) {
        // A rotation is replaced as a whole instead of having numbers added to its components,
        // which would no longer give a unit quaternion. It stands before the branches that look
        // for x, y and z, so they can't claim it.
        value = Engine::Quaternion::Euler(10, 20, 30);
    } else if constexpr (requires { value.x + value.y + value.z; }) {
        // The three steps differ, so a component that got lost or changed places in the copy shows
        // up: (0, 0, 0) becomes (1, 2, 3). This branch must precede the next one, whose test for x
        // and y also holds for a vector with a z.
        value = T{value.x + 1, value.y + 2, value.z + 3};
    } else if constexpr (requires { value.x + value.y; }) {
        // Only types without a z get this far, so nothing is dropped by building the value from
        // two components: (0, 0) becomes (1, 2).
        value = T{value.x + 1, value.y + 2};
    } else if constexpr (requires { value.Get(); }) {
        using Target = typename Concrete<std::remove_pointer_t<decltype(value.Get())>>::type;
        // Each reference gets a holder of its own, so two fields of the same type end up with two
        // different targets and can be told apart. The target type is taken from what Get returns,
        // after Concrete has replaced an abstract one.
        Engine::SceneObject& holder = Engine::SceneObject::CreateBlueprint("Setting target");
        if constexpr (std::is_same_v<Target, Engine::SceneObject>) {
            // A reference to an object needs no component: the holder itself is the new target.
            value = &holder;
        } else if constexpr (std::is_same_v<Target, Engine::Transform> || std::is_same_v<Target, Component>) {
            // A transform comes with its object and isn't added to it. It also serves a reference
            // to a plain Component, for which any component will do.
            value = &holder.GetTransform();
        } else if constexpr (std::is_same_v<Target, Engine::Material>) {
            // A material is an asset and not a component, so it is created by Assets and doesn't
            // sit on the holder.
            value = &Engine::Assets::Create<Engine::Material>("Standard");
        } else if constexpr (std::is_base_of_v<Component, Target> && !std::is_abstract_v<Target> &&
                             std::is_default_constructible_v<Target>) {
            // The new component keeps its default settings; Change doesn't descend into it, so a
            // class that refers to its own kind can't lead to endless recursion. A reference whose
            // target fits none of these branches compiles but keeps the value it had. Such a
            // setting needs a hand-written Probe, as the texture of CustomInputModule shows.
            value = &holder.AddComponent<Target>();
        }
    } else if constexpr (requires { value.push_back(typename T::value_type{}); }) {
        // The new entry starts from the default of the element type and goes through Change
        // itself, so the type of the element picks the branch: a number becomes 3, a null
        // reference gets a holder and a target.
        typename T::value_type item{};
        Change(item);
        // The entries already there stay as they are, so the copy has to keep both the old ones
        // and the added one. An empty list ends up with one entry.
        value.push_back(item);
    } else if constexpr (requires {
                             value[0];
                             std::size(value);
                         }) {
        // An array of fixed size can't grow, so its elements are changed in place. This test comes
        // after the one for push_back, because a vector has an index and a size as well. A type
        // that fits no branch at all passes through unchanged, without a compile error.
        for (auto& item : value) Change(item);
    }
}

// A probe that changes and reads the settings a type lists; `fields` ties them on an instance, `settle`
// takes back changes that contradict one another (which waking corrects).
template <class T, class F, class Settle = void (*)(T&)>
SettingsProbe Fields(
    F fields, Settle settle = [](T&) {}) {
    // The full name is needed because two classes called ZyvoGrabber and two called
    // TriggerCollisionEventPasser are listed, differing only in their namespace. The accessor and
    // the settle function are captured by value: the probe is stored in a list and called long
    // after this function has returned and its arguments are gone.
    return {T::StaticType().FullName(),
            [fields, settle](Component& c) {
                // The fold runs from left to right over the tied references, so each field is
                // changed in the order the accessor lists it. The cast isn't checked at run time:
                // the component passed in must really be a T, which is the type named by the
                // probe.
                std::apply([](auto&... f) { (Change(f), ...); }, fields(static_cast<T&>(c)));
                // Comes after all the changes, so what it writes wins. Change looks at each field
                // alone and knows no rule that ties two of them together; where waking enforces
                // such a rule, the original would be corrected and no longer hold what was set, so
                // the type has to pass a settle function. The default one does nothing.
                settle(static_cast<T&>(c));
            },
            [fields](const Component& c) {
                // The const is cast away so that the accessor is used with the same type of
                // instance as when changing, and one lambda serves both directions. Nothing is
                // written on this path. The text follows the order of the tied fields, so the
                // original and the clone are compared like for like.
                return std::apply([](auto&... f) { return SettingsText(f...); },
                                  fields(const_cast<T&>(static_cast<const T&>(c))));
            }};
}
// A probe with its own way to change and read the settings.
template <class T, class Set, class Read>
SettingsProbe Probe(Set set, Read read) {
    // Both functions are captured by value here too, for the same reason as in Fields. There is no
    // settle step: the function that sets the values is responsible for a consistent result.
    return {T::StaticType().FullName(), [set](Component& c) { set(static_cast<T&>(c)); },
            [read](const Component& c) { return read(static_cast<const T&>(c)); }};
}
// A type without settings of its own.
template <class T>
SettingsProbe Fields() {
    // Chosen when Fields is called without arguments, since the other overload can't do without an
    // accessor. The entry still carries the name of the type, with empty functions in the places
    // for changing and reading. Once such a class gets a setting, it has to move to the form with
    // an accessor.
    return {T::StaticType().FullName(), {}, {}};
}

}  // namespace

// One test covers all the types, so a new component in either namespace is added to the list below
// instead of getting a test of its own.
TEST(CloneSettings, EveryTrainingComponentKeepsItsSettingsInAClone) {
    // Declared first and so destroyed last among the locals: the texture reference and the probes,
    // which are used with the objects of this world, go before it does.
    Engine::Testing::World world;
    // Made once up front, because Change has no case that creates a render texture. The probe of
    // CustomInputModule captures it by reference, which holds as long as the probes are called
    // within this test.
    Engine::RenderTexture& uiTexture = Engine::Assets::Create<Engine::RenderTexture>(64, 64, 24);
    // A type may have more than one entry, each for another part of its settings, as
    // ActivityScreenController and AudioManager do. Nothing here finds members by itself: a
    // setting added to a component has to be added to its accessor as well, or the probe neither
    // changes nor reads it.
    std::vector<SettingsProbe> probes = {
        Fields<BodyTransformFollow>([](auto& x) {
            // std::tie makes a tuple of references and not of copies, which is what lets Change
            // write into the component itself. Returning the fields by value would change a
            // temporary and leave the component as it was.
            return std::tie(x._headTransform, x._headModelOffset, x._headModelBone, x._bodyModelBone,
                            x._safetyShoes);
        }),
        Fields<CleanableArea>([](auto& x) {
            return std::tie(x._targetUtensils, x._areas, x._distanceToClean, x._minCleanDistance,
                            x._cleanSound, x._requiresDirection, x._requiredLocalDirection,
                            x._maxDirectionAngleDifference);
        }),
        Fields<ClothCleanableArea>([](auto& x) { return std::tie(x._targetState); }),
        Fields<CleaningUtensil>([](auto& x) { return std::tie(x._cleanerCollider); }),
        Fields<CleaningCloth>([](auto& x) {
            return std::tie(x._cleanMat, x._ligthlyUsedMat, x._usedMat, x._wetMat, x._meshRenderer);
        }),
        Fields<CleaningClothCylindrical>([](auto& x) {
            return std::tie(x._outside, x._inside, x._target, x._leftGrabPointTransform,
                            x._leftGrabPointStraightTransform, x._leftGrabPointBendTransform);
        }),
        Fields<ClothDispenser>([](auto& x) {
            return std::tie(x._grabbable, x._clothBlueprint, x._infotext, x._spawnPos, x._maxNumberCloths,
                            x._overrideTrashType, x._spawnedClothParent);
        }),
        Probe<CustomInputModule>(
            [&](auto& x) {
                // Stores the texture created at the start of the test; the original and the clone
                // must both refer to that same one.
                x.uiTexture = &uiTexture;
                // Two different numbers, so that a copy with x and y exchanged would read
                // differently.
                x.m_cursorPos = {3, 4};
            },
            [](const auto& x) { return SettingsText(x.uiTexture, x.m_cursorPos); }),
        Fields<ZyvoGrabbable>([](auto& x) {
            // Each flag is turned round on its own, so the resulting combination need not make
            // sense in use. That doesn't matter as long as waking leaves it alone, because only
            // the copy is looked at.
            return std::tie(x._automaticallyAddEvents, x._customGrabbableEventsList,
                            x._automaticallyAddHaptics, x._isKinematicOnDrop, x._useGravityOnDrop,
                            x._isSnappedInSnapzoneOrJoint);
        }),
        Fields<CylindricalCleanableArea>([](auto& x) {
            return std::tie(x._turnableJoint, x._targetClothDocentraID, x._totalRotationNeeded,
                            x._clothCenteOffset, x._scaleByAxis, x._paperScale, x._paperScaleByAxis,
                            x._areaCleaningSide, x._switchMaterial, x._otherMaterial);
        }),
        Fields<CylindricalCleanableAreaGroup>([](auto& x) { return std::tie(x._areas); }),
        Fields<GrabExtender>([](auto& x) {
            return std::tie(x._maxAngle, x._maxFloorDistance, x._collider, x._playerController,
                            x.ParentGrabber);
        }),
        Fields<GrabbableStackingObject>([](auto& x) { return std::tie(x.StackingType); }),
        Fields<GrabberIndicator>([](auto& x) {
            // Plain numbers all move up by the same 3, so a lower and an upper limit keep their
            // order and distance: limits of 0.5 and 2 become 3.5 and 5. That is why the many pairs
            // of limits in this list need no settle function.
            return std::tie(x.sprite, x._maxDistance, x._minDistance, x.minScale, x.maxScale, x._idleColor,
                            x._touchedColor, x.item, x.duration);
        }),
        Fields<ItemBoundaries>(),
        Fields<StayInItemBoundaries>([](auto& x) {
            return std::tie(x._bounds, x._boundsDocentraID, x._respawnTransform, x._respawnPointDocentraID,
                            x._grabbable);
        }),
        Fields<KinematicInteractGrab>(),
        Fields<KinematicTrackObjectGrabAttach>(),
        Fields<Marker>(),
        Fields<MarkableArea>([](auto& x) { return std::tie(x._tmp, x._triggerArea); }),
        Fields<MarkableLine>([](auto& x) { return std::tie(x._line, x._triggerArea); }),
        Fields<Nameplate>([](auto& x) { return std::tie(x._destinationTransform); }),
        Fields<NameplateAttach>([](auto& x) { return std::tie(x._nameplate, x._lerpTransform, x._bezier); }),
        Fields<SecondaryGrab_Rescale>([](auto& x) {
            return std::tie(x.ungrabDistance, x.lockXAxis, x.lockYAxis, x.lockZAxis, x.uniformScaling,
                            x.MaxScale, x.MinScale, x.scaleTxt);
        }),
        Fields<TrashCan>([](auto& x) { return std::tie(x._force, x._direction); }),
        Fields<TriggerCollisionEventPasser>(),
        Fields<ZyvoTrekorer::TriggerCollisionEventPasser>(),
        Fields<UITouchEventsSimulator>([](auto& x) { return std::tie(x._tapTime, x._scrollSlowDownSpeed); }),
        Fields<AddIndexFingerCollision>([](auto& x) {
            // _leftIndexGO and _rightIndexGO are filled in while the component runs, once the
            // bones it looks for exist. They are tied with the settings all the same, so a clone
            // has to keep them too.
            return std::tie(x._leftIndexName, x._rightIndexName, x._rightColliderBlueprint,
                            x._leftColliderBlueprint, x._leftIndexGO, x._rightIndexGO);
        }),
        Fields<ZyvoFollowTransform>([](auto& x) {
            return std::tie(x.FollowTarget, x._MatchPosition, x._MatchRotation, x._LerpPosition,
                            x._LerpRotation, x._SimulateGravity, x._LerpSpeedPosition, x._LerpSpeedRotation);
        }),
        Fields<ZyvoGrabbableEvents>(),
        Fields<ZyvoGrabber>([](auto& x) { return std::tie(x._controllerTracker); }),
        Fields<ZyvoHologramSnapZone>([](auto& x) {
            return std::tie(x._targetType, x._target, x._targets, x._linkedSnapZones, x._cloneMat,
                            x._cloneTransform, x._snapOnStart, x._snapableOnStart, x._isGrabbableWhenSnapped,
                            x._hideCloneWhenUnsnapped, x._inheritCloneScale, x._parentToClone,
                            x._disableCollidersOnSnap, x._setCollidersToTriggers, x._forceSnapOnTriggerEnter,
                            x._disableUnassignedTargetWarning);
        }),
        Fields<ZyvoHologramSnapZoneChild>(),
        Fields<ZyvoIgnoreColliders>([](auto& x) { return std::tie(x._autoFill, x._parent); }),
        Fields<ZyvoPlayerHead>([](auto& x) { return std::tie(x._snapzone); }),
        Fields<ZyvoHeadwear>([](auto& x) {
            return std::tie(x._normalModel, x._headModel, x._normalColliders, x._headColliders);
        }),
        Fields<ZyvoSnapzone>([](auto& x) {
            return std::tie(x._IsActive, x._targets, x._snapTransform, x._forceSnapOnTriggerEnter,
                            x._isGrabbableWhenSnapped, x._onRemoveTriggerSleepTime);
        }),
        Fields<ZyvoTrekorer::ZyvoGrabber>([](auto& x) { return std::tie(x._controllerTracker); }),
        Fields<BezierCurve>([](auto& x) { return std::tie(x._Points); }),
        Fields<Line>([](auto& x) { return std::tie(x._Point1, x._Point2); }),
        Fields<BezierSpline>([](auto& x) {
            return std::tie(x._useLineRenderer, x._points, x._modes, x._tangentOffset,
                            x._useSourceDestination, x._sourceTransform, x._destinationTransform, x._matLR,
                            x._textureSpeed, x._lrTextureMode);
        }),
        Fields<BezierTipManipulator>([](auto& x) { return std::tie(x._spline, x._point1, x._point2); }),
        Fields<SplineWalker>([](auto& x) { return std::tie(x.spline, x.duration, x.progress); }),
        Fields<Indicator>(),
        Fields<IndicatorLamp>([](auto& x) {
            return std::tie(x._lampColor, x._litIntensity, x._unlitIntensity, x._light, x._lampRenderer);
        }),
        Fields<Display>([](auto& x) { return std::tie(x._text, x._startText); }),
        Fields<BaseInteractablePanel>([](auto& x) { return std::tie(x._interactableColliders); }),
        Fields<ButtonObject>([](auto& x) {
            return std::tie(x._minButtonHeight, x._maxButtonHeight, x._eventPasser, x._pressObject,
                            x._buttonCollider, x._pressDelay, x.LinkedPanel);
        }),
        Fields<OnOffSwitch>([](auto& x) {
            return std::tie(x._minAngle, x._maxAngle, x._localRotationAxis, x._eventPasser, x._switchDelay,
                            x._switchStartState);
        }),
        Fields<TurnableJointSnapObject>([](auto& x) { return std::tie(x._jointTransform, x._grabbable); }),
        Fields<TurnableJointSnapZone>([](auto& x) {
            return std::tie(x._objectToSnap, x._jointTransform, x._useLimits, x._minLimit, x._maxLimit,
                            x._totalRotation, x._clockwise, x._hasScrew, x._screwObject, x._screwDelta,
                            x._destroyScrew);
        }),
        Fields<TurnableJointLimitRotationDirection>([](auto& x) { return std::tie(x._snapZone); }),
        Fields<ZyvoLever>([](auto& x) {
            return std::tie(x.MinimumXRotation, x.MaximumXRotation, x.InitialXRotation, x.SwitchOnSound,
                            x.SwitchOffSound, x.SwitchTolerance, x.UseSmoothLook, x.SmoothLookSpeed,
                            x.AllowPhysicsForces, x.ReturnToCenter, x.ReturnLookSpeed, x.SnapToGrabber,
                            x.DropLeverOnActivation, x.LeverPercentage, x.ShowEditorGizmos);
        }),
        Fields<ZyvoRotator>([](auto& x) {
            return std::tie(x._grabbable, x._grabbableAnchor, x._sourceTransform, x._destinationTransform,
                            x._rotationTransform, x._rotateInOneDirection,
                            x._changeGrabbableForceKinematicOnDrop, x._rotationType, x._rotationMode,
                            x._handLocalRotationAxis, x._localRotationAxis, x._degreesToRotate,
                            x._restrictedRotationspeed, x._maxRotationAngle, x._minRotationAngle,
                            x.TotalRotationDifference);
        }),
        Fields<ZyvoSteeringWheel>([](auto& x) {
            return std::tie(x.MinAngle, x.MaxAngle, x.RotatorObject, x.RotationSpeed, x.AllowTwoHanded,
                            x.ReturnToCenter, x.ReturnToCenterSpeed, x.ShowEditorGizmos);
        }),
        Fields<ZyvoTurnableJointTarget>([](auto& x) { return std::tie(x._grabbable); }),
        Fields<ZyvoTurnableJoint>(
            [](auto& x) {
                // All four flags about direction and sign are tied here, although the settle
                // function below puts two of them back. They still belong in the text, so a clone
                // that loses one of them is noticed.
                return std::tie(x.CanSnapIn, x.CanSnapOut, x.CanRotate, x._changeGrabPhysics,
                                x._rotateInOneDirection, x._rotateInOneDirectionNegative,
                                x._ignoreNegativeAngles, x._ignorePositiveAngles, x._needTwoHandsToRotate,
                                x._snappingDelay, x._rotationType, x._handLocalRotationAxis,
                                x._localRotationAxis, x._localRotationAnchor, x._snappingType,
                                x._maxRotationAngle, x._minRotationAngle, x._toolClampOffset,
                                x._toolClampAngle, x._localToolStartDirection, x._target, x._forceSnapOnStart,
                                x._snapInRange, x._snapOutRange, x._setTargetCollisionsToHandOnly,
                                x._keepTargetParentOnUnsnap, x._suppressReminder, x.TotalRotationDifference);
            },
            [](ZyvoTurnableJoint& x) {
                // Flipping turns this flag and _rotateInOneDirectionNegative on together if both
                // start out false, and they ask for opposite things. Putting this one back leaves
                // the negative one changed, so the pair still carries a value worth comparing.
                x._rotateInOneDirection = false;
                // The same for the angles: _ignorePositiveAngles keeps its flipped value. If both
                // started out false, the original goes into the copy with false here and true
                // there, which doesn't contradict itself.
                x._ignoreNegativeAngles = false;
            }),
        Fields<PlayerPositionTeleporter>([](auto& x) { return std::tie(x._moveableTransformRoot); }),
        Fields<ZyvoPlayerTeleport>([](auto& x) {
            // The layer mask is tied through its inner value, so that Change meets the plain value
            // and not the wrapper around it, for which it has no case of its own.
            return std::tie(x._spline, x._teleporter, x._cursorBlueprint, x._button, x._teleportSetting,
                            x._teleportingAllowed, x._range, x._minimumElevation, x._gravity, x._aimVelocity,
                            x._splineHandlePercentage, x._startColor, x._endColorValid, x._endColorInvalid,
                            x._maxInclineAngle, x._ignoreLayers.value);
        }),
        Fields<ZyvoPlayerTeleportCursor>(
            [](auto& x) { return std::tie(x._validRenderer, x._invalidRenderer); }),
        Fields<ZyvoTeleportLadderPoint>(
            [](auto& x) { return std::tie(x._teleportRadius, x._iconTransform, x._connectedPoint); }),
        Fields<ZyvoTeleportMarker>([](auto& x) { return std::tie(x._markerType); }),
        Fields<ZyvoTeleportPathPoint>([](auto& x) { return std::tie(x._nextPoints); }),
        Fields<ZyvoTeleportPathLinkPoint>([](auto& x) { return std::tie(x._linkpoint); }),
        Fields<ZyvoTeleportPath>([](auto& x) {
            return std::tie(x._pathPoints, x._bothDirections, x._showOnlyConnectedTeleportPoints,
                            x._nextPathPoints, x._previousPathPoints);
        }),
        Fields<ZyvoTeleportPoint>([](auto& x) {
            return std::tie(x._renderer, x._teleportRadius, x._activeColor, x._inactiveColor,
                            x._projectOnGround, x._projectOnGroundElevationOffset, x._teleportType);
        }),
        Fields<ZyvoTeleporter>([](auto& x) {
            return std::tie(x._player, x._headTransform, x._playerController, x._screenFade,
                            x.FadeScreenOnTeleport, x._fadeTime);
        }),
        Fields<Training::ActivityPartSaveLoader>([](auto& x) { return std::tie(x._objectsToSave); }),
        Fields<Training::ActivityScreen>([](auto& x) {
            return std::tie(x._quitButton, x._allActivitiesCompletedText, x._disableInteractionsOverlay);
        }),
        Fields<Training::ActivityScreenController>([](auto& x) {
            // The first of two probes for this class. _exampleActivities is left out here and
            // handled by the next one, which resizes the list to 2 and reads only its size: there
            // the clone has to arrive at the same count, while the content of the entries isn't
            // compared.
            return std::tie(x._activitiesScreen, x._libraryList, x._confirmationScreen,
                            x._portalcommunication);
        }),
        Probe<Training::ActivityScreenController>(
            [](auto& x) { x._exampleActivities.resize(2); },
            [](const auto& x) { return SettingsText(x._exampleActivities.size()); }),
        Fields<Training::AudioManager>(
            [](auto& x) { return std::tie(x.SFXReferenceSource, x.SFXSourceCount); }),
        Probe<Training::AudioManager>(
            [](auto& x) {
                // An entry is a pair of Key and Value. Change has no case for such a pair and
                // would append an entry with nothing set, so the key is written by hand and the
                // value stays at its default.
                x._audioDictionaryItemList.push_back({"Beep", {}});
            },
            [](const auto& x) {
                // Collects the whole list in one string, so a missing entry, another key or
                // another order all make the text of the clone differ from that of the original.
                std::string keys;
                for (const auto& item : x._audioDictionaryItemList)
                    keys += SettingsText(item.Key, item.Value);
                // The list has no fixed length, so its entries can't be passed to SettingsText in
                // one call as the tied fields are; the joined string stands for them all.
                return keys;
            }),
        Fields<Training::CSVConverter>([](auto& x) { return std::tie(x._csv, x._jsonMaker, x._languages); }),
        Fields<Training::CountDownPanel>([](auto& x) {
            return std::tie(x._timerText, x._timerTextParent, x._realTime, x._simTime, x._isCounting,
                            x._timeStringFormat);
        }),
        Fields<Training::DocentraGameplayFlowController>(),
        Fields<Training::DocentraSDKObject>(
            [](auto& x) { return std::tie(x._id, x._arrow, x._trashType, x._disableOnAwake); }),
        Fields<Training::DocentraSDKObjectArrow>([](auto& x) {
            return std::tie(x._useCurrentParentAsCenter, x._keepLocalTransformation, x._parentObjectTransform,
                            x._distanceFromObjectCenter, x._localStartPos, x._localStartRotation);
        }),
        Fields<Training::DocentraSDKReferenceManager>([](auto& x) {
            return std::tie(x._leftPointerCollider, x._rightPointerCollider, x._leftPointerTrigger,
                            x._rightPointerTrigger, x._headTransform, x._handLeftRenderer,
                            x._handRightRenderer, x._leftGrabber, x._rightGrabber, x._gloveMat,
                            x._highlightShader, x._unHighlightableMaterials, x._unHighlightableShaders,
                            x._killYValue, x._killYRespawnTransform, x._teleporter);
        }),
        Fields<Training::MainMessage>(
            [](auto& x) { return std::tie(x._mainText, x._mainStepNumberText, x._animator); }),
        Fields<Training::CompletedMessage>([](auto& x) { return std::tie(x._mainText); }),
        Fields<Training::InGameUIManager>([](auto& x) {
            return std::tie(x._mainMessageBlueprint, x._completedMessageBlueprint, x._messageWindow,
                            x._titleTMP);
        }),
        Fields<Training::InstructionJSONMaker>(),
        Fields<Training::InstructionViewer>([](auto& x) {
            return std::tie(x._titleTMP, x._frontBuffer, x._backBuffer, x._templateText, x._templateImage,
                            x._instructionText, x._UICamera, x._instructionsParent,
                            x._certificationTimerParent, x._timedCertificationTimerTMP, x._fadeTime,
                            x._animationTime);
        }),
        Fields<Training::JobHandlerBase>([](auto& x) { return std::tie(x.SimLogDirectory); }),
        Fields<Training::LaunchSceneManager>([](auto& x) { return std::tie(x._uiController); }),
        Fields<Training::LaunchSceneUIController>([](auto& x) {
            return std::tie(x._securityPanel, x._loadingPanel, x._fatalErrorPanel, x._startConfirmationPanel,
                            x._uiPointer, x._securityPanelQuitButton, x._securityPanelTextField,
                            x._fatalErrorPanelQuitButton, x._fatalErrorPanelTextField,
                            x._startConfirmationPanelStartButton, x._startConfirmationPanelTextField);
        }),
        Fields<Training::LocalizationKeyChecker>(),
        Fields<Training::PortalCommunicationUIManager>([](auto& x) {
            return std::tie(x._activitymanager, x._mainLoadingImage, x._activityScreen, x._confirmationScreen,
                            x._loadingMessageRotateSpeed, x._loadingIcon);
        }),
        Fields<Training::PortalCommunicationSceneManager>([](auto& x) { return std::tie(x._uiManager); }),
        Fields<Training::ZyvoRebrander>(
            [](auto& x) { return std::tie(x._componentType, x._brandImageType, x._posterIndex); }),
        Fields<Training::ReturnButtons>([](auto& x) {
            return std::tie(x._returnToMenuButton, x._returnToLobbyButton, x._requestHelpButton,
                            x._requestHelpButtonRenderer, x._helpRequestedColor);
        }),
        Fields<Training::ToolTip>([](auto& x) { return std::tie(x._text, x._sprite, x._lineRenderer); }),
        Fields<Training::ToolTipManager>([](auto& x) { return std::tie(x._toolTipBlueprint); }),
        Fields<Training::BaseTrainingBlock>([](auto& x) { return std::tie(x.BlockID, x.SkipBlock); }),
        Fields<Training::DelayBlock>([](auto& x) { return std::tie(x._secondsToWait); }),
        Fields<Training::StartBlockBasedOnID>([](auto& x) { return std::tie(x._trainingBlockList); }),
        Fields<Training::TrainingGroupBlock>([](auto& x) { return std::tie(x.TrainingBlocks); }),
        Fields<Training::TrainingBlockFlowManager>([](auto& x) { return std::tie(x._mainBlock); }),
        Fields<Training::UIInstructionTemplate>(),
        Fields<Training::UIInstructionText>([](auto& x) { return std::tie(x._text); }),
        Fields<Training::UIInstructionImage>([](auto& x) { return std::tie(x._text, x._image); }),
        Fields<Training::ZyvoDocentraGameplayFlowLauncher>(
            [](auto& x) { return std::tie(x._activityPartSaveLoader); }),
    };
    // The tests' own.
    for (const char* name : {"PressLog", "Disposable", "TestPanel", "CountingIndicator"})
        probes.push_back({std::string("Zyvo.Interactions.(anonymous namespace).") + name, {}, {}});
    // The component classes declared in the test files, PressLog among them, were added just
    // before with the unnamed namespace as part of their name. That name starts with this prefix
    // too, so they belong to this call. They have no functions to change or read settings.
    Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Interactions.", probes);
    // Gets the same mixed list as the call before; the name given first tells the two apart, so
    // the probes need not be sorted by namespace. A type from a third namespace would need a call
    // of its own.
    Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Training.", probes);
}
