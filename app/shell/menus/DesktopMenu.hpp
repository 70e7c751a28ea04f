#pragma once

#include "app/shell/menus/SessionRootMenu.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

// The root menu of the screen front ends (phone, tablet, desktop): the wrist menu's panels without fading,
// keyboard or placement controls.
class DesktopMenu : public SessionRootMenu {
    ZYVO_COMPONENT(DesktopMenu, SessionRootMenu)
public:
    DesktopMenu() = default;
    DesktopMenu(const DesktopMenu& other)
        : SessionRootMenu(other), _spectatorUI(other._spectatorUI), _currentlySpectatedPlayer(other._currentlySpectatedPlayer) {}

    // The spectator panel and the spectated player's name on it.
    Engine::Ref<Engine::SceneObject> _spectatorUI;
    Engine::Ref<Engine::Text> _currentlySpectatedPlayer;

    void Awake() override;
};

}  // namespace Zyvo::Shell
