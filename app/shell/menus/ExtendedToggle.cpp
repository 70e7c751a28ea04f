/*
 * Keeps two kinds of look apart: selection states drive the tint of the listed graphics, while the
 * on/off value, heard through onValueChanged from Awake on, drives the border colour and swaps the
 * on and off graphics.
 */
#include "app/shell/menus/ExtendedToggle.hpp"

#include "app/shell/menus/StateTint.hpp"
#include "app/shell/ui/BaseUIController.hpp"

namespace Zyvo::Shell {

void ExtendedToggle::Awake() {
    Toggle::Awake();
    onValueChanged.Add(this, "UpdateToggleOnVisuals", [this](bool isOn) { UpdateToggleOnVisuals(isOn); });
}

void ExtendedToggle::OnDestroy() { onValueChanged.Clear(); }

void ExtendedToggle::UpdateToggleOnVisuals(bool isOn) {
    BaseUIController* ui = BaseUIController::INSTANCE();
    // Without a UI controller the border keeps its colour; the graphics below still switch.
    if (_border && ui) _border->color = isOn ? ui->SelectButtonColor() : ui->NormalButtonColor();
    for (const auto& graphic : _isOnGraphics) {
        if (graphic) graphic->SetEnabled(isOn);
    }
    for (const auto& graphic : _isOffGraphics) {
        if (graphic) graphic->SetEnabled(!isOn);
    }
}

void ExtendedToggle::DoStateTransition(SelectionState state, bool instant) {
    TintGraphics(_graphics, colors, state, instant);
}

}  // namespace Zyvo::Shell
