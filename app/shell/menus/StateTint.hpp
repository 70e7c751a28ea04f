#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"

namespace Zyvo::Shell {

// The state colours of the menus' own controls: every graphic of the list takes the colour block's colour of
// the selection state (white for any other), times its multiplier, over its fade duration or at once.
void TintGraphics(const std::vector<Engine::Ref<Engine::Graphic>>& graphics, const Engine::ColorBlock& colors,
                  Engine::Selectable::SelectionState state, bool instant);

}  // namespace Zyvo::Shell
