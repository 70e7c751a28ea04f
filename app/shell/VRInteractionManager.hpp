#pragma once

#include "app/shell/InteractionManager.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"

namespace Zyvo::Shell {

class CollabVRPlayer;

// The VR headset front end: turns the input bridge's controller state into twenty events, feeds the curved
// menus with the right-hand pointer, selects what that pointer points at when the right trigger is released
// and starts the remote grab when the right grip is pressed while the trigger is held. Takes INSTANCE
// whenever it is created.
class VRInteractionManager : public InteractionManager {
    ZYVO_COMPONENT(VRInteractionManager, InteractionManager)
public:
    VRInteractionManager() = default;

    static constexpr float AxisDown = 0.5f;
    static constexpr float HapticPulseSeconds = 0.05f;

    Zyvo::Event<> AnyTouchpadPressed, RightTouchpadPressed, LeftTouchpadPressed;
    Zyvo::Event<> AnyTouchpadReleased, RightTouchpadReleased, LeftTouchpadReleased;
    Zyvo::Event<> AnyTriggerPressed, RightTriggerPressed, LeftTriggerPressed;
    Zyvo::Event<> AnyTriggerReleased, LeftTriggerReleased, RightTriggerReleased;
    Zyvo::Event<> AnyGripPressed, LeftGripPressed, RightGripPressed;
    Zyvo::Event<> AnyGripReleased, LeftGripReleased, RightGripReleased;
    Zyvo::Event<> AnyStartMenuPressed, AnyStartMenuReleased;

    // The input bridge's axes above 0.5; false without a bridge.
    static bool RightTriggerDown();
    static bool LeftTriggerDown();
    static bool RightGripDown();
    static bool LeftGripDown();

    void InitializeInteractions() override;
    // Binds the player's laser pointer (none for null) and the right controller of the older toolkit.
    void SetVRPlayer(CollabVRPlayer* player);
    void EnableInput() override;
    void DisableInput() override;
    void ReleaseObject() override;
    // An impulse of `strength` for 0.05 s on every right-hand held device that supports one.
    void TriggerHapticPulseOnPointHand(float strength) override;

    void HandletriggerPress();
    void HandleTriggerRelease();
    void HandleGripPress();

    bool InputEnabled() const { return _inputEnabled; }
    ICollabPointer* PlayerPointer() const { return _playerPointer.Get(); }
    const Platform::Vr::Toolkit::ControllerReference& ControllerReference() const {
        return _controllerReference;
    }

    void Awake() override;
    void Update() override;

private:
    void RaiseInputEvents();

    NotCopied<Engine::Ref<Platform::Vr::Grabber>> _leftGrabber;
    NotCopied<Engine::Ref<Platform::Vr::Grabber>> _rightGrabber;
    NotCopied<Engine::Ref<ICollabPointer>> _playerPointer;
    NotCopied<bool> _inputEnabled;
    NotCopied<Platform::Vr::Toolkit::ControllerReference> _controllerReference;
    NotCopied<bool> _leftGripWasDown;
    NotCopied<bool> _rightGripWasDown;
    NotCopied<bool> _startButtonWasDown;
};

}  // namespace Zyvo::Shell
