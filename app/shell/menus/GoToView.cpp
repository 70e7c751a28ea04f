/*
 * Turns a gallery selection into a move of the local player: the index from ImageSelectedEvent
 * picks a view from the tools manager's list, and that view is handed to the player.
 */
#include "app/shell/menus/GoToView.hpp"

#include <string>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view TeleportTag = "TeleportToView";
}  // namespace

void GoToView::Awake() {
    if (ImageGallery* gallery = _gallery.Get()) {
        gallery->ImageSelectedEvent.Add(this, TeleportTag, [this](int index) { TeleportToView(index); });
    }
}

void GoToView::OnDestroy() {
    if (ImageGallery* gallery = _gallery.Get()) gallery->ImageSelectedEvent.Remove(this, TeleportTag);
}

void GoToView::TeleportToView(int index) {
    IToolsManager* tools = IToolsManager::Registered();
    CollabConnectedEntityBase* player = CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (!tools || !player) return;
    // The list is read afresh at each selection, so the index is checked against the views that
    // exist now.
    const std::vector<View>& views = tools->Views();
    if (index < 0 || static_cast<std::size_t>(index) >= views.size()) {
        Engine::Console::LogWarning("No saved view with index " + std::to_string(index), this);
        return;
    }
    player->TeleportToView(views[static_cast<std::size_t>(index)]);
}

}  // namespace Zyvo::Shell
