/*
 * Turns a button sequence on the VR controller into a request for the master role and carries out
 * the hand-over at the receiving end. The request travels as a room call to the current master,
 * which checks the sender's roles, changes the master and then calls all members through the
 * server. A member acts on that second call only if it is master when the call arrives, so the new
 * master switches on its own wrist menu. Awake adds both handlers, so without a network view the
 * exchange does not run.
 */
#include "app/collaboration/BecomeTheMaster.hpp"

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "engine/Console.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;
using Platform::Room::DeliveryInfo;
using Platform::Room::RoomMember;

void BecomeTheMaster::Awake() {
    Platform::Room::NetworkView* view = View();
    if (!view) {
        Engine::Console::LogError("The master hand-over has no network view.", this);
        return;
    }
    view->AddCallHandler(
        std::string(RoomCalls::MakeMeMaster), *this,
        [this](RoomMember player, const DeliveryInfo& info) { OnMakeMeMaster(player, info); });
    view->AddCallHandler(std::string(RoomCalls::ReEnableWistMenuCall), *this,
                         [this] { OnReEnableWistMenuCall(); });
}

void BecomeTheMaster::Update() {
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    if (!input) return;
    if (input->yButtonDown) {
        // Only the first press starts the window, and later presses do not extend it. Presses at
        // 0, 1, 2, 3 and 3.5 s bring counter to 5, which lets X work until the reset at 4 s.
        if (counter++ == 0) StartCoroutine(CloseWindowLater());
    }
    if (input->xButtonDown && counter >= PressesNeeded) MakeMeMaster();
}

Engine::Coroutine BecomeTheMaster::CloseWindowLater() {
    co_await Engine::WaitForSeconds(CountingWindowSeconds);
    counter = 0;
}

void BecomeTheMaster::MakeMeMaster() {
    Engine::Console::Log("IM THE MASTER!", this);
    Platform::Room::NetworkView* view = View();
    if (!view) return;
    const RoomMember* local = view->Client().LocalMember();
    if (!local) return;
    view->Call(RoomCalls::MakeMeMaster, CallTarget::MasterClient, *local);
}

// One shared bit between the member's roles and hostRoles is enough. A member without the
// property, or with one that is not a 32-bit integer, is refused unless anyMemberMayBecomeMaster
// is set.
bool BecomeTheMaster::MayHost(const RoomMember& member) const {
    if (anyMemberMayBecomeMaster) return true;
    auto found = member.properties.find(std::string(CollabNetworkManager::PlayerRolesProperty));
    if (found == member.properties.end() || !found->second.Is<std::int32_t>()) return false;
    const auto roles = static_cast<std::uint32_t>(found->second.Get<std::int32_t>());
    return (roles & static_cast<std::uint32_t>(hostRoles)) != 0;
}

void BecomeTheMaster::OnMakeMeMaster(const RoomMember& player, const DeliveryInfo& info) {
    Platform::Room::RoomClient& client = View()->Client();
    if (!client.IsMasterClient()) return;
    // A member asks for itself only, and only a member whose roles allow hosting gets the role.
    const RoomMember* requester = client.FindMember(info.senderActor);
    // The roles come from this client's own record of the sender, not from the member data passed
    // in the call.
    if (player.actorNumber != info.senderActor || !requester || !MayHost(*requester)) {
        Engine::Console::LogWarning("Master role refused to actor " + std::to_string(info.senderActor) + ".",
                                    this);
        return;
    }
    // A master that asks for itself needs no change of master, but the wrist menu call still goes
    // out.
    if (player.actorNumber != client.LocalActorNumber()) client.SetMasterClient(player.actorNumber);
    ReEnableWristMenu();
}

void BecomeTheMaster::ReEnableWristMenu() {
    if (Platform::Room::NetworkView* view = View())
        view->Call(RoomCalls::ReEnableWistMenuCall, CallTarget::AllViaServer);
}

void BecomeTheMaster::OnReEnableWistMenuCall() {
    Platform::Room::RoomClient& client = View()->Client();
    if (!client.IsMasterClient()) return;
    // The manager for this view's client knows that client's own player; the process-wide instance
    // serves only when no manager is found.
    const CollabNetworkManager* manager = CollabNetworkManager::ForClient(client);
    Shell::CollabConnectedEntityBase* local =
        manager ? manager->LocalPlayer() : Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    auto* vrPlayer = dynamic_cast<Shell::CollabVRPlayer*>(local);
    if (Engine::Component* wristMenu = vrPlayer ? vrPlayer->WristMenu() : nullptr)
        wristMenu->GetSceneObject().SetActive(true);
}

}  // namespace Zyvo::Collaboration
