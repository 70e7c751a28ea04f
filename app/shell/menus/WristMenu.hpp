#pragma once

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/menus/SessionRootMenu.hpp"
#include "app/shell/menus/VRKeyboard.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Shell {

// The root menu of the VR and HoloLens front ends, on the wrist of the local avatar. While no sub-menu is
// open it turns translucent as the VR pointer moves away from it. It holds the keyboard for issue and note
// texts, and the placement editor's controls (edit mode for the room's master client only).
class WristMenu : public SessionRootMenu {
    ZYVO_COMPONENT(WristMenu, SessionRootMenu)
public:
    WristMenu() = default;

    Engine::Ref<Engine::Canvas> _canvas;
    float _canvasHeightNormal = 0;
    float _canvasHeightSubmenu = 0;
    // The pointer whose ray is measured against the menu; without one the menu stays opaque.
    Engine::Ref<ICollabPointer> _playerPointer;
    float _idleAlpha = 0.5f;
    float _idleAlphaDistance = 0.2f;
    NotCopied<Engine::Ref<Engine::RectTransform>> _canvasRect;
    Engine::Ref<VRKeyboard> _keyboard;
    Engine::Ref<Engine::Toggle> _menuToggle;
    Engine::Ref<Engine::Button> _pedestalBtn;
    Engine::Ref<Engine::Button> _videoPanelBtn;

    VRKeyboard* Keyboard() const { return _keyboard.Get(); }
    // Shows the keyboard's panel and lends it the buffer.
    void ShowKeyboard(std::shared_ptr<std::string> buffer);
    void HideKeyboard();
    // Switches the placement editor's edit mode, when there is an editor.
    void ToggleEditMode(bool on);
    // The alpha the menu takes for the pointer's current ray.
    float VisibilityAlpha() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void SetCanvasHeight(bool submenu) override;

private:
    // The edit-mode toggle is the master client's: shown and bound only while this client is master.
    void UpdateEditModeToggle();
};

}  // namespace Zyvo::Shell
