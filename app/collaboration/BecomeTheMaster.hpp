#pragma once

#include <string_view>

#include "app/work/PlayerRoles.hpp"
#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// Lets a VR user take over the master client role by a hidden gesture: more than four presses of Y within
// four seconds, then X. The master hands the role to a member that asks for itself and whose published roles
// allow hosting, then switches the new master's wrist menu on.
class BecomeTheMaster : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(BecomeTheMaster, Platform::Room::NetworkBehaviour)
public:
    static constexpr float CountingWindowSeconds = 4.0f;
    static constexpr int PressesNeeded = 5;

    BecomeTheMaster() = default;

    // Presses of Y in the current counting window; a copy counts afresh.
    NotCopied<int> counter;
    // The roles that may take the master role (any one of them), read from the member's "PlayerRoles"
    // property.
    Work::PlayerRoles hostRoles = Work::PlayerRoles::Teacher | Work::PlayerRoles::Organizer |
                                  Work::PlayerRoles::Owner | Work::PlayerRoles::Coordinator;
    // Grants every request, whatever the requester's roles.
    bool anyMemberMayBecomeMaster = false;

    // Asks the master client to make this member master.
    void MakeMeMaster();
    // Asks every member, through the server, to switch the master's wrist menu on.
    void ReEnableWristMenu();

    void Awake() override;
    void Update() override;

private:
    void OnMakeMeMaster(const Platform::Room::RoomMember& player, const Platform::Room::DeliveryInfo& info);
    void OnReEnableWistMenuCall();
    bool MayHost(const Platform::Room::RoomMember& member) const;
    Engine::Coroutine CloseWindowLater();
};

}  // namespace Zyvo::Collaboration
