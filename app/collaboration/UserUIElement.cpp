/*
 * Tints a row's background with the shared UI controller's colours, and leaves it as it is when
 * the background or the controller is missing.
 */
#include "app/collaboration/UserUIElement.hpp"

#include "app/shell/ui/BaseUIController.hpp"

namespace Zyvo::Collaboration {

void UserUIElement::Highlight(bool highlight) {
    Engine::Image* background = _background.Get();
    const Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    if (!background || !ui) return;
    background->color = highlight ? ui->SelectButtonColor() : ui->NormalButtonColor();
}

}  // namespace Zyvo::Collaboration
