#pragma once

#include <string>
#include <vector>

#include "core/Event.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::FrontEnd {

// Follows the room client through a run, to tell at the end why a front end is not in a room, or why it is
// in the room on this device when it was to reach a server.
class RoomWatch {
public:
    explicit RoomWatch(Platform::Room::RoomClient& client);
    ~RoomWatch();
    RoomWatch(const RoomWatch&) = delete;
    RoomWatch& operator=(const RoomWatch&) = delete;

    // Why the client is not in a room now (empty when it is).
    std::string WhyNotInRoom() const;
    // The connection to the server that ended before the client went to the room on this device; empty when
    // none.
    const std::string& LostServer() const { return _lost; }

private:
    Platform::Room::RoomClient& _client;
    Zyvo::EventHandle _disconnected;
    Zyvo::EventHandle _joinFailed;
    std::string _lost;
    std::string _joinError;
};

// Whether the loading screen is up, even fading out.
bool LoadingScreenShown();
// The players the room shows now, the local one among them; 0 when not in a room.
int PlayersInRoom();

// The lines a front end prints at the end of a run (and a script's status step prints on the way), each
// starting with "<program>: ":
//   <n> frames; in room "<name>" as actor <n>[ (on this device[, <why>])]     or   <n> frames; not in a room:
//   <why> position (<x>, <y>, <z>), facing <yaw>°                                   the player's view
//   selected "<object>" at (<x>, <y>, <z>) or nothing[, player <actor> "<nickname>"]
//   menu "<root menu>" shown[, panel "<open panel>"]   or   menu "<root menu>" hidden   or   no menu
//   menu row "<label>" "<label>" ...                        while the menu shows: its row's labels as shown
//   spectating player <actor> "<nickname>" (first|third person)             while a standalone player
//   spectates player <actor> "<nickname>" <kind> colour <r> <g> <b> at (<x>, <y>, <z>)  each player of the
//   room, its head
std::vector<std::string> StatusLines(const std::string& program, int frames, const RoomWatch& watch);

}  // namespace Zyvo::FrontEnd
