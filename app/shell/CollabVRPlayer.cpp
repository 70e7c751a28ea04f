/*
 * Drives a headset user's avatar from the VR rig and teleports that user by moving the rig. Awake
 * sets up the own head and the wrist menu, Start fetches the rig's transforms and registers the
 * player, and Update copies head and controller poses to the avatar. Teleports do not move the
 * avatar directly: they hand a position and rotation to the rig's teleporter. The wrist menu
 * depends on portal data, where the user is matched against the session's instructor.
 */
#include "app/shell/CollabVRPlayer.hpp"

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/HorizontalFacing.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/Console.hpp"
#include "engine/Layers.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::Shell {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Portal::Xapi::Agent;

// Whether two agents name the same person by an identifier they both carry; none when they share no kind.
std::optional<bool> SameIdentity(const Agent& a, const Agent& b) {
    // The first kind that both agents carry decides, even if a later kind would give another
    // answer. With a mailbox and an account on one side and only an account on the other, the
    // accounts are compared.
    if (a.mbox && b.mbox) return *a.mbox == *b.mbox;
    if (a.mbox_sha1sum && b.mbox_sha1sum) return *a.mbox_sha1sum == *b.mbox_sha1sum;
    if (a.openid && b.openid) return *a.openid == *b.openid;
    if (a.account && b.account) return *a.account == *b.account;
    return std::nullopt;
}

}  // namespace

void CollabVRPlayer::SetWristMenuActive(bool active) {
    if (Engine::Component* menu = _wristMenu.Get()) menu->GetSceneObject().SetActive(active);
}

bool CollabVRPlayer::LocalUserIsInstructor() {
    // Holding the shared pointer keeps the statement alive while the references below point into
    // it.
    std::shared_ptr<Portal::FullActivityData> data = Portal::SessionManager::ActivityData();
    // Without a launch statement nobody is known to be the instructor.
    if (!data || !data->ActivityStatement) return false;
    const Portal::Xapi::Statement& statement = *data->ActivityStatement;
    // The conditional yields a temporary optional, which this const reference keeps alive until
    // the function ends.
    const std::optional<Agent>& instructor = statement.context ? statement.context->instructor : std::nullopt;
    if (instructor) {
        // A definite mismatch returns false here; names are consulted only when the two agents
        // share no kind of identifier.
        if (std::optional<bool> same = SameIdentity(statement.actor, *instructor)) return *same;
    }
    std::string instructorName;
    // Session info takes precedence over the statement's instructor name. If it is present but its
    // name is empty, the answer is false and the statement's name is not tried.
    if (const ISessionInfoProvider* info = ISessionInfoProvider::Registered();
        info && info->HasSessionInfo()) {
        instructorName = info->Instructor();
    } else if (instructor && instructor->name) {
        instructorName = *instructor->name;
    }
    // An empty instructor name matches nobody; otherwise the names must be exactly equal,
    // including case.
    return statement.actor.name && !instructorName.empty() && *statement.actor.name == instructorName;
}

void CollabVRPlayer::Awake() {
    CollabConnectedEntityBase::Awake();
    // Done before the early return for remote players, so their copies can receive the teleport
    // call as well.
    if (Platform::Room::NetworkView* view = View()) {
        view->AddCallHandler("SpawnTeleportParticleOnNetwork", *this,
                             &CollabVRPlayer::SpawnTeleportParticleOnNetwork);
    }
    if (!IsLocalUsers()) {
        SetWristMenuActive(false);
        return;
    }
    if (Engine::SceneObject* head = _headMeshObject.Get()) {
        int layer = Engine::LayerMask::NameToLayer("Head");
        // A negative index means the project has no such layer, and the head then keeps the one it
        // has.
        if (layer >= 0) head->SetLayer(layer);
        // Hides the user's own head from their view; SetHeadVisible turns it on again.
        head->SetActive(false);
    }
    const Platform::Room::NetworkView* view = View();
    // Online and outside the portal neither condition applies, and the menu keeps the state it was
    // created with.
    if (view && view->Client().OfflineMode()) SetWristMenuActive(false);
    // Instructor rights decide last, also offline.
    if (Portal::SessionManager::IsPlayingViaPortal()) SetWristMenuActive(LocalUserIsInstructor());
}

void CollabVRPlayer::Start() {
    TryAssignReferences();
    if (ICollabNetworkManager* manager = ICollabNetworkManager::Registered()) manager->OnPlayerCreated(*this);
}

void CollabVRPlayer::TryAssignReferences() {
    VRReferenceAssigner* rig = VRReferenceAssigner::INSTANCE();
    // Without a rig the tracked transforms stay unset, and Update skips each part that has no
    // source.
    if (!IsLocalOrOffline() || !rig) return;
    _headTransform = rig->HeadTransform();
    if (Engine::SceneObject* left = rig->GetLeftController())
        _leftControllerTransform = &left->GetTransform();
    if (CollabHandsController* hand = _leftHandsController.Get()) hand->_HandSide = HandSide::Left;
    if (Engine::SceneObject* right = rig->GetRightController())
        _rightControllerTransform = &right->GetTransform();
    if (CollabHandsController* hand = _rightHandsController.Get()) hand->_HandSide = HandSide::Right;
}

void CollabVRPlayer::Update() {
    if (!IsLocalUsers()) return;
    Engine::Transform* pivot = _pivotTransform.Get();
    // Head and hands are handled independently, so a missing controller does not stop the others
    // from following.
    if (const Engine::Transform* head = _headTransform.Get(); head && pivot) {
        pivot->SetPositionAndRotation(head->Position(), head->Rotation());
    }
    const Engine::Transform* right = _rightControllerTransform.Get();
    if (Engine::SceneObject* hand = _rightControllerObject.Get(); right && hand) {
        hand->GetTransform().SetPositionAndRotation(right->Position(), right->Rotation());
    }
    const Engine::Transform* left = _leftControllerTransform.Get();
    if (Engine::SceneObject* hand = _leftControllerObject.Get(); left && hand) {
        hand->GetTransform().SetPositionAndRotation(left->Position(), left->Rotation());
    }
}

Vector3 CollabVRPlayer::PlayerHeight() const {
    const Engine::Transform* pivot = _pivotTransform.Get();
    if (!pivot) return Vector3::Zero();
    // Only the vertical distance counts: a pivot at height 1.7 over a player object at 0.1 gives
    // (0, 1.6, 0).
    return {0, pivot->Position().y - GetTransform().Position().y, 0};
}

void CollabVRPlayer::SetHeadVisible() {
    if (Engine::SceneObject* head = _headMeshObject.Get()) head->SetActive(true);
}

Quaternion CollabVRPlayer::GetTeleportRotation(Quaternion targetRotation, Vector3 offset) const {
    const Engine::Transform* pivot = _pivotTransform.Get();
    Quaternion heading = HorizontalFacing(pivot ? pivot->Rotation() : Quaternion::Identity());
    Quaternion wanted =
        offset == Vector3::Zero() ? HorizontalFacing(targetRotation) : Quaternion::LookRotation(-offset);
    VRReferenceAssigner* rig = VRReferenceAssigner::INSTANCE();
    const Engine::Transform* playArea = rig ? rig->PlayArea() : nullptr;
    Quaternion area = playArea ? playArea->Rotation() : Quaternion::Identity();
    // Rotates the play area by the difference between wanted and current heading, because the head
    // keeps its own turn inside the area. With the area at 30 degrees, the head at 50 and 90
    // wanted, the area goes to 70, which brings the head to 90.
    return area * Quaternion::Inverse(heading) * wanted;
}

void CollabVRPlayer::TeleportToPlayer(CollabConnectedEntityBase& target, Vector3 offset) {
    const Engine::Transform* targetPivot = target.PivotTransform();
    VRReferenceAssigner* rig = VRReferenceAssigner::INSTANCE();
    Interactions::ZyvoTeleporter* teleporter = rig ? rig->Teleporter() : nullptr;
    if (!targetPivot || !teleporter) {
        Engine::Console::LogWarning("Cannot teleport: the target's pivot or the rig's teleporter is missing.",
                                    this);
        return;
    }
    Quaternion rotation = GetTeleportRotation(targetPivot->Rotation(), offset);
    Vector3 destination;
    // Looks for a floor up to 5 units below the target's pivot, so that the user lands on the
    // ground and not at the target's head height.
    if (auto floor = Engine::Physics::Raycast(targetPivot->Position(), Vector3::Down(), 5)) {
        destination = floor->point + offset;
    } else {
        // With no floor in reach, the user's own height is taken off instead. A target pivot at
        // height 3 and a user height of 1.6 give 1.4 before the offset.
        destination = targetPivot->Position() - PlayerHeight() + offset;
    }
    teleporter->Teleport(destination, rotation, false);
}

void CollabVRPlayer::TeleportToView(const Shell::View& view) {
    VRReferenceAssigner* rig = VRReferenceAssigner::INSTANCE();
    Interactions::ZyvoTeleporter* teleporter = rig ? rig->Teleporter() : nullptr;
    if (!teleporter) {
        Engine::Console::LogWarning("Cannot teleport: the rig's teleporter is missing.", this);
        return;
    }
    // The view's position is meant for the eyes while the teleporter gets a position at foot
    // level, hence the subtracted height. The zero offset makes the rotation follow the view's
    // horizontal facing.
    teleporter->Teleport(view.Position - PlayerHeight(), GetTeleportRotation(view.Rotation, Vector3::Zero()),
                         false);
}

void CollabVRPlayer::SpawnTeleportParticleOnNetwork(Vector3 start, Vector3 end, Engine::Color color) {
    ICollabInteractionManager* manager = ICollabInteractionManager::Registered();
    Engine::ParticleSystem* blueprint = manager ? manager->GetTeleportParticleBlueprint() : nullptr;
    if (!blueprint) {
        Engine::Console::LogWarning("No teleport particle blueprint to show a teleport with.", this);
        return;
    }
    Engine::SceneObject& particle =
        Object::Instantiate(blueprint->GetSceneObject(), start, Quaternion::Identity());
    if (auto* system = particle.GetComponent<Engine::ParticleSystem>()) system->main().startColor = color;
    // The effect is created unrotated at the start point and only then turned towards the end
    // point.
    particle.GetTransform().LookAt(end);
}

}  // namespace Zyvo::Shell
