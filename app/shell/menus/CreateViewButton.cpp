#include "app/shell/menus/CreateViewButton.hpp"

#include "app/shell/CollabConnectedEntityBase.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view ViewCreatedTag = "OnViewCreated";
}  // namespace

void CreateViewButton::OnButtonPressed() {
    IToolsManager* tools = IToolsManager::Registered();
    CollabConnectedEntityBase* player = CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (!tools || !player) return;
    if (_pendingViews++ == 0) tools->OnViewCreated().Add(this, ViewCreatedTag, [this] { OnViewCreated(); });
    tools->SavePlayerView(*player);
}

void CreateViewButton::OnViewCreated() {
    if (--_pendingViews <= 0) {
        _pendingViews = 0;
        if (IToolsManager* tools = IToolsManager::Registered())
            tools->OnViewCreated().Remove(this, ViewCreatedTag);
    }
    if (ImageGallery* gallery = _gallery.Get()) gallery->Refresh();
}

void CreateViewButton::OnDestroy() {
    MenuButtonBase::OnDestroy();
    if (IToolsManager* tools = IToolsManager::Registered()) tools->OnViewCreated().RemoveAll(this);
}

}  // namespace Zyvo::Shell
