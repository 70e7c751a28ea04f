#pragma once

#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Shell {

// A button that tints several graphics per state and colours its border with the UI shell's button colours.
class ExtendedButton : public Engine::Button {
    ZYVO_COMPONENT(ExtendedButton, Engine::Button)
public:
    ExtendedButton() = default;

    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    Engine::Ref<Engine::Image> _border;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Zyvo::Shell
