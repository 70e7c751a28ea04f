/*
 * Copies the pose of the rig's camera to the player's pivot in each Update on the user's own
 * client. Awake settles the colour markers, then Start looks up the camera and registers the
 * player with the room manager.
 */
#include "app/shell/CollabHololensPlayer.hpp"

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"

namespace Zyvo::Shell {

void CollabHololensPlayer::Awake() {
    CollabConnectedEntityBase::Awake();
    // The own colour markers would only be in the user's way; the others see them.
    const bool local = IsLocalUsers();
    for (const auto& renderer : _playerColorRendererList) {
        if (Engine::Renderer* r = renderer.Get()) r->GetSceneObject().SetActive(!local);
    }
}

void CollabHololensPlayer::Start() {
    TryAssignReferences();
    if (ICollabNetworkManager* manager = ICollabNetworkManager::Registered()) manager->OnPlayerCreated(*this);
}

void CollabHololensPlayer::TryAssignReferences() {
    HololensReferenceAssigner* rig = HololensReferenceAssigner::INSTANCE();
    // Without a rig at this moment the head stays unset, and Update does nothing until a later
    // call finds one.
    if (IsLocalUsers() && rig) _headTransform = rig->CameraTransform();
}

void CollabHololensPlayer::Update() {
    const Engine::Transform* head = _headTransform.Get();
    Engine::Transform* pivot = _pivotTransform.Get();
    if (!IsLocalUsers() || !head || !pivot) return;
    pivot->SetPositionAndRotation(head->Position(), head->Rotation());
}

}  // namespace Zyvo::Shell
