#pragma once

#include "app/shell/menus/MenuBase.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"

namespace Zyvo::Shell {

// Buttons of the camera panel; they act on the local player's camera tool.

// Opens the camera panel through its chain of parents.
class CreatePhotoButton : public MenuButtonBase {
    ZYVO_COMPONENT(CreatePhotoButton, MenuButtonBase)
public:
    CreatePhotoButton() = default;
    Engine::Ref<MenuBase> _cameraSubMenu;

protected:
    void OnButtonPressed() override;
};

// A picture after a three-second countdown shown on the button's first text label.
class TakeScreenShotBtn : public MenuButtonBase {
    ZYVO_COMPONENT(TakeScreenShotBtn, MenuButtonBase)
public:
    static constexpr int CountdownSeconds = 3;
    TakeScreenShotBtn() = default;

protected:
    void OnButtonPressed() override;
};

// Starts or stops the camera tool's recording.
class RecordVideoButton : public MenuButtonBase {
    ZYVO_COMPONENT(RecordVideoButton, MenuButtonBase)
public:
    RecordVideoButton() = default;

protected:
    void OnButtonPressed() override;
};

// Shows a gallery panel.
class SelectImageButton : public MenuButtonBase {
    ZYVO_COMPONENT(SelectImageButton, MenuButtonBase)
public:
    SelectImageButton() = default;
    Engine::Ref<Engine::SceneObject> _galleryPanel;

protected:
    void OnButtonPressed() override;
};

}  // namespace Zyvo::Shell
