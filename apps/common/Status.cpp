/*
 * Puts the state of a running front end into lines of text: room, view, selection, menu,
 * spectating and players. StatusLines gathers them from small helpers, each of which reads the
 * live managers and has words of its own, or an empty string, for a manager or player that is not
 * there. RoomWatch has to exist before the connection is made, since it remembers losses and
 * refusals from the client's events that could not be asked for afterwards. Nothing here changes
 * the session.
 */
#include "apps/common/Status.hpp"

#include <cmath>
#include <cstdio>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "core/TextForm.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Platform::Room::RoomClient;

std::string Server(const RoomClient& client) {
    return client.Settings().host + ":" + std::to_string(client.Settings().port);
}

std::string Fixed(float value, int decimals) {
    // Holds 31 characters and the end mark; snprintf cuts longer text off instead of writing past
    // the end.
    char text[32];
    // Values this close to zero are printed as plain zero, so -0.004 reads "0.00" and not "-0.00".
    std::snprintf(text, sizeof text, "%.*f", decimals,
                  std::abs(value) < 0.005f ? 0.0 : static_cast<double>(value));
    return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The blueprint's name a room copy carries.
std::string KindOf(const Engine::SceneObject& player) {
    std::string name = player.Name();
    const std::string clone = "(Clone)";
    // Takes off one suffix at the very end, so "Name(Clone)" becomes "Name"; a name without it is
    // returned unchanged.
    if (name.ends_with(clone)) name.erase(name.size() - clone.size());
    return name;
}

std::string Nickname(const RoomClient& client, int actor) {
    const Platform::Room::RoomMember* member = client.FindMember(actor);
    // Empty when the room has no member of that number, for instance one who has just left.
    return member ? member->nickname : std::string();
}

// The view the status reports: the first camera that shows on the screen (the player's own).
const Engine::Transform* View() {
    // Takes the cameras in the engine's order, not by depth, and passes over those that draw into
    // a texture, such as a picture within the scene.
    for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (!camera->TargetTexture()) return &camera->GetTransform();
    }
    return nullptr;
}

std::string Place(Engine::Vector3 p) {
    std::string text = "(";
    text += Fixed(p.x, 2);
    text += ", ";
    text += Fixed(p.y, 2);
    text += ", ";
    text += Fixed(p.z, 2);
    text += ")";
    return text;
}

std::string PositionLine() {
    const Engine::Transform* view = View();
    if (!view) return "no view";
    const Engine::Vector3 p = view->Position();
    const Engine::Vector3 forward = view->Forward();
    // The heading seen from above: 0 looks along +z and 90 along +x. Looking along -x gives
    // atan2(-1, 0), which is -90 degrees and becomes 270 below. Looking up or down does not count.
    float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    if (yaw < 0) yaw += 360;
    return "position " + Place(p) + ", facing " + Fixed(yaw, 0) + "\u00b0";
}

std::string SelectionLine(const RoomClient& client) {
    const Shell::InteractionManager* manager = Shell::InteractionManager::INSTANCE();
    if (!manager) return "no interaction manager";
    const Engine::SceneObject* object = Shell::SceneObjectOf(manager->SelectedObject());
    std::string line =
        "selected " + (object ? Quoted(object->Name()) + " at " + Place(object->GetTransform().Position())
                              : std::string("nothing"));
    // A selected player is reported besides the object, so the line can name both, or "nothing"
    // followed by a player.
    if (const Shell::CollabConnectedEntityBase* player = manager->SelectedPlayer()) {
        line += ", player " + std::to_string(player->_ID) + " " + Quoted(Nickname(client, player->_ID));
    }
    return line;
}

// An active object whose canvas group is faded to 0 counts as hidden, as does one below an
// inactive parent.
bool Shown(const Engine::SceneObject& object) {
    return object.ActiveInHierarchy() && Engine::CanvasGroup::Alpha(object) > 0;
}

std::string MenuLine() {
    const Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    const Shell::RootMenuBase* menu = ui ? ui->RootMenu() : nullptr;
    if (!menu) return "no menu";
    const Engine::SceneObject& object = menu->GetSceneObject();
    if (!Shown(object)) return "menu " + Quoted(object.Name()) + " hidden";
    std::string line = "menu " + Quoted(object.Name()) + " shown";
    // The innermost open panel down the chain of open sub-menus.
    const Shell::MenuBase* level = menu;
    const Shell::MenuBase* open = nullptr;
    // Each round looks for an open panel among the toggles of one level and goes down into it;
    // `open` keeps the deepest one found when the next level has none. With a root menu, an open
    // panel A and an open panel B inside A, the line names B. If two panels of a level are open,
    // the later toggle wins.
    while (level) {
        const Shell::MenuBase* next = nullptr;
        for (const auto& toggle : level->SubMenuToggles()) {
            const Shell::VRMenu* panel = toggle ? toggle->SubMenu() : nullptr;
            if (panel && Shown(panel->GetSceneObject())) next = panel;
        }
        if (next) open = next;
        level = next;
    }
    if (open) line += ", panel " + Quoted(open->GetSceneObject().Name());
    return line;
}

// What the root menu's row reads, toggle by toggle; empty while the menu is hidden.
std::string RowLine() {
    const Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    const Shell::RootMenuBase* menu = ui ? ui->RootMenu() : nullptr;
    // An empty result tells StatusLines to leave the line out, so a hidden menu is reported by
    // MenuLine alone.
    if (!menu || !Shown(menu->GetSceneObject())) return {};
    std::string line = "menu row";
    for (const auto& toggle : menu->SubMenuToggles()) {
        const Engine::Text* label = toggle ? toggle->GetComponentInChildren<Engine::Text>(true) : nullptr;
        if (label) line += " " + Quoted(label->GetText());
    }
    return line;
}

// The VR player a standalone player watches, and from where; empty when it flies freely.
std::string SpectatingLine(const RoomClient& client) {
    // The cast gives null both for a VR player and when there is no local player yet, so either
    // case yields no line.
    const auto* local = dynamic_cast<const Shell::CollabStandalonePlayer*>(
        Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
    if (!local || local->CurrentSpectatorMode() == Shell::SpectatorMode::Free) return {};
    const Shell::CollabVRPlayer* watched = local->CurrentSpectatedPlayer();
    const std::string how =
        local->CurrentSpectatorMode() == Shell::SpectatorMode::FirstPerson ? "first" : "third";
    // A spectator mode can be on with no player to watch; the line then says so instead of being
    // dropped.
    if (!watched) return "spectating nobody (" + how + " person)";
    return "spectating player " + std::to_string(watched->_ID) + " " +
           Quoted(Nickname(client, watched->_ID)) + " (" + how + " person)";
}

std::string ColourText(Engine::Color c) { return Fixed(c.r, 2) + " " + Fixed(c.g, 2) + " " + Fixed(c.b, 2); }

}  // namespace

// Both handlers capture `this`, so the tokens are kept for the destructor to remove them. The
// client is held by reference and must outlive the watch.
RoomWatch::RoomWatch(RoomClient& client) : _client(client) {
    _disconnected = client.OnDisconnected.Add([this](Platform::Room::DisconnectCause cause) {
        // Leaving on purpose and any disconnect in offline mode are no loss, so they set no text.
        if (cause == Platform::Room::DisconnectCause::ClientRequest || _client.OfflineMode()) return;
        _lost = "the room server " + Server(_client) + " was lost (" + _client.LastLoss() + ")";
    });
    _joinFailed = client.OnJoinRoomFailed.Add([this](int code, const std::string& message) {
        _joinError = "joining was refused (" + std::to_string(code) + ": " + message + ")";
    });
}

RoomWatch::~RoomWatch() {
    _client.OnDisconnected.Remove(_disconnected);
    _client.OnJoinRoomFailed.Remove(_joinFailed);
}

// The order of the checks matters. Being in the room comes first, so an earlier error is not
// repeated after a later success. A refusal comes before the connection states, because the client
// may still be connected then and would otherwise read as merely not joined yet.
std::string RoomWatch::WhyNotInRoom() const {
    if (_client.InRoom()) return {};
    if (!_joinError.empty()) return _joinError;
    if (_client.OfflineMode()) return "still joining the room on this device";
    if (!_client.IsConnected()) return _lost.empty() ? "the session has not asked for a room yet" : _lost;
    if (!_client.IsConnectedAndReady()) return "no answer yet from the room server " + Server(_client);
    return "connected to the room server " + Server(_client) + ", the room not joined yet";
}

bool LoadingScreenShown() {
    const Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    const Engine::SceneObject* screen = ui ? ui->_loadingScreen.Get() : nullptr;
    // Without a UI controller or a loading screen the answer is false, the same as for a screen
    // that is hidden.
    return screen && Shown(*screen);
}

int PlayersInRoom() {
    const Collaboration::CollabNetworkManager* manager = Collaboration::CollabNetworkManager::INSTANCE();
    if (!manager || !RoomClient::Default().InRoom()) return 0;
    int players = 0;
    // Entries whose reference no longer leads to an object are not counted, so the number can be
    // lower than the size of the list.
    for (const auto& [actor, ref] : manager->ConnectedEntities()) players += ref.Get() ? 1 : 0;
    return players;
}

std::vector<std::string> StatusLines(const std::string& program, int frames, const RoomWatch& watch) {
    RoomClient& client = RoomClient::Default();
    // Being in the room is not enough: the local player must exist too. Between the two,
    // WhyNotInRoom returns an empty string and the line says that the local player is missing.
    const bool joined =
        client.InRoom() && Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE() != nullptr;
    std::string room = std::to_string(frames) + " frames; ";
    if (joined) {
        room +=
            "in room " + Quoted(client.RoomName()) + " as actor " + std::to_string(client.LocalActorNumber());
        if (client.OfflineMode()) {
            // If a server was lost before the run went on offline, its text is added, so the line
            // also tells why the room is on this device.
            room += " (on this device" + (watch.LostServer().empty() ? "" : ", " + watch.LostServer()) + ")";
        }
    } else {
        const std::string why = watch.WhyNotInRoom();
        room += "not in a room: " + (why.empty() ? std::string("the local player is missing") : why);
    }
    // These four lines are always there and in this order; the row, the spectating line and the
    // players follow only when there is something to tell.
    std::vector<std::string> lines{room, PositionLine(), SelectionLine(client), MenuLine()};
    if (const std::string row = RowLine(); !row.empty()) lines.push_back(row);
    if (const std::string spectating = SpectatingLine(client); !spectating.empty())
        lines.push_back(spectating);
    if (const Collaboration::CollabNetworkManager* manager = Collaboration::CollabNetworkManager::INSTANCE();
        manager && joined) {
        for (const auto& [actor, ref] : manager->ConnectedEntities()) {
            const Shell::CollabConnectedEntityBase* player = ref.Get();
            if (!player) continue;
            const Engine::Transform* pivot = player->PivotTransform();
            // A player with a pivot is placed by it, any other by its own transform.
            const Engine::Transform& at = pivot ? *pivot : player->GetTransform();
            lines.push_back("player " + std::to_string(actor) + " " + Quoted(Nickname(client, actor)) + " " +
                            KindOf(player->GetSceneObject()) + " colour " +
                            ColourText(player->GetPlayerColor()) + " at " + Place(at.Position()));
        }
    }
    // Done last, so the optional lines get the program's name in front as well.
    for (std::string& line : lines) line = program + ": " + line;
    return lines;
}

}  // namespace Zyvo::FrontEnd
