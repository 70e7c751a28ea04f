/*
 * Fades a list of graphics to the colour that a colour block holds for a selection state.
 */
#include "app/shell/menus/StateTint.hpp"

namespace Zyvo::Shell {

void TintGraphics(const std::vector<Engine::Ref<Engine::Graphic>>& graphics, const Engine::ColorBlock& colors,
                  Engine::Selectable::SelectionState state, bool instant) {
    using State = Engine::Selectable::SelectionState;
    if (graphics.empty()) return;
    // White remains for a state value outside the cases below.
    Engine::Color color = Engine::Color::White();
    switch (state) {
        case State::Normal:
            color = colors.normalColor;
            break;
        case State::Highlighted:
            color = colors.highlightedColor;
            break;
        case State::Pressed:
            color = colors.pressedColor;
            break;
        case State::Selected:
            color = colors.selectedColor;
            break;
        case State::Disabled:
            color = colors.disabledColor;
            break;
    }
    // Applied after the choice, so the multiplier scales whichever colour was picked.
    color = color * colors.colorMultiplier;
    for (const auto& graphic : graphics) {
        // Empty references are skipped. An instant change is a fade of duration 0; otherwise a
        // fadeDuration of 0.1 takes a tenth of a second.
        if (graphic) graphic->CrossFadeColor(color, instant ? 0 : colors.fadeDuration, true, true);
    }
}

}  // namespace Zyvo::Shell
