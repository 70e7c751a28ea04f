/*
 * Each state change tints the listed graphics, then gives the border the select colour while
 * pressed and the normal colour in every other state.
 */
#include "app/shell/menus/ExtendedButton.hpp"

#include "app/shell/menus/StateTint.hpp"
#include "app/shell/ui/BaseUIController.hpp"

namespace Zyvo::Shell {

void ExtendedButton::DoStateTransition(SelectionState state, bool instant) {
    TintGraphics(_graphics, colors, state, instant);
    BaseUIController* ui = BaseUIController::INSTANCE();
    if (_border && ui)
        _border->color = state == SelectionState::Pressed ? ui->SelectButtonColor() : ui->NormalButtonColor();
}

}  // namespace Zyvo::Shell
