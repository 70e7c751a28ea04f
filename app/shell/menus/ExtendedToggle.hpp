#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Shell {

// A toggle that tints several graphics per state, colours its border with the UI shell's button colours while
// on or off, and shows one set of graphics while on and another while off.
class ExtendedToggle : public Engine::Toggle {
    ZYVO_COMPONENT(ExtendedToggle, Engine::Toggle)
public:
    ExtendedToggle() = default;

    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    Engine::Ref<Engine::Image> _border;
    std::vector<Engine::Ref<Engine::Graphic>> _isOnGraphics;
    std::vector<Engine::Ref<Engine::Graphic>> _isOffGraphics;

    void UpdateToggleOnVisuals(bool isOn);

    void Awake() override;
    void OnDestroy() override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Zyvo::Shell
