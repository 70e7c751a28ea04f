#pragma once

// Builders of menu trees for tests: panels, sub-menu toggles and buttons on real UI controls.

#include <string>
#include <vector>

#include "app/shell/InteractionManager.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "core/NotCopied.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Shell::Testing {

// A front end's manager that records the menu pulses, like the VR one; `pulses` stays empty for the others.
class PulseRecordingManager : public InteractionManager {
    ZYVO_COMPONENT(PulseRecordingManager, InteractionManager)
public:
    PulseRecordingManager() = default;
    bool vr = true;
    NotCopied<std::vector<float>> pulses;
    NotCopied<int> releases;
    void Awake() override { SetInstance(this); }
    void InitializeInteractions() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void ReleaseObject() override { ++releases; }
    void TriggerHapticPulseOnPointHand(float strength) override {
        if (vr) pulses.push_back(strength);
    }
};

// A button that records its presses, and the parent's ButtonPressed calls through a shared log.
class RecordingButton : public MenuButtonBase {
    ZYVO_COMPONENT(RecordingButton, MenuButtonBase)
public:
    RecordingButton() = default;
    std::vector<std::string>* log = nullptr;

protected:
    void OnButtonPressed() override {
        if (log) log->push_back("pressed " + Name());
    }
};

// A panel under `parent` (or a root object) with a canvas group and a folder for its toggles.
template <class Menu = VRMenu>
Menu& MakePanel(const std::string& name, Engine::Transform* parent = nullptr, float fadeTime = 0) {
    auto& object = Engine::SceneObject::Create(name);
    if (parent) object.GetTransform().SetParent(parent, false);
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& toggles = Engine::SceneObject::Create(name + "Toggles");
    toggles.GetTransform().SetParent(&object.GetTransform(), false);
    return object.AddComponent<Menu>([&](Menu& menu) {
        menu._canvasGroup = &group;
        menu._submenuTogglesParent = &toggles.GetTransform();
        menu._openCloseAnimationTime = fadeTime;
    });
}

inline Engine::Transform& TogglesOf(MenuBase& menu) { return *menu._submenuTogglesParent.Get(); }

// A sub-menu toggle in the panel's toggle folder that shows `subMenu`; starts off.
inline MenuToggleSubMenu& MakeSubMenuToggle(MenuBase& panel, VRMenu& subMenu, const std::string& name) {
    auto& object = Engine::SceneObject::Create(name);
    object.GetTransform().SetParent(&TogglesOf(panel), false);
    auto& toggle = object.AddComponent<Engine::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    return object.AddComponent<MenuToggleSubMenu>([&](MenuToggleSubMenu& t) { t._subMenu = &subMenu; });
}

template <class ButtonType = RecordingButton>
ButtonType& MakeButton(MenuBase* panel, const std::string& name) {
    auto& object = Engine::SceneObject::Create(name);
    if (panel) object.GetTransform().SetParent(&TogglesOf(*panel), false);
    object.AddComponent<Engine::Button>();
    return object.AddComponent<ButtonType>();
}

inline bool IsOn(const MenuToggleSubMenu& toggle) { return toggle.Toggle->IsOn(); }
inline bool Shown(const Engine::Component& component) {
    return component.GetSceneObject().ActiveInHierarchy();
}

}  // namespace Zyvo::Shell::Testing
