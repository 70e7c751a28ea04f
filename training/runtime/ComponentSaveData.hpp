/*
 * Declares the records that hold the saved state of scene components, one class for each kind of
 * component, under a common base. A record is used in two directions: SaveStageTypeData fills it
 * from a live component and LoadStageTypeData applies it to one, while VisitMembers presents its
 * fields to a visitor under their stored names. Records of script components share the copy
 * methods of SceneBehaviourSaveData, which handle the enabled flag; records of engine components
 * override both methods. Links to other components and to assets are kept as optional ID strings,
 * in which null and the empty string are two different states.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/Joint.hpp"
#include "training/runtime/SaveDataVisitor.hpp"
#include "training/runtime/TrashType.hpp"

namespace Zyvo::Training {

// Forward declarations are enough because this header only takes these two types by reference. The
// source file that calls their methods includes the full definitions.
class ActivityPartSaveData;
class ObjectReferenceStructure;

using Engine::JointDrive;
using Engine::JointProjectionMode;
using Engine::RotationDriveMode;
using Engine::SoftJointLimitSpring;
// The numbers are written out so that reordering the names cannot change a value. The light record
// is captured with Cone, and the shape is not applied on restore.
enum class LightShape { Cone = 0, Pyramid = 1, Box = 2 };

// The state of one scene component in an activity part's saved scene state. Member names and their order
// are the stored format. Each record class binds its own fields once, in a table that the text, the capture
// and the restore all walk (detail/RecordFields.hpp).
class ZyvoComponentSaveData {
public:
    // Each derived record hides this constant with its own. Use it when the class is known at
    // compile time, and ClassName() when only a base pointer or reference is at hand.
    static constexpr std::string_view StaticClassName = "ZyvoComponentSaveData";
    // Virtual so that deleting a derived record through a pointer to this base also destroys the
    // strings and lists that the derived class adds.
    virtual ~ZyvoComponentSaveData() = default;

    // The component's kind, as the engine's full type name.
    std::optional<std::string> _assemblyQualifiedTypeName;
    // Not derived from the component: the copy methods in ComponentSaveDataCopy.cpp neither read
    // it nor set it, so it keeps the value given through SetIsNew or by a visitor.
    bool _isNew = false;

    // Null until a name has been set or read. The reference points into the record, so it is valid
    // only as long as the record lives.
    const std::optional<std::string>& AssemblyQualifiedName() const { return _assemblyQualifiedTypeName; }
    // Takes the string by value and moves it in, so a caller that passes a temporary pays for no
    // second copy. Afterwards the optional holds a value, even when the name is empty.
    void SetAssemblyQualifiedName(std::string name) { _assemblyQualifiedTypeName = std::move(name); }
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool value) { _isNew = value; }

    // The record's class name, as the format's type attribute names it.
    virtual std::string_view ClassName() const = 0;
    // Every member, base classes first.
    virtual void VisitMembers(SaveDataVisitor& visitor);
    // Copies from the component into the record.
    virtual void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                                   ObjectReferenceStructure& structure) = 0;
    // Copies from the record onto the component; may replace the component.
    virtual void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                                   ObjectReferenceStructure& structure) = 0;
};

// Must stand first in the class body: it opens the public section in which the members that follow
// are declared. The stored class name is made from the class identifier itself, so renaming a
// record class also changes the type name in the format.
#define ZYVO_SAVE_RECORD(Class)                                 \
public:                                                         \
    static constexpr std::string_view StaticClassName = #Class; \
    std::string_view ClassName() const override { return StaticClassName; }

// Any script component without a record of its own: its enabled flag.
class SceneBehaviourSaveData : public ZyvoComponentSaveData {
    // The flag starts as true, so a record that was not filled from a component leaves that
    // component switched on when it is applied.
    ZYVO_SAVE_RECORD(SceneBehaviourSaveData)
    bool _enabled = true;
    bool Enabled() const { return _enabled; }
    void VisitMembers(SaveDataVisitor& visitor) override;
    // Reads the flag and ignores the part and the structure, which are there for records with
    // references. Derived script records inherit this method, so their further fields are not
    // captured here.
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    // Takes the pointer by reference because the base allows a load to replace the component. This
    // one does not, and it does nothing for a component that is not a Behaviour.
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Adds three fields and no copy methods. Through the inherited pair only the enabled flag moves
// between record and component, while the ID, the trash type and the active flag are carried for
// the component to use.
class ZyvoDocentraSDKObjectSaveData : public SceneBehaviourSaveData {
    ZYVO_SAVE_RECORD(ZyvoDocentraSDKObjectSaveData)
    std::optional<std::string> _ID;
    // A record without a stored trash type keeps None.
    TrashType _TrashType = TrashType::None;
    // Separate from the inherited _enabled and with the opposite default. The inherited load
    // applies _enabled and leaves this one untouched.
    bool _Active = false;
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// Carries the mark next to the inherited ID and flags. The inherited load does not apply it; the
// component reads it through IsMarked().
class ZyvoMarkableAreaSaveData : public ZyvoDocentraSDKObjectSaveData {
    ZYVO_SAVE_RECORD(ZyvoMarkableAreaSaveData)
    bool _isMarked = false;
    bool IsMarked() const { return _isMarked; }
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// Has the same field as the markable area record but is its sibling, so a cast from one to the
// other fails. Code that handles both has to test for both classes.
class ZyvoFoldingRulerSnapZoneSaveData : public ZyvoDocentraSDKObjectSaveData {
    ZYVO_SAVE_RECORD(ZyvoFoldingRulerSnapZoneSaveData)
    bool _isMarked = false;
    bool IsMarked() const { return _isMarked; }
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// Holds one flag of its own, which has no accessor, so users read and write the member directly.
class ZyvoToolcaseSaveData : public ZyvoDocentraSDKObjectSaveData {
    ZYVO_SAVE_RECORD(ZyvoToolcaseSaveData)
    bool _IsOpen = false;
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// The flags mix settings, such as _ParentToClone, with state at the time of saving, such as
// _IsSnapped. They all start as false, so a flag missing from the stored data reads as off.
class ZyvoHologramSnapzoneSaveData : public ZyvoDocentraSDKObjectSaveData {
    ZYVO_SAVE_RECORD(ZyvoHologramSnapzoneSaveData)
    bool _SnapOnStart = false, _SnapableOnStart = false, _IsGrabbableWhenSnapped = false,
         _HideCloneWhenUnsnapped = false, _InheritCloneScale = false, _ParentToClone = false,
         _DisableCollidersOnSnap = false, _SetCollidersToTriggers = false, _ForceSnapOnTriggerEnter = false,
         _CanSnap = false, _IsSnapped = false, _WasKinematic = false, _IsActive = false;
    // An entry may be null as well as empty, so a reader has to test for a value before it uses
    // the ID.
    std::vector<std::optional<std::string>> _disabledCollidersIDList;
    // Returns the list itself and not a copy, so a caller can fill it in place. The record does
    // not clear it: a second capture into the same record has to do that first, or the old IDs
    // stay in front.
    std::vector<std::optional<std::string>>& DisabledCollidersIDList() { return _disabledCollidersIDList; }
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// The hold type, grab physics and grab mechanic are the numbers of the grab framework's enumerations.
class ZyvoGrabbableSaveData : public SceneBehaviourSaveData {
    // Derives directly from the script-component record, so it has an enabled flag but no _ID or
    // trash type.
    ZYVO_SAVE_RECORD(ZyvoGrabbableSaveData)
    bool _IsKinematicOnDrop = false, _UseGravityOnDrop = false, _WasKinematic = false, _UsedGravity = false,
         _RemoteGrabbable = false, _HideHandGraphics = false, _ParentToHands = false,
         _ParentHandModel = false, _SnapHandModel = false, _CanBeDropped = false,
         _CanBeSnappedToSnapZone = false, _ForceDisableKinematicOnDrop = false;
    Engine::Vector3 _PreviousDirection, _DualGrabPosition;
    Engine::Quaternion _PreviousRotation, _DualGrabRotation;
    // Kept as int and not as an enum, so the record needs no header of the grab framework. The
    // names are attached by the field table: a _GrabMechanic of 1 pairs with Precise.
    int _GrabType = 0, _GrabPhysics = 0, _GrabMechanic = 0;
    // Plain numbers without a name table, unlike the three above.
    int _CustomHandPose = 0, _InitialHandPoseId = 0;
    float _GrabSpeed = 0, _RemoteGrabDistance = 0, _BreakDistance = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// Like the grabbable record it sits directly on the script-component record. Its fields are a mix
// of limits, such as _MaxRotationAngle, and progress, such as _TotalRotationDifference, and both
// are needed to continue a turn where it was saved.
class ZyvoTurnableJointSaveData : public SceneBehaviourSaveData {
    ZYVO_SAVE_RECORD(ZyvoTurnableJointSaveData)
    bool _CanSnapIn = false, _CanSnapOut = false, _CanRotate = false, _RotateInOneDirection = false,
         _RotateInOneDirectionNegative = false, _IsTargetSnapped = false;
    float _MaxRotationAngle = 0, _MinRotationAngle = 0, _SnapInRange = 0, _SnapOutRange = 0,
          _TotalRotationDifference = 0;
    Engine::Vector3 _LocalRotationAxis, _HandLocalRotationAxis;
    // Null when no target was stored. The record does not resolve the ID itself.
    std::optional<std::string> _TargetID;
    void VisitMembers(SaveDataVisitor& visitor) override;
};

// The records of engine components: each copies its component's state both ways itself.
class ZyvoTransformSaveData : public ZyvoComponentSaveData {
    // Position and rotation are taken in world space but the scale in local space, so the three do
    // not form one matrix that could be applied under another parent unchanged.
    ZYVO_SAVE_RECORD(ZyvoTransformSaveData)
    Engine::Vector3 _position, _scale;
    Engine::Quaternion _rotation;
    // Has three states: null for a node without a parent, an empty string for a parent that had no
    // ID, and otherwise the parent's ID. The restore acts differently on each.
    std::optional<std::string> _parentID;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoRigidbodySaveData : public ZyvoComponentSaveData {
    // The constraints are kept as one byte of flag bits. On restore they are masked, so a byte
    // with foreign bits is accepted and the extra bits are dropped.
    ZYVO_SAVE_RECORD(ZyvoRigidbodySaveData)
    std::uint8_t _constraints = 0;
    bool _detectCollisions = false, _freezeRotation = false, _isKinematic = false, _useGravity = false;
    // Negative values are replaced by 0 when they are applied, while the record itself keeps what
    // was stored.
    float _drag = 0, _angularDrag = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Keeps the playback state together with the clip reference, so that a sound can go on from the
// saved sample.
class ZyvoAudioSourceSaveData : public ZyvoComponentSaveData {
    ZYVO_SAVE_RECORD(ZyvoAudioSourceSaveData)
    bool _isPlaying = false, _loop = false, _mute = false, _enabled = true;
    std::optional<std::string> _audioClipID;
    // A position in samples and not in seconds, so it has a meaning only together with the clip of
    // _audioClipID.
    int _timeSamples = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Both a record of its own and the base of the four shape records. The shape records call its copy
// methods first, so a change here reaches all of them.
class ZyvoColliderSaveData : public ZyvoComponentSaveData {
    ZYVO_SAVE_RECORD(ZyvoColliderSaveData)
    bool _isTrigger = false, _enabled = true;
    // Set to null on each capture and not applied on restore. It stays a member because it is part
    // of the stored format.
    std::optional<std::string> _sharedMaterialID;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoBoxColliderSaveData : public ZyvoColliderSaveData {
    ZYVO_SAVE_RECORD(ZyvoBoxColliderSaveData)
    Engine::Vector3 _center, _size;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Adds shape values to the collider base. Center, radius and height are applied as stored, and the
// direction only when it is a valid axis.
class ZyvoCapsuleColliderSaveData : public ZyvoColliderSaveData {
    ZYVO_SAVE_RECORD(ZyvoCapsuleColliderSaveData)
    Engine::Vector3 _center;
    float _radius = 0, _height = 0;
    // An axis index from 0 to 2. A number outside that range is kept in the record but ignored on
    // restore.
    int _direction = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoMeshColliderSaveData : public ZyvoColliderSaveData {
    // The mesh ID serves as a marker here: null means the collider had no mesh, and an empty
    // string means it had one that stays in place.
    ZYVO_SAVE_RECORD(ZyvoMeshColliderSaveData)
    std::optional<std::string> _sharedMeshID;
    bool _convex = false;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoSphereColliderSaveData : public ZyvoColliderSaveData {
    ZYVO_SAVE_RECORD(ZyvoSphereColliderSaveData)
    Engine::Vector3 _center;
    float _radius = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// The mesh is an asset, so its ID comes from the activity part and not from the structure that
// maps components.
class ZyvoMeshFilterSaveData : public ZyvoComponentSaveData {
    ZYVO_SAVE_RECORD(ZyvoMeshFilterSaveData)
    std::optional<std::string> _sharedMeshID;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoMeshRendererSaveData : public ZyvoComponentSaveData {
    // One entry for each material slot, in slot order. Null means keep what the slot has now and
    // an empty string means an empty slot, which is the reverse of how _parentID and
    // _connectedBodyID use the two.
    ZYVO_SAVE_RECORD(ZyvoMeshRendererSaveData)
    std::vector<std::optional<std::string>> _sharedMaterialIDs;
    bool _enabled = true;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Holds what the joint kinds have in common and the link to the connected body. The derived joint
// records call its copy methods before their own.
class ZyvoJointSaveData : public ZyvoComponentSaveData {
    ZYVO_SAVE_RECORD(ZyvoJointSaveData)
    Engine::Vector3 _axis, _anchor, _connectedAnchor;
    float _breakForce = 0, _breakTorque = 0, _massScale = 0, _connectedMassScale = 0;
    bool _enableCollision = false, _autoConfigureConnectedAnchor = false, _enablePreprocessing = false;
    // The body ID is null for no body, empty for a body without an ID, and otherwise the ID. The
    // articulation body ID is set to null on capture and only checked on restore.
    std::optional<std::string> _connectedBodyID, _connectedArticulationBodyID;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Its projection settings are members of its own, because projection is not part of the joint
// base. The configurable joint record declares the same two floats separately.
class ZyvoCharacterJointSaveData : public ZyvoJointSaveData {
    ZYVO_SAVE_RECORD(ZyvoCharacterJointSaveData)
    Engine::Vector3 _swingAxis;
    SoftJointLimitSpring _twistLimitSpring, _swingLimitSpring;
    Engine::SoftJointLimit _lowTwistLimit, _highTwistLimit, _swing1Limit, _swing2Limit;
    bool _enableProjection = false;
    float _projectionDistance = 0, _projectionAngle = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoConfigurableJointSaveData : public ZyvoJointSaveData {
    ZYVO_SAVE_RECORD(ZyvoConfigurableJointSaveData)
    float _projectionAngle = 0, _projectionDistance = 0;
    // An enum in place of the on/off flag of the character joint record, so the two projection
    // settings cannot be copied into each other.
    JointProjectionMode _projectionMode = JointProjectionMode::None;
    JointDrive _slerpDrive, _angularYZDrive, _angularXDrive, _xDrive, _yDrive, _zDrive;
    RotationDriveMode _rotationDriveMode = RotationDriveMode::XYAndZ;
    Engine::Vector3 _targetAngularVelocity, _targetVelocity, _targetPosition, _secondaryAxis;
    // Normalized when it is applied, not when it is stored, so the record may hold a quaternion
    // whose length is not 1.
    Engine::Quaternion _targetRotation;
    Engine::SoftJointLimit _angularZLimit, _angularYLimit, _highAngularXLimit, _lowAngularXLimit,
        _linearLimit;
    SoftJointLimitSpring _angularYZLimitSpring, _angularXLimitSpring, _linearLimitSpring;
    // The empty braces set each motion to the enumeration's zero value, so a record that was not
    // filled has defined contents.
    Engine::ConfigurableJointMotion _angularZMotion{}, _angularYMotion{}, _angularXMotion{}, _zMotion{},
        _yMotion{}, _xMotion{};
    bool _configuredInWorldSpace = false, _swapBodies = false;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoHingeJointSaveData : public ZyvoJointSaveData {
    ZYVO_SAVE_RECORD(ZyvoHingeJointSaveData)
    Engine::JointMotor _motor;
    Engine::JointLimits _limits;
    Engine::JointSpring _spring;
    // The switches are stored apart from the motor, limits and spring values, so settings that are
    // turned off still survive a save and restore.
    bool _useMotor = false, _useLimits = false, _useSpring = false;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

// Here _spring is a single float, while the hinge record uses the same name for a struct. The
// field names need to be unique only within one record and its bases.
class ZyvoSpringJointSaveData : public ZyvoJointSaveData {
    ZYVO_SAVE_RECORD(ZyvoSpringJointSaveData)
    float _spring = 0, _damper = 0, _minDistance = 0, _maxDistance = 0, _tolerance = 0;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

class ZyvoLightSaveData : public ZyvoComponentSaveData {
    ZYVO_SAVE_RECORD(ZyvoLightSaveData)
    float _range = 0, _colorTemperature = 0, _spotAngle = 0, _bounceIntensity = 0, _intensity = 0;
    // The type is captured and applied, unlike _shape below it.
    Engine::LightType _type = Engine::LightType::Spot;
    LightShape _shape = LightShape::Cone;
    Engine::Color _color;
    bool _useColorTemperature = false;
    void VisitMembers(SaveDataVisitor& visitor) override;
    void SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
    void LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;
};

#undef ZYVO_SAVE_RECORD

}  // namespace Zyvo::Training
