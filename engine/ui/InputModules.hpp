#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/ui/BaseInput.hpp"
#include "engine/ui/EventData.hpp"

namespace Zyvo::Engine {

class EventSystem;

// The base of the event system's input modules: where input comes from and the pointer enter/exit walk.
class BaseInputModule : public Behaviour {
    ZYVO_COMPONENT(BaseInputModule, Behaviour)
public:
    BaseInput& Input() const { return _inputOverride ? *_inputOverride : BaseInput::Default(); }
    // Null returns to the default input. The module does not own it.
    void SetInputOverride(BaseInput* input) { _inputOverride = input; }

    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int pointerId) const {
        (void)pointerId;
        return false;
    }

    EventSystem* GetEventSystem() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule&) = default;

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // Sends exit to the objects the pointer left and enter to those it entered, up to their common parent.
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget);

    // Per-frame state; a copy starts without it.
    NotCopied<std::vector<RaycastResult>> m_RaycastResultCache;

private:
    NotCopied<BaseInput*> _inputOverride;
};

// Pointer state per pointer id, mouse buttons and the press, move and drag steps.
class PointerInputModule : public BaseInputModule {
    ZYVO_COMPONENT(PointerInputModule, BaseInputModule)
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    struct MouseButtonEventData {
        FramePressState buttonState = FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const {
            return buttonState == FramePressState::Pressed ||
                   buttonState == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return buttonState == FramePressState::Released ||
                   buttonState == FramePressState::PressedAndReleased;
        }
    };

    class MouseState {
    public:
        void SetButtonState(PointerEventData::InputButton button, FramePressState state,
                            PointerEventData* data);
        MouseButtonEventData& GetButtonState(PointerEventData::InputButton button);
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;

    private:
        MouseButtonEventData _buttons[3];
    };

    bool IsPointerOverGameObject(int pointerId) const override;

protected:
    PointerInputModule() = default;
    PointerInputModule(const PointerInputModule&) = default;

    // True when the record was created now.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(int id);
    // The mouse this frame: positions, raycast and the three buttons' press states. Overridable: a module
    // may feed a virtual cursor and buttons.
    virtual MouseState& GetMousePointerEventData(int id);
    FramePressState StateForMouseButton(int buttonId) const;
    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);

    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessMousePress(MouseButtonEventData& data);
    void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& data);

    // The pointers seen so far; a copy starts with none.
    NotCopied<std::map<int, std::unique_ptr<PointerEventData>>> m_PointerData;
    NotCopied<MouseState> m_MouseState;
};

// The usual module: touches (pointer id = finger id) when there are any, else the mouse (pointer id -1,
// -2, -3 for the buttons); the selected object's update event, and text typed into it.
class StandaloneInputModule : public PointerInputModule {
    ZYVO_COMPONENT(StandaloneInputModule, PointerInputModule)
public:
    StandaloneInputModule() = default;

    void Process() override;

protected:
    void ProcessMouseEvent(int id = 0);
    // False when there were no touches this frame.
    bool ProcessTouchEvents();
    PointerEventData& GetTouchPointerEventData(const BaseInput::TouchPoint& touch, bool& pressed,
                                               bool& released);
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    bool SendUpdateEventToSelectedObject();
};

}  // namespace Zyvo::Engine
