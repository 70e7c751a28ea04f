#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Shell {

// The parts of one controller model.
struct ControllerRefs {
    Engine::Ref<Engine::SceneObject> MeshRoot;
    Engine::Ref<Engine::SceneObject> Grip;
    Engine::Ref<Engine::SceneObject> Trigger;
    Engine::Ref<Engine::SceneObject> Stick;
    Engine::Ref<Engine::SceneObject> Button1;
    Engine::Ref<Engine::SceneObject> Button2;
    Engine::Ref<Engine::SceneObject> Menubtn;
};

// Shows the controller model in the hand: the Oculus model is the one in use, the Pico one stays hidden.
class ControllerMeshHandler : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ControllerMeshHandler, Engine::SceneBehaviour)
public:
    ControllerMeshHandler() = default;
    ControllerMeshHandler(const ControllerMeshHandler&) = default;

    bool _hideControllerMeshOnStart = true;
    ControllerRefs _oculusController;
    ControllerRefs _picoController;
    ControllerRefs activeRefs;
    // The hand of this controller; the first grabber below the object when not set.
    Engine::Ref<Platform::Vr::Grabber> grabber;

    Engine::SceneObject* Grip() const { return activeRefs.Grip.Get(); }
    Engine::SceneObject* Trigger() const { return activeRefs.Trigger.Get(); }
    Engine::SceneObject* Stick() const { return activeRefs.Stick.Get(); }
    Engine::SceneObject* Button1() const { return activeRefs.Button1.Get(); }
    Engine::SceneObject* Button2() const { return activeRefs.Button2.Get(); }
    Engine::SceneObject* MenuBtn() const { return activeRefs.Menubtn.Get(); }
    // None without a grabber.
    Platform::Vr::ControllerHand Handside() const;
    bool IsVisible() const;

    void ShowController() { ToggleController(true); }
    void HideController() { ToggleController(false); }
    void ToggleController(bool visible);

    void Awake() override;
};

}  // namespace Zyvo::Shell
