/*
 * Common ground for the room's player objects: finding the local user's player, showing a player's
 * colour and hanging a nameplate on the pivot. Awake records the object in one static slot, which
 * other code reads and RemoveLocalPlayerInstance empties. Colour and nameplate do not depend on
 * each other, and both put up with missing scene references by skipping that part.
 */
#include "app/shell/CollabConnectedEntityBase.hpp"

#include <string>

#include "app/shell/CollaborationServices.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/graphics/Material.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell {
namespace {

std::string ColorText(Engine::Color c) {
    return "RGBA(" + Engine::FixedText(c.r, 3) + ", " + Engine::FixedText(c.g, 3) + ", " +
           Engine::FixedText(c.b, 3) + ", " + Engine::FixedText(c.a, 3) + ")";
}

}  // namespace

bool CollabConnectedEntityBase::IsLocalUsers() const { return IsMine(); }

bool CollabConnectedEntityBase::IsLocalOrOffline() const {
    const Platform::Room::NetworkView* view = View();
    return view && (view->IsMine() || !view->Client().InRoom());
}

void CollabConnectedEntityBase::Awake() {
    // A replay spawns the recorded players; none of them is this user.
    if (!IReplayManager::Replaying() && IsLocalUsers()) _localPlayer.Set(this);
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void CollabConnectedEntityBase::RemoveLocalPlayerInstance() {
    CollabConnectedEntityBase* local = _localPlayer.Get();
    // Emptying the slot below makes a second call end here instead of destroying the same object
    // twice.
    if (!local) return;
    Object::Destroy(&local->GetSceneObject());
    _localPlayer.Clear();
}

void CollabConnectedEntityBase::SetPlayerColor(Engine::Color color) {
    _playerColor = color;
    const Platform::Room::NetworkView* view = View();
    // An owner of 0 in the log means that the player has no view.
    const int owner = view ? view->OwnerActorNumber() : 0;
    Engine::Console::Log("Player with net ID: " + std::to_string(owner) + " has color " + ColorText(color),
                         this);
    for (const auto& ref : _playerColorRendererList) {
        Engine::Renderer* renderer = ref.Get();
        // An empty entry is skipped so that the remaining renderers still get the colour.
        if (!renderer) continue;
        if (Engine::Material* material = renderer->GetMaterial()) material->SetColor("_BaseColor", color);
    }
}

void CollabConnectedEntityBase::SpawnNameplate() {
    ICollabNetworkManager* manager = ICollabNetworkManager::Registered();
    Engine::SceneObject* blueprint = manager ? manager->NameplateBlueprint() : nullptr;
    Engine::Transform* pivot = _pivotTransform.Get();
    if (!blueprint || !pivot) {
        Engine::Console::LogWarning("No nameplate blueprint or pivot to place a nameplate at.", this);
        return;
    }
    Engine::SceneObject& nameplate = Object::Instantiate(*blueprint, pivot);
    _nameplate = &nameplate;
    _nameplateTMP = nameplate.GetComponentInChildren<Engine::TextMesh>(true);
    Platform::Room::NetworkView* view = View();
    // The new id comes from the room client of the player's own view, so without that view the
    // nameplate keeps the id it was created with.
    if (auto* own = nameplate.GetComponent<Platform::Room::NetworkView>(); own && view) {
        own->SetViewId(view->Client().AllocateViewId());
    }
    if (Engine::TextMesh* text = _nameplateTMP.Get()) {
        const Platform::Room::RoomMember* owner = view ? view->Owner() : nullptr;
        text->text = owner ? owner->nickname : std::string();
    }
    // The local nameplate is created and filled before it is hidden, so both nameplate references
    // are set on this client too.
    if (IsLocalUsers()) nameplate.SetActive(false);
}

}  // namespace Zyvo::Shell
