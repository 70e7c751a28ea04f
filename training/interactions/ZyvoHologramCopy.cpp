/*
 * Rebuilds a snap zone's hologram from a grabbable. The old children of the hologram root are
 * destroyed, then the target's object tree is copied beneath it node by node. Copies take over
 * meshes, local poses and colliders, while a single material replaces the original ones. The
 * copied top node ends at the root's origin, so the root alone decides where the hologram stands.
 */
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "training/interactions/ZyvoHologramSnapZone.hpp"

namespace Zyvo::Interactions {

using Engine::SceneObject;
using Engine::Transform;

namespace {

// Copies the source's look and colliders (as triggers) under the parent, then its active children; null
// when the source has nothing to show, no collider and no children.
SceneObject* CopyRecursive(const SceneObject& source, Transform& parent, Engine::Material* material) {
    SceneObject& node = SceneObject::Create("SnapZoneHologram_" + source.Name());
    Transform& copy = node.GetTransform();
    const Transform& original = source.GetTransform();
    copy.SetParent(&parent, false);
    // Local values are copied, not world ones, so each level repeats the source's offset from its
    // own parent.
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());

    if (auto* filter = source.GetComponent<Engine::MeshFilter>()) {
        node.AddComponent<Engine::MeshFilter>().SetSharedMesh(filter->SharedMesh());
    }
    auto* renderer = source.GetComponent<Engine::MeshRenderer>();
    if (renderer) {
        // One slot for each source material, all filled with the hologram material: a renderer
        // with three materials gets the same one three times.
        node.AddComponent<Engine::MeshRenderer>().SetSharedMaterials(
            std::vector<Engine::Material*>(renderer->MaterialCount(), material));
    }
    for (auto* sphere : source.GetComponents<Engine::SphereCollider>()) {
        auto& added = node.AddComponent<Engine::SphereCollider>();
        added.SetCenter(sphere->Center());
        added.SetRadius(sphere->Radius());
        added.SetIsTrigger(true);
    }
    for (auto* capsule : source.GetComponents<Engine::CapsuleCollider>()) {
        auto& added = node.AddComponent<Engine::CapsuleCollider>();
        added.SetCenter(capsule->Center());
        added.SetRadius(capsule->Radius());
        added.SetHeight(capsule->Height());
        added.SetDirection(capsule->Direction());
        added.SetIsTrigger(true);
    }
    for (auto* box : source.GetComponents<Engine::BoxCollider>()) {
        auto& added = node.AddComponent<Engine::BoxCollider>();
        added.SetCenter(box->Center());
        added.SetSize(box->Size());
        added.SetIsTrigger(true);
    }
    for (auto* mesh : source.GetComponents<Engine::MeshCollider>()) {
        auto& added = node.AddComponent<Engine::MeshCollider>();
        added.SetSharedMesh(mesh->SharedMesh());
        added.SetCookingOptions(mesh->CookingOptions());
        // Forced even where the source collider is concave, so the trigger shape can fill hollows
        // that the original leaves open.
        added.SetConvex(true);
        added.SetIsTrigger(true);
    }
    // Inactive children count here although they are not copied below, so a node with only
    // inactive children stays as an empty node.
    if (!renderer && !source.GetComponent<Engine::Collider>() && original.ChildCount() == 0) {
        Engine::Object::DestroyImmediate(&node);
        return nullptr;
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        const SceneObject& child = original.GetChild(i).GetSceneObject();
        if (child.ActiveSelf()) CopyRecursive(child, copy, material);
    }
    return &node;
}

}  // namespace

void ZyvoHologramSnapZone::MakeHologramCopy(ZyvoGrabbable& target) {
    // The list is emptied even when the root is missing and no hologram gets built.
    _collidersInZone.clear();
    Transform* root = _cloneTransform.Get();
    if (!root) {
        Engine::Console::LogError("Snapzone on SceneObject '" + GetSceneObject().Name() +
                                      "' has no hologram root to copy " + target.GetSceneObject().Name() +
                                      " into.",
                                  this);
        return;
    }
    // Counts down because each destroyed child shortens the list: three children go as 2, 1, 0.
    // Counting up would skip some of them.
    for (std::size_t i = root->ChildCount(); i-- > 0;)
        Engine::Object::DestroyImmediate(&root->GetChild(i).GetSceneObject());
    if (Engine::SceneObject* copy = CopyRecursive(target.GetSceneObject(), *root, _cloneMat.Get())) {
        // Only position and rotation are reset; the local scale copied from the target stays.
        copy->GetTransform().SetLocalPosition({});
        copy->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    }
}

}  // namespace Zyvo::Interactions
