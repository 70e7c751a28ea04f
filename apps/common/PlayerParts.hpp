#pragma once

#include <functional>
#include <string>

#include "app/shell/menus/ObjectSubMenu.hpp"
#include "app/shell/menus/SessionRootMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "apps/common/MenuPanels.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Camera.hpp"

namespace Zyvo::FrontEnd {

// The parts every player scene's UI controller shows: the loading screen and the reconnect panel (hidden)
// with its reconnect button.
struct UiParts {
    Engine::SceneObject* ui = nullptr;
    Engine::SceneObject* loadingScreen = nullptr;
    Engine::CanvasGroup* loadingGroup = nullptr;
    Engine::Text* loadingText = nullptr;
    Engine::SceneObject* reconnectPanel = nullptr;

    static UiParts Create();
    void AssignTo(Shell::BaseUIController& controller) const;
};

// "UI" with its controller (a BaseUIController) wired to the loading screen.
template <class Controller>
Controller& AddUIController(std::function<void(Controller&)> configure = {}) {
    const UiParts parts = UiParts::Create();
    return parts.ui->AddComponent<Controller>([&](Controller& c) {
        parts.AssignTo(c);
        if (configure) configure(c);
    });
}

// After the shell's join handler: in the room on this device the shell keeps the root menu hidden (it stands
// for a lost server there); a front end started on its own, not through the portal, shows it.
void ShowRootMenuOnThisDevice(const Shell::BaseUIController& controller);
inline constexpr std::string_view ShowRootMenuTag = "ShowRootMenuOnThisDevice";

// The panels of a root menu: its fade group and its sub-menu toggles in "Toggles" (object menu, notes,
// people, settings, session, camera, views, cross-sections), the participants list inside the people panel,
// and the create-note panel. Blueprint parts under a blueprint.
struct RootMenuParts {
    Engine::CanvasGroup* group = nullptr;
    Engine::SceneObject* toggles = nullptr;
    Shell::ObjectSubMenu* objectMenu = nullptr;
    Tools::IssuePreviewList* notes = nullptr;
    Shell::VRMenu* people = nullptr;
    Shell::VRMenu* participants = nullptr;
    Collaboration::MeetingUsersList* participantsList = nullptr;
    Shell::VRMenu* createNote = nullptr;
    Shell::SettingsMenu* settings = nullptr;
    Shell::VRMenu* session = nullptr;
    Shell::VRMenu* camera = nullptr;
    Shell::VRMenu* views = nullptr;
    Shell::VRMenu* crossSections = nullptr;
    Shell::MenuToggleSubMenu* toObject = nullptr;
    Shell::MenuToggleSubMenu* toNotes = nullptr;
    Shell::MenuToggleSubMenu* toPeople = nullptr;

    static RootMenuParts Create(Engine::SceneObject& menu, bool blueprint, const MenuKind& kind);
    void AssignTo(Shell::SessionRootMenu& menu) const;
};

// A root menu named `name` under `parent` (a root object when null) with its panels wired.
template <class Menu>
Menu& AddRootMenu(std::string name, Engine::SceneObject* parent, bool blueprint = false,
                  const MenuKind& kind = {},
                  std::function<void(Menu&, const RootMenuParts&)> configure = {}) {
    Engine::SceneObject& object = parent      ? Under(std::move(name), *parent, blueprint)
                                  : blueprint ? Engine::SceneObject::CreateBlueprint(std::move(name))
                                              : Engine::SceneObject::Create(std::move(name));
    MakeCanvas(object, kind.canvas);
    const RootMenuParts parts = RootMenuParts::Create(object, blueprint, kind);
    Menu& made = object.AddComponent<Menu>([&](Menu& menu) {
        parts.AssignTo(menu);
        if (configure) configure(menu, parts);
    });
    LayOutMenu(object);
    return made;
}

// The camera rig of the screen front ends: root, pivot and camera.
struct CameraRig {
    Engine::SceneObject* root = nullptr;
    Engine::Transform* pivot = nullptr;
    Engine::Camera* camera = nullptr;

    static CameraRig Create();
    // Hands the rig to a camera mover (a NonXRController).
    template <class Mover>
    void AssignTo(Mover& mover) const {
        mover._cameraRigRoot = root;
        mover._cameraPivot = pivot;
        mover._camera = camera;
    }
};

// A networked player blueprint: the root with its view and the pivot at `eyeHeight` above it, both following
// their owner's pose. Register it once
// its player component is on.
Engine::SceneObject& PlayerBlueprint(std::string name, Engine::SceneObject*& pivot, float eyeHeight = 1.6f);
// Makes a part of a player blueprint (or its root) take its owner's pose on the other members, observed by
// the root's view.
void FollowOwner(Engine::SceneObject& part);
// Lists the blueprint under "Blueprints/<name>", where the room instantiates it from.
void RegisterBlueprint(Engine::SceneObject& blueprint);
// A standalone (screen) player: pivot and model, registered.
Engine::SceneObject& StandalonePlayerBlueprint(std::string name);

}  // namespace Zyvo::FrontEnd
