#pragma once

#include "app/shell/menus/MenuButtonBase.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Shell {

// Buttons that call the room, the work session or the portal.

// Every other client moves its local player next to this one.
class GatherAllButton : public MenuButtonBase {
    ZYVO_COMPONENT(GatherAllButton, MenuButtonBase)
public:
    GatherAllButton() = default;
    void OnEnable() override;

protected:
    void OnButtonPressed() override;
};

// Shows the most recently hidden object that still exists.
class UnhideLastObjectButton : public MenuButtonBase {
    ZYVO_COMPONENT(UnhideLastObjectButton, MenuButtonBase)
public:
    UnhideLastObjectButton() = default;

protected:
    void OnButtonPressed() override;
};

class UnhideAllObjectsButton : public MenuButtonBase {
    ZYVO_COMPONENT(UnhideAllObjectsButton, MenuButtonBase)
public:
    UnhideAllObjectsButton() = default;

protected:
    void OnButtonPressed() override;
};

// Switches every client between the conference room and the showroom.
class ShowRoomButton : public MenuButtonBase {
    ZYVO_COMPONENT(ShowRoomButton, MenuButtonBase)
public:
    ShowRoomButton() = default;

    Engine::Ref<Engine::Graphic> _toShowroomGraphic;
    Engine::Ref<Engine::Graphic> _exitShowroomGraphic;

    void OnEnable() override;

protected:
    void OnButtonPressed() override;
};

// Hides the reconnect panel and connects the room again.
class ReconnectButton : public MenuButtonBase {
    ZYVO_COMPONENT(ReconnectButton, MenuButtonBase)
public:
    ReconnectButton() = default;

protected:
    void OnButtonPressed() override;
};

// The first press returns to the lobby (or quits when the session came from none); any later press quits at
// once, also while the return is still under way.
class QuitButton : public MenuButtonBase {
    ZYVO_COMPONENT(QuitButton, MenuButtonBase)
public:
    QuitButton() = default;

    // Shown while quitting.
    Engine::Ref<Engine::SceneObject> _quitText;
    NotCopied<bool> _pressedOnce;

protected:
    void OnButtonPressed() override;
};

}  // namespace Zyvo::Shell
