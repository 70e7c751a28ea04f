/*
 * Collects helpers for scene objects and nested parts, above all the two translucent copies of a
 * part at its assembled place. CreateHologram and CreatePlaceablZoneFromObject both start from
 * CopyAtAssembledPose, then register the copy under the part's ID plus a suffix and style it. They
 * differ in their colliders: the hologram loses them, while the zone turns them into triggers.
 * Both set the opacity before the colour, because setting the opacity replaces the materials.
 */
#include "app/steps/DocentraSDKExtensionMethods.hpp"

#include <algorithm>
#include <numbers>
#include <set>
#include <typeinfo>

#include "app/steps/DocentraSDKActionLibrary.hpp"
#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "app/steps/PlaceableZone.hpp"
#include "app/steps/WorkStepHooks.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"

namespace Zyvo::Work {

namespace {

constexpr Engine::Color HologramColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Engine::Color ZoneColor{0, 1, 1, 1};

DocentraSDKObject& RegistryObjectOf(Engine::SceneObject& object) {
    for (DocentraSDKObject* existing : object.GetComponents<DocentraSDKObject>()) {
        // The exact type is compared, so a component of a derived class is passed over and a plain
        // one is added beside it.
        if (typeid(*existing) == typeid(DocentraSDKObject)) return *existing;
    }
    return object.AddComponent<DocentraSDKObject>();
}

}  // namespace

std::mt19937& DocentraSDKExtensionMethods::Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

Engine::SceneObject* DocentraSDKExtensionMethods::FindByNameRecursive(Engine::SceneObject& object,
                                                                      const std::string& name) {
    // Searches breadth first, starting with the object itself, so the match nearest the root wins.
    // The vector serves as the queue: next moves forward while children are appended behind it.
    std::vector<Engine::Transform*> queue{&object.GetTransform()};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Engine::Transform* at = queue[next];
        if (at->GetSceneObject().Name() == name) return &at->GetSceneObject();
        for (std::size_t i = 0; i < at->ChildCount(); ++i) queue.push_back(&at->GetChild(i));
    }
    Engine::Console::LogError("No SceneObject found in '" + object.Name() + "' with name: " + name);
    return nullptr;
}

int DocentraSDKExtensionMethods::GetRandomNumber(int min, int max) {
    // The upper bound is exclusive: 1 and 4 give 1, 2 or 3. An empty or reversed range such as 5
    // and 5 returns min, which also keeps the distribution from getting an upper limit below its
    // lower one.
    if (max <= min) return min;
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(Random());
}

Engine::Vector3 DocentraSDKExtensionMethods::DegreeToVector3(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // The angle is measured from the z axis towards x in the horizontal plane: 0 gives (0, 0, 1)
    // and 90 gives about (1, 0, 0).
    return {std::sin(radians), 0, std::cos(radians)};
}

Training::TeleportMarkerType DocentraSDKExtensionMethods::GetTeleportMarkerTypes(
    const Engine::Collider& collider) {
    return Training::DocentraSDKExtensionMethods::GetTeleportMarkerTypes(collider);
}

Engine::Texture2D& DocentraSDKExtensionMethods::ToTexture2D(Engine::RenderTexture& texture) {
    constexpr int Size = 512;
    auto& copy = Engine::Assets::Create<Engine::Texture2D>(Size, Size, Engine::TextureFormat::RGB24, false);
    Engine::RenderTexture::SetActive(&texture);
    // The source is cropped, not scaled: from a 1024 by 300 texture, an area of 512 by 300 is read
    // into the 512 by 512 copy.
    copy.ReadPixels(Engine::Rect(0, 0, static_cast<float>(std::min(texture.Width(), Size)),
                                 static_cast<float>(std::min(texture.Height(), Size))),
                    0, 0);
    return copy;
}

void DocentraSDKExtensionMethods::DisassembleRootToCurrentNestedInteractableObject(INestedWorkPart& part) {
    if (part.ObjectIsActive()) return;
    std::vector<INestedWorkPart*> ancestors;
    // A malformed model may link parts in a circle; each part is visited once.
    std::set<INestedWorkPart*> visited{&part};
    // Climbs to the nearest active ancestor and includes it, or to the top if none is active.
    for (INestedWorkPart* at = part.ParentPart(); at && visited.insert(at).second; at = at->ParentPart()) {
        ancestors.push_back(at);
        if (at->ObjectIsActive()) break;
    }
    // Works from the outside in. For an inactive part inside B inside an active A, the list is B,
    // A, so A is disassembled, then B, and last the part itself is reassembled.
    for (auto outer = ancestors.rbegin(); outer != ancestors.rend(); ++outer) (*outer)->Disassemble();
    part.Reassemble();
}

std::string DocentraSDKExtensionMethods::RegistryID(const INestedWorkPart& part) {
    // The first object with a non-empty ID wins; with none, the result is an empty string and a
    // copy's ID consists of the suffix alone.
    for (DocentraSDKObject* object : part.PartObject().GetComponents<DocentraSDKObject>()) {
        if (!object->ID().empty()) return object->ID();
    }
    return {};
}

Engine::SceneObject& DocentraSDKExtensionMethods::CopyAtAssembledPose(INestedWorkPart& part) {
    Engine::Transform& own = part.PartObject().GetTransform();
    Engine::Vector3 position = part.StartLocalPosition();
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    // The start position is local to the parent part, or to the transform's parent if there is no
    // parent part. With neither, it is used as a world position with no rotation.
    const Engine::Transform* frame =
        part.ParentPart() ? &part.ParentPart()->PartObject().GetTransform() : own.Parent();
    if (frame) {
        position = frame->TransformPoint(position);
        rotation = frame->Rotation();
    }
    Engine::SceneObject& copy =
        Engine::Object::Instantiate(part.PartObject(), WorkStepHooks::CreatedObjectsParentTransform());
    // Before anything registers the copy.
    RemoveNestedPart(copy);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

Engine::SceneObject& DocentraSDKExtensionMethods::CreateHologram(INestedWorkPart& part) {
    // Read from the original part, since the copy is registered under a different ID below.
    std::string id = RegistryID(part);
    Engine::SceneObject& copy = CopyAtAssembledPose(part);
    for (Engine::Collider* collider : copy.GetComponentsInChildren<Engine::Collider>(true)) {
        Engine::Object::DestroyImmediate(collider);
    }
    RegistryObjectOf(copy).Initialize(id + HologramSuffix);
    // Renderers of an inactive copy would be skipped.
    copy.SetActive(true);
    DocentraSDKActionLibrary::SetObjectOpacity(copy, 0.2f);
    DocentraSDKActionLibrary::SetObjectColor(copy, HologramColor);
    DocentraSDKActionLibrary::SetObjectVisible(copy, true);
    return copy;
}

Engine::SceneObject& DocentraSDKExtensionMethods::CreatePlaceablZoneFromObject(INestedWorkPart& part) {
    std::string id = RegistryID(part);
    Engine::SceneObject& copy = CopyAtAssembledPose(part);
    RegistryObjectOf(copy).Initialize(id + PlaceableZoneSuffix);
    copy.AddComponent<PlaceableZone>().InitializeZone(&copy.GetTransform(), id, "ASSEMBLED", true, true);
    // Inactive children are included, so every collider under the copy ends up as an enabled
    // trigger on layer 0, whatever its state on the part.
    for (Engine::Collider* collider : copy.GetComponentsInChildren<Engine::Collider>(true)) {
        if (auto* mesh = dynamic_cast<Engine::MeshCollider*>(collider)) mesh->SetConvex(true);
        collider->SetIsTrigger(true);
        collider->GetSceneObject().SetLayer(0);
        collider->SetEnabled(true);
    }
    copy.SetActive(true);
    DocentraSDKActionLibrary::SetObjectOpacity(copy, 0.4f);
    DocentraSDKActionLibrary::SetObjectColor(copy, ZoneColor);
    DocentraSDKActionLibrary::SetObjectVisible(copy, true);
    return copy;
}

}  // namespace Zyvo::Work
