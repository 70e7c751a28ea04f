#pragma once

#include "app/shell/MobileController.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Shell {

// Buttons that switch the local player's view mode. The spectator buttons act only for a standalone player.

// Alternates between first- and third-person spectating; from free flight it goes to first person.
class SpectatorModeButton : public MenuButtonBase {
    ZYVO_COMPONENT(SpectatorModeButton, MenuButtonBase)
public:
    SpectatorModeButton() = default;

    Engine::Ref<Engine::Graphic> _firstPersonGraphic;
    Engine::Ref<Engine::Graphic> _thirdPersonGraphic;

    // Each showing starts on the first-person graphic.
    void OnEnable() override;

protected:
    void OnButtonPressed() override;

private:
    void ShowGraphics(bool firstPerson);
};

// Back to free flight.
class StopSpectatingButton : public MenuButtonBase {
    ZYVO_COMPONENT(StopSpectatingButton, MenuButtonBase)
public:
    StopSpectatingButton() = default;

protected:
    void OnButtonPressed() override;
};

// Switches the phone's camera rig between AR and the virtual camera.
class UseARButton : public MenuButtonBase {
    ZYVO_COMPONENT(UseARButton, MenuButtonBase)
public:
    UseARButton() = default;

    Engine::Ref<MobileController> _mobileController;
    // Shown while AR is off: pressing starts it.
    Engine::Ref<Engine::Graphic> _arGraphic;
    Engine::Ref<Engine::Graphic> _nonARGraphic;

protected:
    void OnButtonPressed() override;
};

}  // namespace Zyvo::Shell
