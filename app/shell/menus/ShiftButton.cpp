/*
 * Cycles the shift key through its three states. Presses, TryTurnOn and TryTurnOff all go through
 * SetState, which stores the state, tints the graphics and raises the event.
 */
#include "app/shell/menus/ShiftButton.hpp"

#include "app/shell/ui/BaseUIController.hpp"

namespace Zyvo::Shell {

void ShiftButton::Awake() {
    MenuButtonBase::Awake();
    // This raises the event too, so only listeners added before Awake hear of the first state.
    OnButtonPressed();
}

void ShiftButton::OnButtonPressed() {
    switch (_state) {
        case ShiftState::Off:
            SetState(ShiftState::On);
            break;
        case ShiftState::On:
            SetState(ShiftState::Lock);
            break;
        case ShiftState::Lock:
            SetState(ShiftState::Off);
            break;
    }
}

void ShiftButton::TryTurnOff() {
    // Lock is left alone, so it outlasts a one-shot shift.
    if (_state == ShiftState::On) SetState(ShiftState::Off);
}

void ShiftButton::TryTurnOn() {
    if (_state == ShiftState::Off) SetState(ShiftState::On);
}

void ShiftButton::SetState(ShiftState state) {
    // Stored before the event is raised, so a listener that calls State() reads the new value.
    _state = state;
    if (BaseUIController* ui = BaseUIController::INSTANCE()) {
        switch (state) {
            case ShiftState::On:
                if (_shiftGraphic) _shiftGraphic->color = ui->SelectButtonColor();
                break;
            case ShiftState::Lock:
                // The shift graphic is not touched here: coming from On it keeps its tint, so both
                // graphics are tinted in Lock.
                if (_shiftLockGraphic) _shiftLockGraphic->color = ui->SelectButtonColor();
                break;
            case ShiftState::Off:
                if (_shiftGraphic) _shiftGraphic->color = ui->NormalButtonColor();
                if (_shiftLockGraphic) _shiftLockGraphic->color = ui->NormalButtonColor();
                break;
        }
    }
    StateUpdatedEvent.Raise(state);
}

}  // namespace Zyvo::Shell
