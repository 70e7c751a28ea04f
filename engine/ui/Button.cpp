/*
 * Sends left clicks and submits through one check, so neither raises onClick on an inactive or
 * non-interactable button.
 */
#include "engine/ui/Button.hpp"

namespace Zyvo::Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Zyvo::Engine
