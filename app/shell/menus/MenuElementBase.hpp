#pragma once

#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Shell {

class MenuBase;

// The base of every menu element: a button or toggle that knows its parent menu.
class MenuElementBase : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MenuElementBase, Engine::SceneBehaviour)
public:
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    // Binds the element to its UI control (when not bound yet) and records its parent menu.
    virtual void Initialize(MenuBase* parentMenu) = 0;

protected:
    MenuElementBase() = default;
    MenuElementBase(const MenuElementBase&) = default;

    // The menu pulse on the pointing hand; only the VR front end's interaction manager gives one.
    static void PulsePointHand(float strength);
};

}  // namespace Zyvo::Shell
