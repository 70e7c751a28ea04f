/*
 * Copies the settings of live engine components into save records and applies them back, for
 * transforms, rigid bodies, audio sources, colliders, mesh filters, mesh renderers, joints and
 * lights. A function per record type returns a field table, and the macros at the end tie that
 * table to the record and its base record. Saving runs a table from component to record, loading
 * runs it the other way. Links between components become ids through the ObjectReferenceStructure,
 * and assets become ids through the ActivityPartSaveData. In such ids an absent value and an empty
 * string mean different things. Field order matters on load, where later fields build on earlier
 * ones.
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
#include "training/runtime/detail/RecordFields.hpp"

// The records of engine components, each field bound once to the component's setting of the same meaning.

namespace Zyvo::Training {

using detail::Bind;
using detail::RecordContext;
using detail::RecordFields;
using Engine::Component;

namespace {

// A reference to another component: its GUID, none without one, "" for one the structure does not hold.
std::optional<std::string> ReferenceOf(Component* target, ObjectReferenceStructure& structure) {
    // Absent means that there was nothing to refer to, so a load can clear the link. It must stay
    // distinct from the empty string returned next.
    if (!target) return std::nullopt;
    // The target exists but has no id here. The empty string records that fact, which lets a load
    // leave the component's present link alone instead of clearing it.
    if (!structure.HasComponent(target)) return std::string();
    return structure.GetIDByComponent(*target);
}

// Materials that the engine made for one renderer at run time are no assets.
bool IsRuntimeMaterial(const Engine::Material& material) { return material.Name().ends_with(" (Instance)"); }

// The parent stands first because the local scale is relative to it: position, scale and rotation
// are then set under the restored parent. The return type is deduced, so this function, like the
// other table functions, has to be defined above the code that calls it.
const auto& TransformFields() {
    using R = ZyvoTransformSaveData;
    using T = Engine::Transform;
    using F = Bind<R, T>;
    // A function-local static is built on the first call and shared by later ones, so saving many
    // components does not rebuild the table. The lambdas capture nothing; what they need arrives
    // as arguments, which keeps the shared table free of state from a single save or load.
    static const RecordFields<R, T> fields{
        // A parent the structure does not hold is saved as ""; on restore "" keeps the node's own parent.
        F::Stored("_parentID", &R::_parentID)
            .Saving([](R& r, T& transform, RecordContext context) {
                // Three outcomes follow: a root node stores no id, a parent known to the structure
                // stores its id, and a parent outside it stores an empty string and logs an error.
                T* parent = transform.Parent();
                if (!parent) {
                    // The reset also drops an id left in the record from an earlier save, which
                    // would otherwise tie a root node to a parent.
                    r._parentID.reset();
                } else if (context.structure.HasComponent(parent)) {
                    r._parentID = context.structure.GetIDByComponent(*parent);
                } else {
                    Engine::Console::LogError(
                        "Trying to save parent of " + transform.GetSceneObject().Name() +
                        " but we could not find its id in the dictionary. Saving as empty...");
                    r._parentID = std::string();
                }
            })
            .Loading([](const R& r, T& transform, RecordContext context) {
                // An absent optional does not compare equal to an empty string, so a node saved as
                // a root passes this test and goes on to be detached below. Only the stored empty
                // string returns here.
                if (r._parentID == std::string()) return;
                // Null is the result for a node saved as a root and also for an id that cannot be
                // resolved; in both cases the SetParent call below detaches the node.
                T* parent = nullptr;
                // The key is checked before the lookup so that an unknown id takes the logging
                // branch below. With an id "a1" that the dictionary lacks, the error is logged,
                // parent stays null and the node becomes a root.
                if (r._parentID && context.structure._componentsIDDictionary.ContainsKey(*r._parentID)) {
                    // The cast yields null when the id belongs to a component that is no
                    // transform, and the node is then detached without a message.
                    parent = dynamic_cast<T*>(context.structure.GetComponentByID(*r._parentID));
                } else if (r._parentID) {
                    Engine::Console::LogError("Trying to restore parent of " +
                                              transform.GetSceneObject().Name() +
                                              " but we could not find its id '" + *r._parentID +
                                              "' in the dictionary. Resetting to null...");
                }
                transform.SetParent(parent, true);
            }),
        F::Property("_position", &R::_position, &T::Position, &T::SetPosition),
        F::Property("_scale", &R::_scale, &T::LocalScale, &T::SetLocalScale),
        F::Property("_rotation", &R::_rotation, &T::Rotation, &T::SetRotation),
    };
    return fields;
}

// The constraints must stay ahead of _freezeRotation, whose loader counts on the frozen axes being
// in place already.
const auto& RigidbodyFields() {
    using R = ZyvoRigidbodySaveData;
    using B = Engine::Rigidbody;
    using F = Bind<R, B>;
    static const RecordFields<R, B> fields{
        // Only the bits that name a frozen axis are applied; stored bits beyond them mean nothing.
        F::Stored("_constraints", &R::_constraints)
            .Saving([](R& r, B& body, RecordContext) {
                // The flags are stored as one raw byte, without masking; the filtering happens on
                // load.
                r._constraints = static_cast<std::uint8_t>(body.Constraints());
            })
            .Loading([](const R& r, B& body, RecordContext) {
                // The bitwise AND keeps a stored bit only where FreezeAll has it too. A byte with
                // all eight bits set therefore loads as exactly FreezeAll, and a byte of 0 freezes
                // nothing.
                body.SetConstraints(static_cast<Engine::RigidbodyConstraints>(
                    r._constraints & static_cast<std::uint8_t>(Engine::RigidbodyConstraints::FreezeAll)));
            }),
        F::Property("_detectCollisions", &R::_detectCollisions, &B::DetectCollisions,
                    &B::SetDetectCollisions),
        // A negative drag is applied as none.
        F::Saved("_drag", &R::_drag, &B::Drag).Loading([](const R& r, B& body, RecordContext) {
            // A stored -0.5 becomes 0, while 0.5 passes through. The test is written as "at least
            // 0", so a NaN, for which the comparison is false, also becomes 0.
            body.SetDrag(r._drag >= 0 ? r._drag : 0);
        }),
        // A negative angular drag is applied as none.
        F::Saved("_angularDrag", &R::_angularDrag, &B::AngularDrag)
            .Loading([](const R& r, B& body, RecordContext) {
                body.SetAngularDrag(r._angularDrag >= 0 ? r._angularDrag : 0);
            }),
        // Applied only when saved on: a saved false would thaw the rotation axes the constraints just froze.
        F::Saved("_freezeRotation", &R::_freezeRotation, &B::FreezeRotation)
            .Loading([](const R& r, B& body, RecordContext) {
                // Take a body with one rotation axis frozen and this flag saved as false: the
                // constraints already describe it fully, so no call is made. A saved true freezes
                // rotation as a whole.
                if (r._freezeRotation) body.SetFreezeRotation(true);
            }),
        F::Property("_isKinematic", &R::_isKinematic, &B::IsKinematic, &B::SetIsKinematic),
        F::Property("_useGravity", &R::_useGravity, &B::UseGravity, &B::SetUseGravity),
    };
    return fields;
}

// The order is clip, then position, then playback: a sample position has meaning only within a
// clip, and Play has to come after both. Keep _isPlaying at the end when adding fields.
const auto& AudioSourceFields() {
    using R = ZyvoAudioSourceSaveData;
    using A = Engine::AudioSource;
    using F = Bind<R, A>;
    static const RecordFields<R, A> fields{
        F::Member("_loop", &R::_loop, &A::loop),
        // The clip by its GUID among the save data's referenced assets.
        F::Stored("_audioClipID", &R::_audioClipID)
            .Saving([](R& r, A& source, RecordContext context) {
                // Saving has a side effect on the parent save data: the clip is registered there
                // as a referenced asset, and the record keeps just the id that comes back.
                r._audioClipID = context.parent.AddReferencedObject(source.Clip());
            })
            .Loading([](const R& r, A& source, RecordContext context) {
                // The lookup uses the same parent save data that handed out the id, so its
                // referenced assets must be available before the component records are loaded.
                source.SetClip(context.parent.GetReferencedObject<Engine::AudioClip>(r._audioClipID));
            }),
        F::Property("_timeSamples", &R::_timeSamples, &A::TimeSamples, &A::SetTimeSamples),
        F::Member("_mute", &R::_mute, &A::mute),
        F::Property("_enabled", &R::_enabled, &A::Enabled, &A::SetEnabled),
        // Restored last: a source saved playing starts from the restored time.
        F::Saved("_isPlaying", &R::_isPlaying, &A::IsPlaying)
            .Loading([](const R& r, A& source, RecordContext) {
                // A saved false makes no call at all, so this step starts playback but does not
                // stop a source that is already playing.
                if (r._isPlaying) source.Play();
            }),
    };
    return fields;
}

// Holds what the box, capsule, mesh and sphere colliders share. Their records name
// ZyvoColliderSaveData as base in the macros below, so their own tables list just what the shape
// adds; a setting common to colliders belongs here.
const auto& ColliderFields() {
    using R = ZyvoColliderSaveData;
    using C = Engine::Collider;
    using F = Bind<R, C>;
    static const RecordFields<R, C> fields{
        F::Property("_isTrigger", &R::_isTrigger, &C::IsTrigger, &C::SetIsTrigger),
        F::Property("_enabled", &R::_enabled, &C::Enabled, &C::SetEnabled),
        // The engine keeps no physic materials: written as none and not applied.
        F::Written("_sharedMaterialID", &R::_sharedMaterialID, std::nullopt),
    };
    return fields;
}

const auto& BoxColliderFields() {
    using R = ZyvoBoxColliderSaveData;
    using C = Engine::BoxCollider;
    using F = Bind<R, C>;
    static const RecordFields<R, C> fields{
        F::Property("_center", &R::_center, &C::Center, &C::SetCenter),
        F::Property("_size", &R::_size, &C::Size, &C::SetSize),
    };
    return fields;
}

// Centre, radius and height are passed on as stored; the direction is the one value checked before
// it reaches the capsule.
const auto& CapsuleColliderFields() {
    using R = ZyvoCapsuleColliderSaveData;
    using C = Engine::CapsuleCollider;
    using F = Bind<R, C>;
    static const RecordFields<R, C> fields{
        F::Property("_center", &R::_center, &C::Center, &C::SetCenter),
        F::Property("_radius", &R::_radius, &C::Radius, &C::SetRadius),
        F::Property("_height", &R::_height, &C::Height, &C::SetHeight),
        // An axis other than 0, 1 or 2 keeps the capsule's own.
        F::Saved("_direction", &R::_direction, &C::Direction)
            .Loading([](const R& r, C& capsule, RecordContext) {
                // The axis is an index: a stored 2 is applied, while 3 or -1 makes no call and
                // leaves the capsule on the axis it was created with.
                if (r._direction >= 0 && r._direction <= 2) capsule.SetDirection(r._direction);
            }),
    };
    return fields;
}

const auto& MeshColliderFields() {
    using R = ZyvoMeshColliderSaveData;
    using C = Engine::MeshCollider;
    using F = Bind<R, C>;
    static const RecordFields<R, C> fields{
        // Collision meshes are no assets the save data can refer to: "" keeps the collider's mesh, none
        // clears it.
        F::Stored("_sharedMeshID", &R::_sharedMeshID)
            .Saving([](R& r, C& collider, RecordContext) {
                // Just the presence of a mesh is recorded, not which one. A collider with a mesh
                // saves an empty string, and one without saves an absent id.
                r._sharedMeshID =
                    collider.SharedMesh() ? std::optional<std::string>(std::string()) : std::nullopt;
            })
            .Loading([](const R& r, C& collider, RecordContext) {
                // Absent is the one state that changes the collider. A present id, empty or not,
                // leaves the current mesh in place, so the object being restored has to bring its
                // own collision mesh.
                if (!r._sharedMeshID) collider.SetSharedMesh(nullptr);
            }),
        F::Property("_convex", &R::_convex, &C::Convex, &C::SetConvex),
    };
    return fields;
}

const auto& SphereColliderFields() {
    using R = ZyvoSphereColliderSaveData;
    using C = Engine::SphereCollider;
    using F = Bind<R, C>;
    static const RecordFields<R, C> fields{
        F::Property("_center", &R::_center, &C::Center, &C::SetCenter),
        F::Property("_radius", &R::_radius, &C::Radius, &C::SetRadius),
    };
    return fields;
}

// Unlike the mesh collider, a filter's mesh is registered as a referenced asset, so it can really
// be looked up and assigned on load.
const auto& MeshFilterFields() {
    using R = ZyvoMeshFilterSaveData;
    using M = Engine::MeshFilter;
    using F = Bind<R, M>;
    static const RecordFields<R, M> fields{
        // On restore none logs and keeps the mesh, "" keeps it silently.
        F::Stored("_sharedMeshID", &R::_sharedMeshID)
            .Saving([](R& r, M& filter, RecordContext context) {
                r._sharedMeshID = context.parent.AddReferencedObject(filter.SharedMesh());
            })
            .Loading([](const R& r, M& filter, RecordContext context) {
                // This test has to precede the empty check, which reads through the optional and
                // is valid only when a value is present.
                if (!r._sharedMeshID) {
                    Engine::Console::Log("MeshFilter for SceneObject '" + filter.GetSceneObject().Name() +
                                             "' does not have a sharedMeshID. Ignoring...",
                                         &filter.GetSceneObject());
                    // Returning here leaves the filter's mesh as it was, so an absent id does not
                    // clear it, in contrast to the mesh collider's rule.
                    return;
                }
                if (r._sharedMeshID->empty()) return;
                filter.SetSharedMesh(context.parent.GetReferencedObject<Engine::Mesh>(r._sharedMeshID));
            }),
    };
    return fields;
}

// Materials are matched by slot index, so the saved list needs one entry for each slot, including
// empty slots and those with run-time materials. Skipping one would shift the materials after it
// to the wrong submesh.
const auto& MeshRendererFields() {
    using R = ZyvoMeshRendererSaveData;
    using M = Engine::MeshRenderer;
    using F = Bind<R, M>;
    static const RecordFields<R, M> fields{
        // Per slot: "" an empty slot, none a material made at run time (the slot keeps its current one), or a
        // GUID.
        F::Stored("_sharedMaterialIDs", &R::_sharedMaterialIDs)
            .Saving([](R& r, M& renderer, RecordContext context) {
                // The entries are appended below, so without this a second save into the same
                // record would double the slot list.
                r._sharedMaterialIDs.clear();
                for (Engine::Material* material : renderer.SharedMaterials()) {
                    if (!material) {
                        // Passing a string makes a present but empty id, which marks the slot as
                        // deliberately empty.
                        r._sharedMaterialIDs.emplace_back(std::string());
                    } else if (IsRuntimeMaterial(*material)) {
                        // Without an argument the new optional is absent, which is a different
                        // mark from the empty string above. The run-time material is thus not
                        // registered as an asset, and the load keeps whatever the slot holds.
                        r._sharedMaterialIDs.emplace_back();
                    } else {
                        r._sharedMaterialIDs.push_back(context.parent.AddReferencedObject(material));
                    }
                }
            })
            .Loading([](const R& r, M& renderer, RecordContext context) {
                // Read before anything is assigned, because slots with an absent id take their
                // material from this list.
                std::vector<Engine::Material*> current = renderer.SharedMaterials();
                std::vector<Engine::Material*> materials;
                // Example: the record holds an empty string, an absent id and the id of material
                // M, and the renderer now has A and B. The result is null, B, M. If the renderer
                // had just A, the second slot would lie beyond its list and the result would be
                // null, null, M.
                for (std::size_t slot = 0; slot < r._sharedMaterialIDs.size(); ++slot) {
                    const std::optional<std::string>& id = r._sharedMaterialIDs[slot];
                    if (!id) {
                        materials.push_back(slot < current.size() ? current[slot] : nullptr);
                    } else if (id->empty()) {
                        materials.push_back(nullptr);
                    } else {
                        materials.push_back(context.parent.GetReferencedObject<Engine::Material>(id));
                    }
                }
                // The whole list is replaced at once, so the renderer ends up with as many slots
                // as were saved, even if it had more or fewer before.
                renderer.SetSharedMaterials(materials);
            }),
        F::Property("_enabled", &R::_enabled, &M::Enabled, &M::SetEnabled),
    };
    return fields;
}

// Settings common to the character, configurable, hinge and spring joints, whose records use
// ZyvoJointSaveData as their base. Most are copied straight between data members; the two body
// references need their own rules.
const auto& JointFields() {
    using R = ZyvoJointSaveData;
    using J = Engine::Joint;
    using F = Bind<R, J>;
    static const RecordFields<R, J> fields{
        F::Member("_axis", &R::_axis, &J::axis),
        F::Member("_anchor", &R::_anchor, &J::anchor),
        F::Member("_connectedAnchor", &R::_connectedAnchor, &J::connectedAnchor),
        F::Member("_breakForce", &R::_breakForce, &J::breakForce),
        F::Member("_breakTorque", &R::_breakTorque, &J::breakTorque),
        F::Member("_massScale", &R::_massScale, &J::massScale),
        F::Member("_connectedMassScale", &R::_connectedMassScale, &J::connectedMassScale),
        F::Member("_enableCollision", &R::_enableCollision, &J::enableCollision),
        F::Member("_autoConfigureConnectedAnchor", &R::_autoConfigureConnectedAnchor,
                  &J::autoConfigureConnectedAnchor),
        F::Member("_enablePreprocessing", &R::_enablePreprocessing, &J::enablePreprocessing),
        // By the reference rule; on restore none clears the body and "" keeps it with a warning.
        F::Stored("_connectedBodyID", &R::_connectedBodyID)
            .Saving([](R& r, J& joint, RecordContext context) {
                // The live body is turned into one of three states: absent for no body, an empty
                // string for a body outside the structure, or its id.
                r._connectedBodyID = ReferenceOf(joint.connectedBody.Get(), context.structure);
            })
            .Loading([](const R& r, J& joint, RecordContext context) {
                // Absent means the joint was saved without a body, so a body set on the restored
                // object has to be removed. It is also tested first because the branches below
                // read through the optional.
                if (!r._connectedBodyID) {
                    joint.connectedBody = nullptr;
                } else if (r._connectedBodyID->empty()) {
                    Engine::Console::LogWarning("Joint on SceneObject '" + joint.GetSceneObject().Name() +
                                                    "' has no saved connected body. Using default...",
                                                &joint.GetSceneObject());
                } else {
                    // The structure must already know the body under this id when the joint is
                    // loaded. An id that leads to some other kind of component casts to null and
                    // clears the connection.
                    joint.connectedBody = dynamic_cast<Engine::Rigidbody*>(
                        context.structure.GetComponentByID(*r._connectedBodyID));
                }
            }),
        // The engine has no articulation bodies: written as none; on restore "" only warns.
        F::Written("_connectedArticulationBodyID", &R::_connectedArticulationBodyID, std::nullopt)
            .Loading([](const R& r, J& joint, RecordContext) {
                // Saving with this table writes an absent id, so the empty string can only come
                // from a record filled in another way. The presence test comes first to make the
                // call to empty valid; a non-empty id is ignored without a message.
                if (r._connectedArticulationBodyID && r._connectedArticulationBodyID->empty()) {
                    Engine::Console::LogWarning("Joint on SceneObject '" + joint.GetSceneObject().Name() +
                                                    "' has no saved articulation body. Using default...",
                                                &joint.GetSceneObject());
                }
            }),
    };
    return fields;
}

// Adds the swing, twist and projection settings to those of JointFields. They are plain member
// copies without checks, so a stored limit reaches the joint unchanged.
const auto& CharacterJointFields() {
    using R = ZyvoCharacterJointSaveData;
    using J = Engine::CharacterJoint;
    using F = Bind<R, J>;
    static const RecordFields<R, J> fields{
        F::Member("_swingAxis", &R::_swingAxis, &J::swingAxis),
        F::Member("_twistLimitSpring", &R::_twistLimitSpring, &J::twistLimitSpring),
        F::Member("_swingLimitSpring", &R::_swingLimitSpring, &J::swingLimitSpring),
        F::Member("_lowTwistLimit", &R::_lowTwistLimit, &J::lowTwistLimit),
        F::Member("_highTwistLimit", &R::_highTwistLimit, &J::highTwistLimit),
        F::Member("_swing1Limit", &R::_swing1Limit, &J::swing1Limit),
        F::Member("_swing2Limit", &R::_swing2Limit, &J::swing2Limit),
        F::Member("_enableProjection", &R::_enableProjection, &J::enableProjection),
        F::Member("_projectionDistance", &R::_projectionDistance, &J::projectionDistance),
        F::Member("_projectionAngle", &R::_projectionAngle, &J::projectionAngle),
    };
    return fields;
}

// With the exception of the target rotation, these are direct member copies, including the motion
// modes, drives and limits. A new joint setting needs a member in the record and one line here to
// be both saved and loaded.
const auto& ConfigurableJointFields() {
    using R = ZyvoConfigurableJointSaveData;
    using J = Engine::ConfigurableJoint;
    using F = Bind<R, J>;
    static const RecordFields<R, J> fields{
        F::Member("_projectionAngle", &R::_projectionAngle, &J::projectionAngle),
        F::Member("_projectionDistance", &R::_projectionDistance, &J::projectionDistance),
        F::Member("_projectionMode", &R::_projectionMode, &J::projectionMode),
        F::Member("_slerpDrive", &R::_slerpDrive, &J::slerpDrive),
        F::Member("_angularYZDrive", &R::_angularYZDrive, &J::angularYZDrive),
        F::Member("_angularXDrive", &R::_angularXDrive, &J::angularXDrive),
        F::Member("_xDrive", &R::_xDrive, &J::xDrive),
        F::Member("_yDrive", &R::_yDrive, &J::yDrive),
        F::Member("_zDrive", &R::_zDrive, &J::zDrive),
        F::Member("_rotationDriveMode", &R::_rotationDriveMode, &J::rotationDriveMode),
        F::Member("_targetAngularVelocity", &R::_targetAngularVelocity, &J::targetAngularVelocity),
        F::Member("_targetVelocity", &R::_targetVelocity, &J::targetVelocity),
        F::Member("_targetPosition", &R::_targetPosition, &J::targetPosition),
        F::Member("_secondaryAxis", &R::_secondaryAxis, &J::secondaryAxis),
        // Applied as a unit rotation.
        F::Saved("_targetRotation", &R::_targetRotation, &J::targetRotation)
            .Loading([](const R& r, J& joint, RecordContext) {
                // Only a quaternion of length 1 is a pure rotation, and stored components may have
                // drifted from that. For example, (0, 0, 0, 2) is applied as (0, 0, 0, 1). The
                // record itself keeps the stored value.
                joint.targetRotation = Engine::Quaternion::Normalize(r._targetRotation);
            }),
        F::Member("_angularZLimit", &R::_angularZLimit, &J::angularZLimit),
        F::Member("_angularYLimit", &R::_angularYLimit, &J::angularYLimit),
        F::Member("_highAngularXLimit", &R::_highAngularXLimit, &J::highAngularXLimit),
        F::Member("_lowAngularXLimit", &R::_lowAngularXLimit, &J::lowAngularXLimit),
        F::Member("_linearLimit", &R::_linearLimit, &J::linearLimit),
        F::Member("_angularYZLimitSpring", &R::_angularYZLimitSpring, &J::angularYZLimitSpring),
        F::Member("_angularXLimitSpring", &R::_angularXLimitSpring, &J::angularXLimitSpring),
        F::Member("_linearLimitSpring", &R::_linearLimitSpring, &J::linearLimitSpring),
        F::Member("_angularZMotion", &R::_angularZMotion, &J::angularZMotion),
        F::Member("_angularYMotion", &R::_angularYMotion, &J::angularYMotion),
        F::Member("_angularXMotion", &R::_angularXMotion, &J::angularXMotion),
        F::Member("_zMotion", &R::_zMotion, &J::zMotion),
        F::Member("_yMotion", &R::_yMotion, &J::yMotion),
        F::Member("_xMotion", &R::_xMotion, &J::xMotion),
        F::Member("_configuredInWorldSpace", &R::_configuredInWorldSpace, &J::configuredInWorldSpace),
        F::Member("_swapBodies", &R::_swapBodies, &J::swapBodies),
    };
    return fields;
}

// The motor, limits and spring are stored apart from the flags that switch them on, so values of a
// feature that is off survive a save and a load as well.
const auto& HingeJointFields() {
    using R = ZyvoHingeJointSaveData;
    using J = Engine::HingeJoint;
    using F = Bind<R, J>;
    static const RecordFields<R, J> fields{
        F::Member("_motor", &R::_motor, &J::motor),
        F::Member("_limits", &R::_limits, &J::limits),
        F::Member("_spring", &R::_spring, &J::spring),
        F::Member("_useMotor", &R::_useMotor, &J::useMotor),
        F::Member("_useLimits", &R::_useLimits, &J::useLimits),
        F::Member("_useSpring", &R::_useSpring, &J::useSpring),
    };
    return fields;
}

// The fields are copied without checks; nothing here makes sure that the minimum distance is no
// greater than the maximum.
const auto& SpringJointFields() {
    using R = ZyvoSpringJointSaveData;
    using J = Engine::SpringJoint;
    using F = Bind<R, J>;
    static const RecordFields<R, J> fields{
        F::Member("_spring", &R::_spring, &J::spring),
        F::Member("_damper", &R::_damper, &J::damper),
        F::Member("_minDistance", &R::_minDistance, &J::minDistance),
        F::Member("_maxDistance", &R::_maxDistance, &J::maxDistance),
        F::Member("_tolerance", &R::_tolerance, &J::tolerance),
    };
    return fields;
}

// Mixes live settings with constants. The constants are written the same for every light, so they
// say nothing about the light that was saved, and changing them in a record has no effect on the
// restored light.
const auto& LightFields() {
    using R = ZyvoLightSaveData;
    using L = Engine::Light;
    using F = Bind<R, L>;
    // The engine keeps no colour temperatures, bounce intensities or light shapes: those are written with
    // their defaults and not applied.
    static const RecordFields<R, L> fields{
        F::Member("_range", &R::_range, &L::range),
        F::Written("_colorTemperature", &R::_colorTemperature, 6570),
        F::Member("_spotAngle", &R::_spotAngle, &L::spotAngle),
        F::Written("_bounceIntensity", &R::_bounceIntensity, 1),
        F::Member("_intensity", &R::_intensity, &L::intensity),
        F::Member("_type", &R::_type, &L::type),
        F::Written("_shape", &R::_shape, LightShape::Cone),
        F::Member("_color", &R::_color, &L::color),
        F::Written("_useColorTemperature", &R::_useColorTemperature, false),
    };
    return fields;
}

}  // namespace

// The transform record takes the members macro but not the copies macro that the other records
// pair with it. Its save and load are written by hand below because they must first turn UI
// rectangles away.
ZYVO_RECORD_MEMBERS(ZyvoTransformSaveData, ZyvoComponentSaveData, TransformFields())

// A UI rectangle is laid out by its canvas: it is neither captured nor restored.
void ZyvoTransformSaveData::SaveStageTypeData(Component& component, ActivityPartSaveData& parent,
                                              ObjectReferenceStructure& structure) {
    // The test has to come before the table runs, since a RectTransform is also a Transform and
    // would be captured like one. Returning leaves the record's fields as they were.
    if (dynamic_cast<Engine::RectTransform*>(&component)) return;
    // The braces build the RecordContext, through which the field lambdas reach the asset list and
    // the component ids.
    TransformFields().Save(*this, component, {parent, structure});
}

// The component is handed over as a reference to a pointer, but this record does not replace it.
// The pointer must not be null, as it is dereferenced for the table.
void ZyvoTransformSaveData::LoadStageTypeData(Component*& component, ActivityPartSaveData& parent,
                                              ObjectReferenceStructure& structure) {
    // The check looks at the live component and not at the record, so a record with valid values
    // is still ignored when its target is a UI rectangle.
    if (dynamic_cast<Engine::RectTransform*>(component)) return;
    TransformFields().Load(*this, *component, {parent, structure});
}

// Each record appears twice with the same base and table, and the three names must agree in both
// lines. Shape records build on ZyvoColliderSaveData and the specific joints on ZyvoJointSaveData;
// the others build directly on ZyvoComponentSaveData. A new record type needs its table function
// above and its pair of lines here.
ZYVO_RECORD_MEMBERS(ZyvoRigidbodySaveData, ZyvoComponentSaveData, RigidbodyFields())
ZYVO_RECORD_COPIES(ZyvoRigidbodySaveData, ZyvoComponentSaveData, RigidbodyFields())
ZYVO_RECORD_MEMBERS(ZyvoAudioSourceSaveData, ZyvoComponentSaveData, AudioSourceFields())
ZYVO_RECORD_COPIES(ZyvoAudioSourceSaveData, ZyvoComponentSaveData, AudioSourceFields())
ZYVO_RECORD_MEMBERS(ZyvoColliderSaveData, ZyvoComponentSaveData, ColliderFields())
ZYVO_RECORD_COPIES(ZyvoColliderSaveData, ZyvoComponentSaveData, ColliderFields())
ZYVO_RECORD_MEMBERS(ZyvoBoxColliderSaveData, ZyvoColliderSaveData, BoxColliderFields())
ZYVO_RECORD_COPIES(ZyvoBoxColliderSaveData, ZyvoColliderSaveData, BoxColliderFields())
ZYVO_RECORD_MEMBERS(ZyvoCapsuleColliderSaveData, ZyvoColliderSaveData, CapsuleColliderFields())
ZYVO_RECORD_COPIES(ZyvoCapsuleColliderSaveData, ZyvoColliderSaveData, CapsuleColliderFields())
ZYVO_RECORD_MEMBERS(ZyvoMeshColliderSaveData, ZyvoColliderSaveData, MeshColliderFields())
ZYVO_RECORD_COPIES(ZyvoMeshColliderSaveData, ZyvoColliderSaveData, MeshColliderFields())
ZYVO_RECORD_MEMBERS(ZyvoSphereColliderSaveData, ZyvoColliderSaveData, SphereColliderFields())
ZYVO_RECORD_COPIES(ZyvoSphereColliderSaveData, ZyvoColliderSaveData, SphereColliderFields())
ZYVO_RECORD_MEMBERS(ZyvoMeshFilterSaveData, ZyvoComponentSaveData, MeshFilterFields())
ZYVO_RECORD_COPIES(ZyvoMeshFilterSaveData, ZyvoComponentSaveData, MeshFilterFields())
ZYVO_RECORD_MEMBERS(ZyvoMeshRendererSaveData, ZyvoComponentSaveData, MeshRendererFields())
ZYVO_RECORD_COPIES(ZyvoMeshRendererSaveData, ZyvoComponentSaveData, MeshRendererFields())
ZYVO_RECORD_MEMBERS(ZyvoJointSaveData, ZyvoComponentSaveData, JointFields())
ZYVO_RECORD_COPIES(ZyvoJointSaveData, ZyvoComponentSaveData, JointFields())
ZYVO_RECORD_MEMBERS(ZyvoCharacterJointSaveData, ZyvoJointSaveData, CharacterJointFields())
ZYVO_RECORD_COPIES(ZyvoCharacterJointSaveData, ZyvoJointSaveData, CharacterJointFields())
ZYVO_RECORD_MEMBERS(ZyvoConfigurableJointSaveData, ZyvoJointSaveData, ConfigurableJointFields())
ZYVO_RECORD_COPIES(ZyvoConfigurableJointSaveData, ZyvoJointSaveData, ConfigurableJointFields())
ZYVO_RECORD_MEMBERS(ZyvoHingeJointSaveData, ZyvoJointSaveData, HingeJointFields())
ZYVO_RECORD_COPIES(ZyvoHingeJointSaveData, ZyvoJointSaveData, HingeJointFields())
ZYVO_RECORD_MEMBERS(ZyvoSpringJointSaveData, ZyvoJointSaveData, SpringJointFields())
ZYVO_RECORD_COPIES(ZyvoSpringJointSaveData, ZyvoJointSaveData, SpringJointFields())
ZYVO_RECORD_MEMBERS(ZyvoLightSaveData, ZyvoComponentSaveData, LightFields())
ZYVO_RECORD_COPIES(ZyvoLightSaveData, ZyvoComponentSaveData, LightFields())

}  // namespace Zyvo::Training
