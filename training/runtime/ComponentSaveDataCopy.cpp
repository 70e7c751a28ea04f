/*
 * Copies state between live engine components and their records, in pairs of methods: the save
 * method reads the component into the record and the load method writes the record back. The
 * collider and joint shapes run the method of their base record first and then add their own
 * values. References are turned into IDs: links to other components go through the
 * ObjectReferenceStructure, assets through the ActivityPartSaveData. A load therefore needs the
 * structure and the part to know the saved IDs before it runs. Null and empty IDs have separate
 * meanings that differ between members, so the two methods of a pair must be changed together.
 */
#include <string>

#include "engine/Console.hpp"
#include "engine/RectTransform.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"

// The engine keeps no physic materials, articulation bodies, light shapes, colour temperatures or bounce
// intensities: their members are written with their defaults and not applied.

namespace Zyvo::Training {

using Engine::Component;

namespace {

template <class T>
T& As(Component& component) {
    // A cast to a reference cannot give null: a component of the wrong type throws std::bad_cast.
    // A record applied to the wrong kind of component thus stops before any of its values are
    // written.
    return dynamic_cast<T&>(component);
}

// A reference to another component: its GUID, none without one, "" for one the structure does not hold.
std::optional<std::string> ReferenceOf(Component* target, ObjectReferenceStructure& structure) {
    // Null, empty and a real ID must stay apart, because the joint restore clears the body for
    // null, keeps the current one for an empty string and looks up the rest.
    if (!target) return std::nullopt;
    // Checked before the lookup, so that GetIDByComponent is asked only about components that the
    // structure holds.
    if (!structure.HasComponent(target)) return std::string();
    return structure.GetIDByComponent(*target);
}

// Materials that the engine made for one renderer at run time are no assets.
bool IsRuntimeMaterial(const Engine::Material& material) { return material.Name().ends_with(" (Instance)"); }

}  // namespace

// The part and the structure are unnamed because this record has no references to resolve.
void SceneBehaviourSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    _enabled = component.Enabled();
}

void SceneBehaviourSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    // The pointer form of the cast gives null for a null pointer and for a component that is no
    // Behaviour, and both cases leave the method without an effect.
    if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component)) behaviour->SetEnabled(_enabled);
}

void ZyvoTransformSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData&,
                                              ObjectReferenceStructure& structure) {
    auto& transform = As<Engine::Transform>(component);
    // A RectTransform is skipped here and in the load below. Its record keeps the values it
    // already had, and the matching test on load keeps those from being applied. The two tests
    // must stay in step, or unset values would move the element.
    if (dynamic_cast<Engine::RectTransform*>(&transform)) return;
    if (Engine::Transform* parent = transform.Parent()) {
        if (structure.HasComponent(parent)) {
            // The parent may come later than its child in the scene, so only its ID is noted. The
            // structure must hold all components that can be parents before the capture starts.
            _parentID = structure.GetIDByComponent(*parent);
        } else {
            // The save goes on after the message. The empty ID tells the load to leave the parent
            // alone, so a node under an unmapped parent is not moved to the root.
            Engine::Console::LogError("Trying to save parent of " + transform.GetSceneObject().Name() +
                                      " but we could not find its id in the dictionary. Saving as empty...");
            _parentID = std::string();
        }
    } else {
        // Clears an ID left from an earlier capture into the same record. Null is what makes the
        // load detach the node.
        _parentID.reset();
    }
    // World position and world rotation, but local scale. The load writes them back through the
    // matching setters.
    _position = transform.Position();
    _scale = transform.LocalScale();
    _rotation = transform.Rotation();
}

void ZyvoTransformSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData&,
                                              ObjectReferenceStructure& structure) {
    auto& transform = As<Engine::Transform>(*component);
    if (dynamic_cast<Engine::RectTransform*>(&transform)) return;
    // An empty parent ID stands for a parent that was not mapped: the node's own parent stays.
    if (_parentID != std::string()) {
        // Stays null on three paths: no parent was saved, the ID is unknown, or the ID names a
        // component that is not a Transform. In each of them the node ends up without a parent.
        Engine::Transform* parent = nullptr;
        // A null _parentID also gets here, because a null optional is unequal to an empty string.
        // The test for a value comes first, since the ID is dereferenced right after it.
        if (_parentID && structure._componentsIDDictionary.ContainsKey(*_parentID)) {
            parent = dynamic_cast<Engine::Transform*>(structure.GetComponentByID(*_parentID));
        } else if (_parentID) {
            // Only an ID that was saved but is not known is reported. A null ID is the normal
            // state of a root node and passes in silence.
            Engine::Console::LogError("Trying to restore parent of " + transform.GetSceneObject().Name() +
                                      " but we could not find its id '" + *_parentID +
                                      "' in the dictionary. Resetting to null...");
        }
        // Must come before the three setters below. They overwrite whatever the change of parent
        // did to the pose, and the local scale has to be set relative to the final parent.
        transform.SetParent(parent, true);
    }
    // Runs even when the parent was left alone. As the value is in world space, the node lands on
    // the saved place wherever its parent is now.
    transform.SetPosition(_position);
    transform.SetLocalScale(_scale);
    transform.SetRotation(_rotation);
}

void ZyvoRigidbodySaveData::SaveStageTypeData(Component& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    auto& body = As<Engine::Rigidbody>(component);
    // Narrowed to one byte for the record. The load masks the byte again, because a record may
    // also have been filled from stored data.
    _constraints = static_cast<std::uint8_t>(body.Constraints());
    _detectCollisions = body.DetectCollisions();
    // Saved in addition to the constraints although both concern the rotation axes. The load
    // applies the constraints first and uses this flag only to add to them.
    _freezeRotation = body.FreezeRotation();
    _isKinematic = body.IsKinematic();
    _useGravity = body.UseGravity();
    _drag = body.Drag();
    _angularDrag = body.AngularDrag();
}

void ZyvoRigidbodySaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    auto& body = As<Engine::Rigidbody>(*component);
    // Only the bits that name a frozen axis; stored bits beyond them mean nothing.
    body.SetConstraints(static_cast<Engine::RigidbodyConstraints>(
        _constraints & static_cast<std::uint8_t>(Engine::RigidbodyConstraints::FreezeAll)));
    body.SetDetectCollisions(_detectCollisions);
    // Keeps the drag from going below zero: -0.5 becomes 0, and 1.5 stays 1.5. A NaN also becomes
    // 0, because its comparison with 0 is false.
    body.SetDrag(_drag >= 0 ? _drag : 0);
    body.SetAngularDrag(_angularDrag >= 0 ? _angularDrag : 0);
    // Set only when saved on: a saved false would thaw the rotation axes the constraints just froze.
    if (_freezeRotation) body.SetFreezeRotation(true);
    // Set as saved in both directions, unlike the rotation flag above, since no other value in the
    // record has already decided it.
    body.SetIsKinematic(_isKinematic);
    body.SetUseGravity(_useGravity);
}

void ZyvoAudioSourceSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                ObjectReferenceStructure&) {
    auto& source = As<Engine::AudioSource>(component);
    _isPlaying = source.IsPlaying();
    _loop = source.loop;
    _mute = source.mute;
    _enabled = source.Enabled();
    // The part keeps the clip as a referenced object and gives back the ID for it. The load asks
    // the part for the same ID, so the clip itself is not in this record.
    _audioClipID = parent.AddReferencedObject(source.Clip());
    _timeSamples = source.TimeSamples();
}

void ZyvoAudioSourceSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                ObjectReferenceStructure&) {
    auto& source = As<Engine::AudioSource>(*component);
    source.loop = _loop;
    // The clip is set before the sample position, because the position counts samples of that
    // clip.
    source.SetClip(parent.GetReferencedObject<Engine::AudioClip>(_audioClipID));
    source.SetTimeSamples(_timeSamples);
    source.mute = _mute;
    source.SetEnabled(_enabled);
    // Comes last, so that playback starts with the clip, position, loop, mute and enabled state
    // already in place.
    if (_isPlaying) source.Play();
}

// Also runs as the first step of the box, capsule, mesh and sphere records, so it may rely only on
// what the Collider base offers.
void ZyvoColliderSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    auto& collider = As<Engine::Collider>(component);
    _isTrigger = collider.IsTrigger();
    _enabled = collider.Enabled();
    // Clears a material ID that came from stored data or an earlier capture, so that the record
    // does not keep a reference that this capture did not make.
    _sharedMaterialID.reset();
}

void ZyvoColliderSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    auto& collider = As<Engine::Collider>(*component);
    collider.SetIsTrigger(_isTrigger);
    // Applied before the shape records write their sizes, because they call this method first.
    collider.SetEnabled(_enabled);
}

void ZyvoBoxColliderSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                ObjectReferenceStructure& structure) {
    // The class name in front makes this a direct call of the base version. Without it the virtual
    // call would come back to this method and never end.
    ZyvoColliderSaveData::SaveStageTypeData(component, parent, structure);
    auto& box = As<Engine::BoxCollider>(component);
    _center = box.Center();
    _size = box.Size();
}

void ZyvoBoxColliderSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                ObjectReferenceStructure& structure) {
    ZyvoColliderSaveData::LoadStageTypeData(component, parent, structure);
    // Cast after the base call and not before it. The pointer is passed by reference and a load
    // may replace the component, so a reference taken earlier could name the old one.
    auto& box = As<Engine::BoxCollider>(*component);
    box.SetCenter(_center);
    box.SetSize(_size);
}

void ZyvoCapsuleColliderSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                    ObjectReferenceStructure& structure) {
    ZyvoColliderSaveData::SaveStageTypeData(component, parent, structure);
    auto& capsule = As<Engine::CapsuleCollider>(component);
    _center = capsule.Center();
    _radius = capsule.Radius();
    _height = capsule.Height();
    // Stored as the engine's axis number, without a check. The check is on the load side, where
    // the number may come from stored data.
    _direction = capsule.Direction();
}

void ZyvoCapsuleColliderSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                    ObjectReferenceStructure& structure) {
    ZyvoColliderSaveData::LoadStageTypeData(component, parent, structure);
    auto& capsule = As<Engine::CapsuleCollider>(*component);
    capsule.SetCenter(_center);
    capsule.SetRadius(_radius);
    capsule.SetHeight(_height);
    // Only 0, 1 and 2 name an axis. With a stored 3 or -1 the call is skipped and the capsule
    // keeps the direction it has.
    if (_direction >= 0 && _direction <= 2) capsule.SetDirection(_direction);
}

void ZyvoMeshColliderSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                 ObjectReferenceStructure& structure) {
    ZyvoColliderSaveData::SaveStageTypeData(component, parent, structure);
    auto& collider = As<Engine::MeshCollider>(component);
    // Collision meshes are no assets the save data can refer to: "" keeps the collider's mesh on restore.
    if (collider.SharedMesh()) {
        // No reference is added to the part. The empty string only records that a mesh was
        // present.
        _sharedMeshID = std::string();
    } else {
        // Null makes the load remove the mesh, so a collider that had none when saved has none
        // afterwards, even if it was given one since.
        _sharedMeshID.reset();
    }
    _convex = collider.Convex();
}

void ZyvoMeshColliderSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                 ObjectReferenceStructure& structure) {
    ZyvoColliderSaveData::LoadStageTypeData(component, parent, structure);
    auto& collider = As<Engine::MeshCollider>(*component);
    // Only null acts here. An empty ID, and any other text, leaves the current mesh in place.
    if (!_sharedMeshID) collider.SetSharedMesh(nullptr);
    collider.SetConvex(_convex);
}

void ZyvoSphereColliderSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                   ObjectReferenceStructure& structure) {
    // Flag and trigger state come from the base, so this method adds only the two values that make
    // up a sphere.
    ZyvoColliderSaveData::SaveStageTypeData(component, parent, structure);
    auto& sphere = As<Engine::SphereCollider>(component);
    _center = sphere.Center();
    _radius = sphere.Radius();
}

void ZyvoSphereColliderSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                   ObjectReferenceStructure& structure) {
    ZyvoColliderSaveData::LoadStageTypeData(component, parent, structure);
    auto& sphere = As<Engine::SphereCollider>(*component);
    sphere.SetCenter(_center);
    sphere.SetRadius(_radius);
}

void ZyvoMeshFilterSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                               ObjectReferenceStructure&) {
    // A mesh filter's mesh is registered with the part, unlike a collision mesh, so the load can
    // bring back a mesh that was exchanged after the save.
    _sharedMeshID = parent.AddReferencedObject(As<Engine::MeshFilter>(component).SharedMesh());
}

void ZyvoMeshFilterSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                               ObjectReferenceStructure&) {
    auto& filter = As<Engine::MeshFilter>(*component);
    // Null leaves the filter as it is, in contrast to the mesh collider, where null removes the
    // mesh. The message names the scene object and passes it on as the context.
    if (!_sharedMeshID) {
        Engine::Console::Log("MeshFilter for SceneObject '" + filter.GetSceneObject().Name() +
                                 "' does not have a sharedMeshID. Ignoring...",
                             &filter.GetSceneObject());
        return;
    }
    // An empty ID names no object, so the lookup is skipped and the current mesh stays. Unlike a
    // null ID, this case is not logged.
    if (_sharedMeshID->empty()) return;
    filter.SetSharedMesh(parent.GetReferencedObject<Engine::Mesh>(_sharedMeshID));
}

void ZyvoMeshRendererSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                 ObjectReferenceStructure&) {
    auto& renderer = As<Engine::MeshRenderer>(component);
    // The loop below appends, so without this a second capture into the same record would double
    // the number of slots.
    _sharedMaterialIDs.clear();
    for (Engine::Material* material : renderer.SharedMaterials()) {
        if (!material) {
            // An empty slot is written as an empty string, because null is already taken for a
            // material that the load must not replace.
            _sharedMaterialIDs.emplace_back(std::string());
        } else if (IsRuntimeMaterial(*material)) {
            // Adds an entry without a value. A material named "Red (Instance)" is not registered
            // with the part, and its slot is left to whatever material the renderer has at restore
            // time.
            _sharedMaterialIDs.emplace_back();
        } else {
            // Each of the three branches adds exactly one entry, so the position in the list is
            // the slot number that the load relies on.
            _sharedMaterialIDs.push_back(parent.AddReferencedObject(material));
        }
    }
    _enabled = renderer.Enabled();
}

void ZyvoMeshRendererSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                 ObjectReferenceStructure&) {
    auto& renderer = As<Engine::MeshRenderer>(*component);
    // Taken before anything is set, because slots with a null ID are filled from this list.
    std::vector<Engine::Material*> current = renderer.SharedMaterials();
    std::vector<Engine::Material*> materials;
    // Builds the new list from the saved slots. With saved IDs null, empty, null and current
    // materials A and B, the result is A, nothing, nothing: slot 0 keeps A, slot 1 is emptied, and
    // slot 2 has no current material to keep.
    for (std::size_t slot = 0; slot < _sharedMaterialIDs.size(); ++slot) {
        const std::optional<std::string>& id = _sharedMaterialIDs[slot];
        if (!id) {
            // The renderer may have fewer slots now than when it was saved. The bounds test fills
            // such a slot with null instead of reading past the end.
            materials.push_back(slot < current.size() ? current[slot] : nullptr);
        } else if (id->empty()) {
            materials.push_back(nullptr);
        } else {
            // Found through the part, under the ID that AddReferencedObject returned at the time
            // of saving.
            materials.push_back(parent.GetReferencedObject<Engine::Material>(id));
        }
    }
    // Replaces the whole list at once, so the renderer ends up with the saved number of slots.
    // Current materials beyond that number are dropped.
    renderer.SetSharedMaterials(materials);
    renderer.SetEnabled(_enabled);
}

// Runs first in the save methods of the character, configurable, hinge and spring joints. The part
// is unnamed because a joint refers to components and not to assets.
void ZyvoJointSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData&,
                                          ObjectReferenceStructure& structure) {
    auto& joint = As<Engine::Joint>(component);
    _axis = joint.axis;
    _anchor = joint.anchor;
    _connectedAnchor = joint.connectedAnchor;
    _breakForce = joint.breakForce;
    _breakTorque = joint.breakTorque;
    _massScale = joint.massScale;
    _connectedMassScale = joint.connectedMassScale;
    _enableCollision = joint.enableCollision;
    _autoConfigureConnectedAnchor = joint.autoConfigureConnectedAnchor;
    _enablePreprocessing = joint.enablePreprocessing;
    // The connected body is another component, so it is looked up in the structure. A body that is
    // missing there gives an empty string, and the save goes on without an error.
    _connectedBodyID = ReferenceOf(joint.connectedBody.Get(), structure);
    // Null both drops an old value and keeps the load from warning, since the warning there is for
    // an empty string only.
    _connectedArticulationBodyID.reset();
}

void ZyvoJointSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData&,
                                          ObjectReferenceStructure& structure) {
    auto& joint = As<Engine::Joint>(*component);
    joint.axis = _axis;
    joint.anchor = _anchor;
    joint.connectedAnchor = _connectedAnchor;
    joint.breakForce = _breakForce;
    joint.breakTorque = _breakTorque;
    joint.massScale = _massScale;
    joint.connectedMassScale = _connectedMassScale;
    joint.enableCollision = _enableCollision;
    joint.autoConfigureConnectedAnchor = _autoConfigureConnectedAnchor;
    joint.enablePreprocessing = _enablePreprocessing;
    // Copied once because two separate warnings below may need it.
    const std::string objectName = joint.GetSceneObject().Name();
    if (!_connectedBodyID) {
        // The saved joint had no body, so a body that was attached since is released.
        joint.connectedBody = nullptr;
    } else if (_connectedBodyID->empty()) {
        // The joint had a body, but no ID was known for it. The current body is kept, and the
        // warning tells which object may now differ from the saved state.
        Engine::Console::LogWarning("Joint on SceneObject '" + objectName + "' has no saved connected body. Using default...",
                                    &joint.GetSceneObject());
    } else {
        // The ID can belong to a component of another kind. The cast then gives null and the joint
        // is left without a connected body.
        joint.connectedBody = dynamic_cast<Engine::Rigidbody*>(structure.GetComponentByID(*_connectedBodyID));
    }
    // The capture above writes null here, so this warning concerns records whose empty ID came
    // from stored data. It changes nothing on the joint.
    if (_connectedArticulationBodyID && _connectedArticulationBodyID->empty()) {
        Engine::Console::LogWarning("Joint on SceneObject '" + objectName +
                                        "' has no saved articulation body. Using default...",
                                    &joint.GetSceneObject());
    }
}

// Limits and springs are copied as whole structs, so a field added to one of those types is
// carried along without a change here.
void ZyvoCharacterJointSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                   ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::SaveStageTypeData(component, parent, structure);
    auto& joint = As<Engine::CharacterJoint>(component);
    _swingAxis = joint.swingAxis;
    _lowTwistLimit = joint.lowTwistLimit;
    _highTwistLimit = joint.highTwistLimit;
    _swing1Limit = joint.swing1Limit;
    _swing2Limit = joint.swing2Limit;
    _twistLimitSpring = joint.twistLimitSpring;
    _swingLimitSpring = joint.swingLimitSpring;
    _enableProjection = joint.enableProjection;
    _projectionDistance = joint.projectionDistance;
    _projectionAngle = joint.projectionAngle;
}

// The base load has already set the axis, the anchors and the connected body when the swing and
// twist values are written.
void ZyvoCharacterJointSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                   ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::LoadStageTypeData(component, parent, structure);
    auto& joint = As<Engine::CharacterJoint>(*component);
    joint.swingAxis = _swingAxis;
    joint.lowTwistLimit = _lowTwistLimit;
    joint.highTwistLimit = _highTwistLimit;
    joint.swing1Limit = _swing1Limit;
    joint.swing2Limit = _swing2Limit;
    joint.twistLimitSpring = _twistLimitSpring;
    joint.swingLimitSpring = _swingLimitSpring;
    joint.enableProjection = _enableProjection;
    joint.projectionDistance = _projectionDistance;
    joint.projectionAngle = _projectionAngle;
}

// A long list that must match the load below it line for line. A member that appears on one side
// only is either saved without an effect or applied with the default of the record.
void ZyvoConfigurableJointSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                      ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::SaveStageTypeData(component, parent, structure);
    auto& joint = As<Engine::ConfigurableJoint>(component);
    _projectionAngle = joint.projectionAngle;
    _projectionDistance = joint.projectionDistance;
    _projectionMode = joint.projectionMode;
    _slerpDrive = joint.slerpDrive;
    _angularYZDrive = joint.angularYZDrive;
    _angularXDrive = joint.angularXDrive;
    _xDrive = joint.xDrive;
    _yDrive = joint.yDrive;
    _zDrive = joint.zDrive;
    _rotationDriveMode = joint.rotationDriveMode;
    _targetAngularVelocity = joint.targetAngularVelocity;
    _targetVelocity = joint.targetVelocity;
    _targetPosition = joint.targetPosition;
    _secondaryAxis = joint.secondaryAxis;
    _targetRotation = joint.targetRotation;
    _angularZLimit = joint.angularZLimit;
    _angularYLimit = joint.angularYLimit;
    _highAngularXLimit = joint.highAngularXLimit;
    _lowAngularXLimit = joint.lowAngularXLimit;
    _linearLimit = joint.linearLimit;
    _angularYZLimitSpring = joint.angularYZLimitSpring;
    _angularXLimitSpring = joint.angularXLimitSpring;
    _linearLimitSpring = joint.linearLimitSpring;
    // The motions say how each axis may move, and the limits above are saved whatever the motion
    // is. A limit that is not in use now is therefore still there after a restore.
    _angularZMotion = joint.angularZMotion;
    _angularYMotion = joint.angularYMotion;
    _angularXMotion = joint.angularXMotion;
    _zMotion = joint.zMotion;
    _yMotion = joint.yMotion;
    _xMotion = joint.xMotion;
    _configuredInWorldSpace = joint.configuredInWorldSpace;
    _swapBodies = joint.swapBodies;
}

void ZyvoConfigurableJointSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                      ObjectReferenceStructure& structure) {
    // Sets the primary axis and the anchors, while _secondaryAxis is written further down. The two
    // axes together define the joint's frame, so both have to come from the same record.
    ZyvoJointSaveData::LoadStageTypeData(component, parent, structure);
    auto& joint = As<Engine::ConfigurableJoint>(*component);
    joint.projectionAngle = _projectionAngle;
    joint.projectionDistance = _projectionDistance;
    joint.projectionMode = _projectionMode;
    joint.slerpDrive = _slerpDrive;
    joint.angularYZDrive = _angularYZDrive;
    joint.angularXDrive = _angularXDrive;
    joint.xDrive = _xDrive;
    joint.yDrive = _yDrive;
    joint.zDrive = _zDrive;
    joint.rotationDriveMode = _rotationDriveMode;
    joint.targetAngularVelocity = _targetAngularVelocity;
    joint.targetVelocity = _targetVelocity;
    joint.targetPosition = _targetPosition;
    joint.secondaryAxis = _secondaryAxis;
    // A rotation needs a quaternion of length 1, which stored numbers may have lost. A stored (0,
    // 0, 0, 2) is applied as (0, 0, 0, 1), the same rotation. The other members are written as
    // they are.
    joint.targetRotation = Engine::Quaternion::Normalize(_targetRotation);
    joint.angularZLimit = _angularZLimit;
    joint.angularYLimit = _angularYLimit;
    joint.highAngularXLimit = _highAngularXLimit;
    joint.lowAngularXLimit = _lowAngularXLimit;
    joint.linearLimit = _linearLimit;
    joint.angularYZLimitSpring = _angularYZLimitSpring;
    joint.angularXLimitSpring = _angularXLimitSpring;
    joint.linearLimitSpring = _linearLimitSpring;
    joint.angularZMotion = _angularZMotion;
    joint.angularYMotion = _angularYMotion;
    joint.angularXMotion = _angularXMotion;
    joint.zMotion = _zMotion;
    joint.yMotion = _yMotion;
    joint.xMotion = _xMotion;
    joint.configuredInWorldSpace = _configuredInWorldSpace;
    joint.swapBodies = _swapBodies;
}

// Reads the values and the switches separately, so a motor that is off keeps its settings in the
// record.
void ZyvoHingeJointSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                               ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::SaveStageTypeData(component, parent, structure);
    auto& hinge = As<Engine::HingeJoint>(component);
    _motor = hinge.motor;
    _limits = hinge.limits;
    _spring = hinge.spring;
    _useMotor = hinge.useMotor;
    _useLimits = hinge.useLimits;
    _useSpring = hinge.useSpring;
}

void ZyvoHingeJointSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                               ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::LoadStageTypeData(component, parent, structure);
    auto& hinge = As<Engine::HingeJoint>(*component);
    hinge.motor = _motor;
    hinge.limits = _limits;
    hinge.spring = _spring;
    // The switches follow the values they control, so by the time a motor, a limit or a spring is
    // turned on here, its saved settings are already set.
    hinge.useMotor = _useMotor;
    hinge.useLimits = _useLimits;
    hinge.useSpring = _useSpring;
}

// After the base call only the five numbers of the spring remain to be read. They need no IDs, so
// the part and the structure are just passed on to the base.
void ZyvoSpringJointSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                                ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::SaveStageTypeData(component, parent, structure);
    auto& joint = As<Engine::SpringJoint>(component);
    _spring = joint.spring;
    _damper = joint.damper;
    _minDistance = joint.minDistance;
    _maxDistance = joint.maxDistance;
    _tolerance = joint.tolerance;
}

// The distances are applied without a check that the minimum is below the maximum, so the joint
// gets the pair just as the record holds it.
void ZyvoSpringJointSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                                ObjectReferenceStructure& structure) {
    ZyvoJointSaveData::LoadStageTypeData(component, parent, structure);
    auto& joint = As<Engine::SpringJoint>(*component);
    joint.spring = _spring;
    joint.damper = _damper;
    joint.minDistance = _minDistance;
    joint.maxDistance = _maxDistance;
    joint.tolerance = _tolerance;
}

void ZyvoLightSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    auto& light = As<Engine::Light>(component);
    _range = light.range;
    // A fixed value and not read from the light, as are the bounce intensity, the shape and the
    // temperature switch below. They are assigned on each capture, so values from earlier stored
    // data do not survive in the record.
    _colorTemperature = 6570;
    _spotAngle = light.spotAngle;
    _bounceIntensity = 1;
    _intensity = light.intensity;
    _type = light.type;
    _shape = LightShape::Cone;
    _color = light.color;
    _useColorTemperature = false;
}

// Applies the five values that the save method read from a light and passes over the four that it
// filled with constants. If the engine light gains one of those, both methods have to change.
void ZyvoLightSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData&, ObjectReferenceStructure&) {
    auto& light = As<Engine::Light>(*component);
    light.range = _range;
    light.spotAngle = _spotAngle;
    light.intensity = _intensity;
    light.type = _type;
    light.color = _color;
}

}  // namespace Zyvo::Training
