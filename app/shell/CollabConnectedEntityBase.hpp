#pragma once

#include <vector>

#include "app/shell/ReviewToolServices.hpp"
#include "core/NotCopied.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Shell {

// A user in the room, on every client: the networked player object that the user's own client spawns. It
// records the local user's player, keeps the colour the room's master assigns, the nameplate and the pivot
// that stands for the user's head or view.
class CollabConnectedEntityBase : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(CollabConnectedEntityBase, Platform::Room::NetworkBehaviour)
public:
    // The owner's actor number, written when the room registers the player.
    NotCopied<int> _ID;
    Engine::Ref<Engine::Transform> _pivotTransform;
    Engine::Ref<Engine::SceneObject> _nameplate;
    Engine::Ref<Engine::TextMesh> _nameplateTMP;
    std::vector<Engine::Ref<Engine::Renderer>> _playerColorRendererList;

    // The local user's player object, or null (also once it is destroyed).
    static CollabConnectedEntityBase* _LOCALPLAYERINSTANCE() { return _localPlayer.Get(); }
    static void Set_LOCALPLAYERINSTANCE(CollabConnectedEntityBase* player) { _localPlayer.Set(player); }
    // Destroys the local player's object and forgets it; nothing without one.
    static void RemoveLocalPlayerInstance();

    Engine::Transform* PivotTransform() const { return _pivotTransform.Get(); }
    const Engine::ComponentType& ConnectedEntityType() const { return GetType(); }
    Engine::Color GetPlayerColor() const { return _playerColor; }
    // Stores the colour and shows it on the listed renderers ("_BaseColor" of each one's own material).
    void SetPlayerColor(Engine::Color color);
    // A nameplate from the room manager's blueprint under the pivot, with its own view id and the owner's
    // nickname; hidden on the local user's own player.
    void SpawnNameplate();

    virtual void TeleportToPlayer(CollabConnectedEntityBase& target, Engine::Vector3 offset) = 0;
    virtual void TeleportToView(const Shell::View& view) = 0;

    // The creation hook: every player calls it first.
    void Awake() override;

protected:
    CollabConnectedEntityBase() = default;

    // The player's view is the local user's.
    bool IsLocalUsers() const;
    // The view is the local user's or the client is in no room (a view-less player counts when in no room).
    bool IsLocalOrOffline() const;

private:
    Engine::Color _playerColor = Engine::Color::White();
    inline static Engine::StaticInstance<CollabConnectedEntityBase> _localPlayer;
};

}  // namespace Zyvo::Shell
