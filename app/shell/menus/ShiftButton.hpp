#pragma once

#include "app/shell/menus/MenuButtonBase.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Shell {

// The keyboard's shift key: off, a one-shot shift, or locked. It starts on, so the first letter is a capital.
class ShiftButton : public MenuButtonBase {
    ZYVO_COMPONENT(ShiftButton, MenuButtonBase)
public:
    enum class ShiftState { Off = 0, On = 1, Lock = 2 };

    ShiftButton() = default;

    Engine::Ref<Engine::Graphic> _shiftGraphic;
    Engine::Ref<Engine::Graphic> _shiftLockGraphic;
    NotCopied<ShiftState, ShiftState::Off> _state;
    Zyvo::Event<ShiftState> StateUpdatedEvent;

    ShiftState State() const { return _state; }
    // Only in On: to Off.
    void TryTurnOff();
    // Only in Off: to On.
    void TryTurnOn();

    // The base creation step, then one press.
    void Awake() override;

protected:
    // Off → On → Lock → Off.
    void OnButtonPressed() override;

private:
    void SetState(ShiftState state);
};

}  // namespace Zyvo::Shell
