/*
 * Binds the fields of the base record and of the script-component records to the names they are
 * stored under, one table for each record class. Each table is a local static in its own function,
 * so it is built on the first call and the same object is handed out afterwards. The lines at the
 * end tie a record class to its direct base and its table, and VisitMembers uses them to present
 * base fields before own fields. The entries follow the member order of the header, and that order
 * is part of the stored format.
 */
#include "training/runtime/ComponentSaveData.hpp"

#include <array>

#include "engine/Component.hpp"
#include "training/runtime/detail/RecordFields.hpp"

// The base record and the records of script components. Beyond the enabled flag, the components copy these
// records themselves (IActivityPartSaveLoadable): the fields here are only stored.

namespace Zyvo::Training {

using detail::Bind;
using detail::RecordContext;
using detail::RecordFields;
using detail::VisitNumberByName;

namespace {

// The grab framework's enumerations, by number.
constexpr std::array<EnumName, 3> HoldTypeNames{{{"HoldDown", 0}, {"Toggle", 1}, {"Inherit", 2}}};
// A record keeps the grab physics as a plain int, and this table pairs the int with a name: 3 goes
// with FixedJoint. Names and numbers both belong to the grab framework, so an entry changes only
// when that enumeration does.
constexpr std::array<EnumName, 6> GrabPhysicsNames{{{"PhysicsJoint", 0},
                                                    {"Kinematic", 1},
                                                    {"None", 2},
                                                    {"FixedJoint", 3},
                                                    {"Velocity", 4},
                                                    {"DualGrab", 5}}};
// These arrays are passed as template arguments to VisitNumberByName, which is why they are
// constants at namespace scope and not locals of the function that uses them.
constexpr std::array<EnumName, 2> GrabMechanicNames{{{"Snap", 0}, {"Precise", 1}}};

// Set by the dispatch and by the capture, not by the component.
const auto& BaseFields() {
    using R = ZyvoComponentSaveData;
    using F = Bind<R>;
    // Bound to the record alone, with no component type, so these two entries carry no step that
    // reads or writes a component.
    static const RecordFields<R> fields{
        F::Stored("_assemblyQualifiedTypeName", &R::_assemblyQualifiedTypeName),
        F::Stored("_isNew", &R::_isNew),
    };
    return fields;
}

// The one table here that is bound to a component type, and so the one whose entry can carry a
// Saving and a Loading step. Records derived from SceneBehaviourSaveData get the flag through
// their base and must not list it again.
const auto& SceneBehaviourFields() {
    using R = SceneBehaviourSaveData;
    using F = Bind<R, Engine::Component>;
    static const RecordFields<R, Engine::Component> fields{
        // Components that cannot be switched off keep their state.
        F::Stored("_enabled", &R::_enabled)
            .Saving([](R& r, Engine::Component& c, RecordContext) { r._enabled = c.Enabled(); })
            .Loading([](const R& r, Engine::Component& c, RecordContext) {
                // Enabled() can be read on a plain Component, but SetEnabled is reached through
                // Behaviour. The pointer cast gives null for a component of another kind, and the
                // restore then skips the step instead of failing.
                if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(&c)) behaviour->SetEnabled(r._enabled);
            }),
    };
    return fields;
}

// These entries move values between the record and its visitor only. Whoever fills the record from
// the component has to set them before the record is written.
const auto& DocentraSDKObjectFields() {
    using R = ZyvoDocentraSDKObjectSaveData;
    using F = Bind<R>;
    static const RecordFields<R> fields{
        F::Stored("_ID", &R::_ID),
        F::Stored("_TrashType", &R::_TrashType),
        F::Stored("_Active", &R::_Active),
    };
    return fields;
}

const auto& MarkableAreaFields() {
    using R = ZyvoMarkableAreaSaveData;
    using F = Bind<R>;
    static const RecordFields<R> fields{F::Stored("_isMarked", &R::_isMarked)};
    return fields;
}

// Stores the same field name as the markable area. The two tables stay separate because the member
// pointers belong to different record classes, and neither class derives from the other.
const auto& FoldingRulerSnapZoneFields() {
    using R = ZyvoFoldingRulerSnapZoneSaveData;
    using F = Bind<R>;
    static const RecordFields<R> fields{F::Stored("_isMarked", &R::_isMarked)};
    return fields;
}

const auto& ToolcaseFields() {
    using R = ZyvoToolcaseSaveData;
    using F = Bind<R>;
    static const RecordFields<R> fields{F::Stored("_IsOpen", &R::_IsOpen)};
    return fields;
}

// The last entry is a list of IDs, while the others are single flags. A new flag of this record
// needs an entry here as well as a member in the class, because a member without an entry is not
// visited.
const auto& HologramSnapzoneFields() {
    using R = ZyvoHologramSnapzoneSaveData;
    using F = Bind<R>;
    static const RecordFields<R> fields{
        F::Stored("_SnapOnStart", &R::_SnapOnStart),
        F::Stored("_SnapableOnStart", &R::_SnapableOnStart),
        F::Stored("_IsGrabbableWhenSnapped", &R::_IsGrabbableWhenSnapped),
        F::Stored("_HideCloneWhenUnsnapped", &R::_HideCloneWhenUnsnapped),
        F::Stored("_InheritCloneScale", &R::_InheritCloneScale),
        F::Stored("_ParentToClone", &R::_ParentToClone),
        F::Stored("_DisableCollidersOnSnap", &R::_DisableCollidersOnSnap),
        F::Stored("_SetCollidersToTriggers", &R::_SetCollidersToTriggers),
        F::Stored("_ForceSnapOnTriggerEnter", &R::_ForceSnapOnTriggerEnter),
        F::Stored("_CanSnap", &R::_CanSnap),
        F::Stored("_IsSnapped", &R::_IsSnapped),
        F::Stored("_WasKinematic", &R::_WasKinematic),
        F::Stored("_IsActive", &R::_IsActive),
        F::Stored("_disabledCollidersIDList", &R::_disabledCollidersIDList),
    };
    return fields;
}

const auto& GrabbableFields() {
    using R = ZyvoGrabbableSaveData;
    using F = Bind<R>;
    // The three entries with a third argument replace the default handling of an int by one that
    // knows the names. The other ints, such as _CustomHandPose, have no name table and are bound
    // as they are.
    static const RecordFields<R> fields{
        F::Stored("_IsKinematicOnDrop", &R::_IsKinematicOnDrop),
        F::Stored("_UseGravityOnDrop", &R::_UseGravityOnDrop),
        F::Stored("_WasKinematic", &R::_WasKinematic),
        F::Stored("_UsedGravity", &R::_UsedGravity),
        F::Stored("_RemoteGrabbable", &R::_RemoteGrabbable),
        F::Stored("_HideHandGraphics", &R::_HideHandGraphics),
        F::Stored("_ParentToHands", &R::_ParentToHands),
        F::Stored("_ParentHandModel", &R::_ParentHandModel),
        F::Stored("_SnapHandModel", &R::_SnapHandModel),
        F::Stored("_CanBeDropped", &R::_CanBeDropped),
        F::Stored("_CanBeSnappedToSnapZone", &R::_CanBeSnappedToSnapZone),
        F::Stored("_ForceDisableKinematicOnDrop", &R::_ForceDisableKinematicOnDrop),
        F::Stored("_PreviousDirection", &R::_PreviousDirection),
        F::Stored("_DualGrabPosition", &R::_DualGrabPosition),
        F::Stored("_PreviousRotation", &R::_PreviousRotation),
        F::Stored("_DualGrabRotation", &R::_DualGrabRotation),
        F::Stored("_GrabType", &R::_GrabType, &VisitNumberByName<HoldTypeNames>),
        F::Stored("_GrabPhysics", &R::_GrabPhysics, &VisitNumberByName<GrabPhysicsNames>),
        F::Stored("_GrabMechanic", &R::_GrabMechanic, &VisitNumberByName<GrabMechanicNames>),
        F::Stored("_CustomHandPose", &R::_CustomHandPose),
        F::Stored("_InitialHandPoseId", &R::_InitialHandPoseId),
        F::Stored("_GrabSpeed", &R::_GrabSpeed),
        F::Stored("_RemoteGrabDistance", &R::_RemoteGrabDistance),
        F::Stored("_BreakDistance", &R::_BreakDistance),
    };
    return fields;
}

// Ranges, angles and axes are bound without a check or a conversion, so a value reaches the record
// just as the visitor delivers it.
const auto& TurnableJointFields() {
    using R = ZyvoTurnableJointSaveData;
    using F = Bind<R>;
    static const RecordFields<R> fields{
        F::Stored("_CanSnapIn", &R::_CanSnapIn),
        F::Stored("_CanSnapOut", &R::_CanSnapOut),
        F::Stored("_CanRotate", &R::_CanRotate),
        F::Stored("_RotateInOneDirection", &R::_RotateInOneDirection),
        F::Stored("_RotateInOneDirectionNegative", &R::_RotateInOneDirectionNegative),
        F::Stored("_IsTargetSnapped", &R::_IsTargetSnapped),
        F::Stored("_MaxRotationAngle", &R::_MaxRotationAngle),
        F::Stored("_MinRotationAngle", &R::_MinRotationAngle),
        F::Stored("_SnapInRange", &R::_SnapInRange),
        F::Stored("_SnapOutRange", &R::_SnapOutRange),
        F::Stored("_TotalRotationDifference", &R::_TotalRotationDifference),
        F::Stored("_LocalRotationAxis", &R::_LocalRotationAxis),
        F::Stored("_HandLocalRotationAxis", &R::_HandLocalRotationAxis),
        F::Stored("_TargetID", &R::_TargetID),
    };
    return fields;
}

}  // namespace

// The root of the chain of VisitMembers calls. It has no base to visit first, so it is written out
// here and not through the macro used for the derived records.
void ZyvoComponentSaveData::VisitMembers(SaveDataVisitor& visitor) { BaseFields().Visit(*this, visitor); }

// The second argument must be the direct base from the class declaration. Naming a more distant
// one would leave out the fields of the classes between: a toolcase record tied straight to
// SceneBehaviourSaveData would lose _ID, _TrashType and _Active.
ZYVO_RECORD_MEMBERS(SceneBehaviourSaveData, ZyvoComponentSaveData, SceneBehaviourFields())
ZYVO_RECORD_COPIES(SceneBehaviourSaveData, ZyvoComponentSaveData, SceneBehaviourFields())
ZYVO_RECORD_MEMBERS(ZyvoDocentraSDKObjectSaveData, SceneBehaviourSaveData, DocentraSDKObjectFields())
ZYVO_RECORD_MEMBERS(ZyvoMarkableAreaSaveData, ZyvoDocentraSDKObjectSaveData, MarkableAreaFields())
ZYVO_RECORD_MEMBERS(ZyvoFoldingRulerSnapZoneSaveData, ZyvoDocentraSDKObjectSaveData,
                    FoldingRulerSnapZoneFields())
ZYVO_RECORD_MEMBERS(ZyvoToolcaseSaveData, ZyvoDocentraSDKObjectSaveData, ToolcaseFields())
ZYVO_RECORD_MEMBERS(ZyvoHologramSnapzoneSaveData, ZyvoDocentraSDKObjectSaveData, HologramSnapzoneFields())
ZYVO_RECORD_MEMBERS(ZyvoGrabbableSaveData, SceneBehaviourSaveData, GrabbableFields())
ZYVO_RECORD_MEMBERS(ZyvoTurnableJointSaveData, SceneBehaviourSaveData, TurnableJointFields())

}  // namespace Zyvo::Training
