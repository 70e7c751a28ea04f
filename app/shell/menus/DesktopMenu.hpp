#pragma once

#include "app/shell/SpectatorMode.hpp"
#include "app/shell/menus/SessionRootMenu.hpp"
#include "core/NotCopied.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

class CollabStandalonePlayer;

// The root menu of the screen front ends (phone, tablet, desktop): the wrist menu's panels without fading,
// keyboard or placement controls. While the local player spectates a VR player it shows that player's name.
class DesktopMenu : public SessionRootMenu {
    ZYVO_COMPONENT(DesktopMenu, SessionRootMenu)
public:
    DesktopMenu() = default;

    // The spectator panel and the spectated player's name on it.
    Engine::Ref<Engine::SceneObject> _spectatorUI;
    Engine::Ref<Engine::Text> _currentlySpectatedPlayer;
    // The local player, when it is a standalone player.
    NotCopied<Engine::Ref<CollabStandalonePlayer>> _localSpectator;

    // Binds the local standalone player; otherwise the spectator panel stays as it is.
    void SetLocalSpectator();
    void SpectatorModeSwitched(SpectatorMode mode);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Shell
