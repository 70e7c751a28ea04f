/*
 * Describes the saved form of scene components to a SaveDataVisitor: which members exist, under
 * which names, in which order and of what kind. Each VisitMembers below the root first runs its
 * base's version, then calls BeginClass with its own class name, then hands over its own fields,
 * so the visitor meets the groups from base to derived. Enum tables pair names with numbers, and
 * small helpers cover nested joint structures shared by several classes. Within each class and
 * nested structure the names run in ordinal order, with uppercase letters before lowercase ones.
 */
#include <array>

#include "training/runtime/ComponentSaveData.hpp"

namespace Zyvo::Training {

// Name table tying each number of TrashType to its text, for example 1 to "PMD". The explicit
// specialisations stand above the VisitMembers bodies because C++ requires one to be declared
// before its first use would instantiate the primary template. The array length is written out, so
// adding an entry means raising the 3 as well.
template <>
struct SaveDataEnum<TrashType> {
    static constexpr std::array<EnumName, 3> Members{{{"None", 0}, {"PMD", 1}, {"Rest", 2}}};
};
template <>
struct SaveDataEnum<JointProjectionMode> {
    static constexpr std::array<EnumName, 3> Members{{{"None", 0}, {"PositionAndRotation", 1}, {"PositionOnly", 2}}};
};
// Has only two entries, and 0 already stands for a real mode, "XYAndZ", not for "None" as in the
// two tables above. A zeroed value therefore names a working drive mode.
template <>
struct SaveDataEnum<RotationDriveMode> {
    static constexpr std::array<EnumName, 2> Members{{{"XYAndZ", 0}, {"Slerp", 1}}};
};
template <>
struct SaveDataEnum<LightShape> {
    static constexpr std::array<EnumName, 3> Members{{{"Cone", 0}, {"Pyramid", 1}, {"Box", 2}}};
};
// Zero is "Spot" here, so a zero-valued light type is a spot light and not an unset one.
template <>
struct SaveDataEnum<Engine::LightType> {
    static constexpr std::array<EnumName, 3> Members{{{"Spot", 0}, {"Directional", 1}, {"Point", 2}}};
};
// The one table serves all six motion fields of the configurable joint, three angular and three
// linear. A change to a name or number here therefore affects every axis at once.
template <>
struct SaveDataEnum<Engine::ConfigurableJointMotion> {
    static constexpr std::array<EnumName, 3> Members{{{"Locked", 0}, {"Limited", 1}, {"Free", 2}}};
};

namespace {

// The grab framework's enumerations, by number.
constexpr std::array<EnumName, 3> HoldTypeNames{{{"HoldDown", 0}, {"Toggle", 1}, {"Inherit", 2}}};
// These tables are passed to the visitor by hand instead of through SaveDataEnum, so no type links
// them to a field. "None" is 2 here, not 0; a zero means "PhysicsJoint".
constexpr std::array<EnumName, 6> GrabPhysicsNames{
    {{"PhysicsJoint", 0}, {"Kinematic", 1}, {"None", 2}, {"FixedJoint", 3}, {"Velocity", 4}, {"DualGrab", 5}}};
constexpr std::array<EnumName, 2> GrabMechanicNames{{{"Snap", 0}, {"Precise", 1}}};

// Visits the spring as one nested structure under the given name. The lambda reaches the caller's
// object by reference, so it must not run after that object is gone. Inside it the members go to
// the visitor passed in as the parameter, not to the outer one, which leaves the visitor free to
// supply a different one for the nested level.
void VisitSpring(SaveDataVisitor& visitor, const char* name, SoftJointLimitSpring& value) {
    visitor.Struct(name, [&value](SaveDataVisitor& members) {
        members.Float("damper", value.damper);
        members.Float("spring", value.spring);
    });
}

// Used for linear, twist, swing and angular limits alike. The same three fields are visited in
// each case, so the unit of limit depends on the member that owns it and is not recorded here.
void VisitLimit(SaveDataVisitor& visitor, const char* name, Engine::SoftJointLimit& value) {
    visitor.Struct(name, [&value](SaveDataVisitor& members) {
        members.Float("bounciness", value.bounciness);
        members.Float("contactDistance", value.contactDistance);
        members.Float("limit", value.limit);
    });
}

// Covers the linear, angular and slerp drives of the configurable joint. All three numbers are
// visited even when the chosen rotation drive mode does not use that drive.
void VisitDrive(SaveDataVisitor& visitor, const char* name, JointDrive& value) {
    visitor.Struct(name, [&value](SaveDataVisitor& members) {
        members.Float("maximumForce", value.maximumForce);
        members.Float("positionDamper", value.positionDamper);
        members.Float("positionSpring", value.positionSpring);
    });
}

}  // namespace

// End of every base call chain, so these two members come first for every component. The class
// name is a literal here, while the derived classes pass StaticClassName.
void ZyvoComponentSaveData::VisitMembers(SaveDataVisitor& v) {
    v.BeginClass("ZyvoComponentSaveData");
    v.String("_assemblyQualifiedTypeName", _assemblyQualifiedTypeName);
    v.Bool("_isNew", _isNew);
}

// The base call is qualified on purpose: a plain VisitMembers(v) would call this method again and
// never end. Lookup of StaticClassName starts in the class that defines the method, so a derived
// class that lacked its own would pass on the inherited name and its group could not be told from
// its base's.
void SceneBehaviourSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_enabled", _enabled);
}

// Adds the identity and state shared by the markable area, ruler snap zone, toolcase and hologram
// snap zone. _TrashType goes through VisitEnum, which relies on the SaveDataEnum table for its
// type.
void ZyvoDocentraSDKObjectSaveData::VisitMembers(SaveDataVisitor& v) {
    SceneBehaviourSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_Active", _Active);
    v.String("_ID", _ID);
    VisitEnum(v, "_TrashType", _TrashType);
}

void ZyvoMarkableAreaSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoDocentraSDKObjectSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_isMarked", _isMarked);
}

// Has the same single member name as ZyvoMarkableAreaSaveData, but the two are siblings. Only the
// class name passed to BeginClass tells their groups apart.
void ZyvoFoldingRulerSnapZoneSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoDocentraSDKObjectSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_isMarked", _isMarked);
}

void ZyvoToolcaseSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoDocentraSDKObjectSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_IsOpen", _IsOpen);
}

// Sits four levels deep, so the visitor gets four BeginClass calls before the first flag below.
// Settings such as _SnapOnStart and current state such as _IsSnapped are visited side by side
// without distinction. _disabledCollidersIDList comes last because its lowercase d sorts after the
// capitals.
void ZyvoHologramSnapzoneSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoDocentraSDKObjectSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_CanSnap", _CanSnap);
    v.Bool("_DisableCollidersOnSnap", _DisableCollidersOnSnap);
    v.Bool("_ForceSnapOnTriggerEnter", _ForceSnapOnTriggerEnter);
    v.Bool("_HideCloneWhenUnsnapped", _HideCloneWhenUnsnapped);
    v.Bool("_InheritCloneScale", _InheritCloneScale);
    v.Bool("_IsActive", _IsActive);
    v.Bool("_IsGrabbableWhenSnapped", _IsGrabbableWhenSnapped);
    v.Bool("_IsSnapped", _IsSnapped);
    v.Bool("_ParentToClone", _ParentToClone);
    v.Bool("_SetCollidersToTriggers", _SetCollidersToTriggers);
    v.Bool("_SnapOnStart", _SnapOnStart);
    v.Bool("_SnapableOnStart", _SnapableOnStart);
    v.Bool("_WasKinematic", _WasKinematic);
    v.StringList("_disabledCollidersIDList", _disabledCollidersIDList);
}

// Builds directly on SceneBehaviourSaveData, so it has _enabled but not the _Active, _ID and
// _TrashType members of ZyvoDocentraSDKObjectSaveData.
void ZyvoGrabbableSaveData::VisitMembers(SaveDataVisitor& v) {
    SceneBehaviourSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Float("_BreakDistance", _BreakDistance);
    v.Bool("_CanBeDropped", _CanBeDropped);
    v.Bool("_CanBeSnappedToSnapZone", _CanBeSnappedToSnapZone);
    v.Int("_CustomHandPose", _CustomHandPose);
    VisitVector3(v, "_DualGrabPosition", _DualGrabPosition);
    VisitQuaternion(v, "_DualGrabRotation", _DualGrabRotation);
    v.Bool("_ForceDisableKinematicOnDrop", _ForceDisableKinematicOnDrop);
    // The table must be matched to the field by hand. With value 1, _GrabMechanic reads as
    // "Precise", but given HoldTypeNames by mistake the same 1 would read as "Toggle".
    v.Enum("_GrabMechanic", _GrabMechanic, GrabMechanicNames);
    v.Enum("_GrabPhysics", _GrabPhysics, GrabPhysicsNames);
    v.Float("_GrabSpeed", _GrabSpeed);
    // The field and table names differ here: _GrabType takes its names from HoldTypeNames.
    v.Enum("_GrabType", _GrabType, HoldTypeNames);
    v.Bool("_HideHandGraphics", _HideHandGraphics);
    v.Int("_InitialHandPoseId", _InitialHandPoseId);
    v.Bool("_IsKinematicOnDrop", _IsKinematicOnDrop);
    v.Bool("_ParentHandModel", _ParentHandModel);
    v.Bool("_ParentToHands", _ParentToHands);
    VisitVector3(v, "_PreviousDirection", _PreviousDirection);
    VisitQuaternion(v, "_PreviousRotation", _PreviousRotation);
    v.Float("_RemoteGrabDistance", _RemoteGrabDistance);
    v.Bool("_RemoteGrabbable", _RemoteGrabbable);
    v.Bool("_SnapHandModel", _SnapHandModel);
    v.Bool("_UseGravityOnDrop", _UseGravityOnDrop);
    v.Bool("_UsedGravity", _UsedGravity);
    v.Bool("_WasKinematic", _WasKinematic);
}

// Despite its name this is not part of the ZyvoJointSaveData family; it extends
// SceneBehaviourSaveData and has no anchor, axis or break force members. The minimum and maximum
// angles are visited as they stand, with no check that they are in order.
void ZyvoTurnableJointSaveData::VisitMembers(SaveDataVisitor& v) {
    SceneBehaviourSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_CanRotate", _CanRotate);
    v.Bool("_CanSnapIn", _CanSnapIn);
    v.Bool("_CanSnapOut", _CanSnapOut);
    VisitVector3(v, "_HandLocalRotationAxis", _HandLocalRotationAxis);
    v.Bool("_IsTargetSnapped", _IsTargetSnapped);
    VisitVector3(v, "_LocalRotationAxis", _LocalRotationAxis);
    v.Float("_MaxRotationAngle", _MaxRotationAngle);
    v.Float("_MinRotationAngle", _MinRotationAngle);
    v.Bool("_RotateInOneDirection", _RotateInOneDirection);
    v.Bool("_RotateInOneDirectionNegative", _RotateInOneDirectionNegative);
    v.Float("_SnapInRange", _SnapInRange);
    v.Float("_SnapOutRange", _SnapOutRange);
    v.String("_TargetID", _TargetID);
    v.Float("_TotalRotationDifference", _TotalRotationDifference);
}

// The parent is given as an ID string, and nothing here resolves it or says whether the position,
// rotation and scale are relative to it.
void ZyvoTransformSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.String("_parentID", _parentID);
    VisitVector3(v, "_position", _position);
    VisitQuaternion(v, "_rotation", _rotation);
    VisitVector3(v, "_scale", _scale);
}

void ZyvoRigidbodySaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Float("_angularDrag", _angularDrag);
    // The only member visited as a Byte. It is passed as a bare number with no name table, unlike
    // the enum members.
    v.Byte("_constraints", _constraints);
    v.Bool("_detectCollisions", _detectCollisions);
    v.Float("_drag", _drag);
    v.Bool("_freezeRotation", _freezeRotation);
    v.Bool("_isKinematic", _isKinematic);
    v.Bool("_useGravity", _useGravity);
}

// Derives from the component root, not from SceneBehaviourSaveData, so it has to visit _enabled
// itself. The collider and mesh renderer do the same.
void ZyvoAudioSourceSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.String("_audioClipID", _audioClipID);
    v.Bool("_enabled", _enabled);
    v.Bool("_isPlaying", _isPlaying);
    v.Bool("_loop", _loop);
    v.Bool("_mute", _mute);
    v.Int("_timeSamples", _timeSamples);
}

// Shared part of the box, capsule, mesh and sphere colliders. For a box the visitor sees two root
// members, then these three, then _center and _size: seven members in three groups.
void ZyvoColliderSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_enabled", _enabled);
    v.Bool("_isTrigger", _isTrigger);
    v.String("_sharedMaterialID", _sharedMaterialID);
}

void ZyvoBoxColliderSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoColliderSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    VisitVector3(v, "_center", _center);
    VisitVector3(v, "_size", _size);
}

void ZyvoCapsuleColliderSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoColliderSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    VisitVector3(v, "_center", _center);
    // The direction is a plain integer with no name table, so its number is the only form in which
    // it is visited.
    v.Int("_direction", _direction);
    v.Float("_height", _height);
    v.Float("_radius", _radius);
}

void ZyvoMeshColliderSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoColliderSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_convex", _convex);
    v.String("_sharedMeshID", _sharedMeshID);
}

void ZyvoSphereColliderSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoColliderSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    VisitVector3(v, "_center", _center);
    v.Float("_radius", _radius);
}

void ZyvoMeshFilterSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.String("_sharedMeshID", _sharedMeshID);
}

// Takes a list of material IDs under _sharedMaterialIDs, where a collider has a single string
// under _sharedMaterialID.
void ZyvoMeshRendererSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_enabled", _enabled);
    v.StringList("_sharedMaterialIDs", _sharedMaterialIDs);
}

// Common part of the character, configurable, hinge and spring joints. The connected bodies are
// held as ID strings, one for a body and one for an articulation body, and both are visited
// whichever is in use.
void ZyvoJointSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    VisitVector3(v, "_anchor", _anchor);
    v.Bool("_autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
    VisitVector3(v, "_axis", _axis);
    v.Float("_breakForce", _breakForce);
    v.Float("_breakTorque", _breakTorque);
    VisitVector3(v, "_connectedAnchor", _connectedAnchor);
    v.String("_connectedArticulationBodyID", _connectedArticulationBodyID);
    v.String("_connectedBodyID", _connectedBodyID);
    v.Float("_connectedMassScale", _connectedMassScale);
    v.Bool("_enableCollision", _enableCollision);
    v.Bool("_enablePreprocessing", _enablePreprocessing);
    v.Float("_massScale", _massScale);
}

void ZyvoCharacterJointSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoJointSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Bool("_enableProjection", _enableProjection);
    VisitLimit(v, "_highTwistLimit", _highTwistLimit);
    VisitLimit(v, "_lowTwistLimit", _lowTwistLimit);
    v.Float("_projectionAngle", _projectionAngle);
    v.Float("_projectionDistance", _projectionDistance);
    VisitLimit(v, "_swing1Limit", _swing1Limit);
    VisitLimit(v, "_swing2Limit", _swing2Limit);
    VisitVector3(v, "_swingAxis", _swingAxis);
    VisitSpring(v, "_swingLimitSpring", _swingLimitSpring);
    VisitSpring(v, "_twistLimitSpring", _twistLimitSpring);
}

// Every axis has its own motion, while the angular drives and limit springs are split into X and a
// joint YZ pair. X also has separate low and high limits, where Y and Z have one each. The mode
// fields do not filter anything: _slerpDrive and the X and YZ drives are all visited whatever
// _rotationDriveMode holds.
void ZyvoConfigurableJointSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoJointSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    VisitDrive(v, "_angularXDrive", _angularXDrive);
    VisitSpring(v, "_angularXLimitSpring", _angularXLimitSpring);
    VisitEnum(v, "_angularXMotion", _angularXMotion);
    VisitLimit(v, "_angularYLimit", _angularYLimit);
    VisitEnum(v, "_angularYMotion", _angularYMotion);
    VisitDrive(v, "_angularYZDrive", _angularYZDrive);
    VisitSpring(v, "_angularYZLimitSpring", _angularYZLimitSpring);
    VisitLimit(v, "_angularZLimit", _angularZLimit);
    VisitEnum(v, "_angularZMotion", _angularZMotion);
    v.Bool("_configuredInWorldSpace", _configuredInWorldSpace);
    VisitLimit(v, "_highAngularXLimit", _highAngularXLimit);
    VisitLimit(v, "_linearLimit", _linearLimit);
    VisitSpring(v, "_linearLimitSpring", _linearLimitSpring);
    VisitLimit(v, "_lowAngularXLimit", _lowAngularXLimit);
    v.Float("_projectionAngle", _projectionAngle);
    v.Float("_projectionDistance", _projectionDistance);
    VisitEnum(v, "_projectionMode", _projectionMode);
    VisitEnum(v, "_rotationDriveMode", _rotationDriveMode);
    VisitVector3(v, "_secondaryAxis", _secondaryAxis);
    VisitDrive(v, "_slerpDrive", _slerpDrive);
    v.Bool("_swapBodies", _swapBodies);
    VisitVector3(v, "_targetAngularVelocity", _targetAngularVelocity);
    VisitVector3(v, "_targetPosition", _targetPosition);
    VisitQuaternion(v, "_targetRotation", _targetRotation);
    VisitVector3(v, "_targetVelocity", _targetVelocity);
    VisitDrive(v, "_xDrive", _xDrive);
    VisitEnum(v, "_xMotion", _xMotion);
    VisitDrive(v, "_yDrive", _yDrive);
    VisitEnum(v, "_yMotion", _yMotion);
    VisitDrive(v, "_zDrive", _zDrive);
    VisitEnum(v, "_zMotion", _zMotion);
}

void ZyvoHingeJointSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoJointSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    // The three hinge structures are written out in place, since their fields match none of the
    // shared helpers. The lambdas capture this, so the save data object must outlive any call to
    // them.
    v.Struct("_limits", [this](SaveDataVisitor& m) {
        m.Float("bounceMinVelocity", _limits.bounceMinVelocity);
        m.Float("bounciness", _limits.bounciness);
        m.Float("contactDistance", _limits.contactDistance);
        m.Float("max", _limits.max);
        m.Float("min", _limits.min);
    });
    v.Struct("_motor", [this](SaveDataVisitor& m) {
        m.Float("force", _motor.force);
        m.Bool("freeSpin", _motor.freeSpin);
        m.Float("targetVelocity", _motor.targetVelocity);
    });
    // VisitSpring would not do here: it covers only damper and spring, and targetPosition would be
    // left out.
    v.Struct("_spring", [this](SaveDataVisitor& m) {
        m.Float("damper", _spring.damper);
        m.Float("spring", _spring.spring);
        m.Float("targetPosition", _spring.targetPosition);
    });
    v.Bool("_useLimits", _useLimits);
    v.Bool("_useMotor", _useMotor);
    v.Bool("_useSpring", _useSpring);
}

// _spring is a single float in this class, while the hinge joint uses the same name for a nested
// structure. The name alone therefore does not fix the kind of value; the class group is needed
// too.
void ZyvoSpringJointSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoJointSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Float("_damper", _damper);
    v.Float("_maxDistance", _maxDistance);
    v.Float("_minDistance", _minDistance);
    v.Float("_spring", _spring);
    v.Float("_tolerance", _tolerance);
}

// Visits the full set for every kind of light, so _spotAngle and _shape are present even when
// _type is 1, "Directional". The shape and type have separate tables, in which the same number
// means different things: 2 is "Box" for _shape but "Point" for _type.
void ZyvoLightSaveData::VisitMembers(SaveDataVisitor& v) {
    ZyvoComponentSaveData::VisitMembers(v);
    v.BeginClass(StaticClassName);
    v.Float("_bounceIntensity", _bounceIntensity);
    VisitColor(v, "_color", _color);
    v.Float("_colorTemperature", _colorTemperature);
    v.Float("_intensity", _intensity);
    v.Float("_range", _range);
    VisitEnum(v, "_shape", _shape);
    v.Float("_spotAngle", _spotAngle);
    VisitEnum(v, "_type", _type);
    v.Bool("_useColorTemperature", _useColorTemperature);
}

}  // namespace Zyvo::Training
