#pragma once

#include <string>
#include <type_traits>

#include "app/collaboration/MeetingUsersList.hpp"
#include "app/review/IssuePreviewList.hpp"
#include "app/shell/menus/MenuToggleBase.hpp"
#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/SettingsMenu.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "apps/common/MenuLayout.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::FrontEnd {

// A new object under `parent`, or a blueprint part under a blueprint.
Engine::SceneObject& Under(std::string name, Engine::SceneObject& parent, bool blueprint = false);

// A menu panel under `parent`: its fade group and the folder "<name> toggles" whose children the menu tree
// scans for its elements.
template <class Menu = Shell::VRMenu>
Menu& Panel(std::string name, Engine::SceneObject& parent, bool blueprint) {
    Engine::SceneObject& object = Under(name, parent, blueprint);
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject& toggles = Under(name + " toggles", object, blueprint);
    return object.AddComponent<Menu>([&](Menu& menu) {
        menu._canvasGroup = &group;
        menu._submenuTogglesParent = &toggles.GetTransform();
    });
}

// A sub-menu toggle in `toggles` that shows `subMenu`; starts off.
Shell::MenuToggleSubMenu& SubMenuToggle(std::string name, Engine::SceneObject& toggles,
                                        Shell::VRMenu& subMenu, bool blueprint);

// A menu button or toggle on its UI control under `parent`.
template <class Control>
Control& AddControl(std::string name, Engine::SceneObject& parent, bool blueprint = false) {
    Engine::SceneObject& object = Under(std::move(name), parent, blueprint);
    if constexpr (std::is_base_of_v<Shell::MenuToggleBase, Control>) {
        object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
    } else {
        object.AddComponent<Engine::Button>();
    }
    return object.AddComponent<Control>();
}

// The same among a panel's elements, which the menu tree initialises with the panel as their parent.
template <class Control>
Control& MenuControl(std::string name, Shell::MenuBase& panel, bool blueprint) {
    return AddControl<Control>(std::move(name), panel._submenuTogglesParent->GetSceneObject(), blueprint);
}

// What a front end's root menu holds beyond the object menu.
struct MenuKind {
    // The local player is a standalone (desktop or mobile) player, who may spectate a VR player.
    bool standalone = false;
    // Where the menu shows.
    MenuCanvas canvas = {};
};

// The settings menu: the microphone and the environment drop-downs and the movement keys' fields.
Shell::SettingsMenu& SettingsPanel(Engine::SceneObject& parent, bool blueprint);
// The session panel: gather everybody, show hidden objects again, switch the room between the showroom and
// the conference room, quit, and for a standalone player the spectator buttons.
Shell::VRMenu& SessionPanel(Engine::SceneObject& parent, bool blueprint, const MenuKind& kind);
// The camera panel, the camera tool's window: the camera view with the photo and record buttons, and the
// photo gallery with the enlarged photo.
Shell::VRMenu& CameraPanel(Engine::SceneObject& parent, bool blueprint);
// The views panel: save a view, the views gallery that teleports to the chosen view, and the button that
// opens the camera panel.
Shell::VRMenu& ViewsPanel(Engine::SceneObject& parent, bool blueprint, Shell::MenuBase& cameraPanel);
// The cross-section panel: an add and a remove button for each plane and sphere slot, and remove-all.
Shell::VRMenu& CrossSectionPanel(Engine::SceneObject& parent, bool blueprint);
// The notes list: rows, state filters and pages.
Tools::IssuePreviewList& NotesPanel(Engine::SceneObject& parent, bool blueprint);
// The participants list's rows and pages on the participants panel, and the two microphone toggles among the
// people panel's elements.
Collaboration::MeetingUsersList& AddParticipantsList(Shell::VRMenu& people, Shell::VRMenu& participants,
                                                     bool blueprint);

}  // namespace Zyvo::FrontEnd
