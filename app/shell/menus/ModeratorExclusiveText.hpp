#pragma once

#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

// A text that switches itself off each time its object becomes active.
class ModeratorExclusiveText : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ModeratorExclusiveText, Engine::SceneBehaviour)
public:
    ModeratorExclusiveText() = default;

    Engine::Ref<Engine::Text> _text;

    void OnEnable() override {
        if (_text) _text->SetEnabled(false);
    }
};

}  // namespace Zyvo::Shell
