#pragma once

#include <vector>

#include "core/NotCopied.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Shell {

// A pool of list buttons made from a template. Nothing gives them a text or an action yet; the hidden
// objects that the unhide buttons use are the room's own list.
class HiddenObjectsList : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HiddenObjectsList, Engine::SceneBehaviour)
public:
    HiddenObjectsList() = default;

    int _buttonPoolSize = 0;
    Engine::Ref<Engine::RectTransform> _buttonBlueprint;
    Engine::Ref<Engine::Transform> _buttonParent;
    NotCopied<std::vector<Engine::Ref<Engine::RectTransform>>> _buttonPool;
    // The template's height.
    NotCopied<float> _buttonHeight;

    // Changes nothing.
    void SetList() {}

    // Fills the pool with copies of the template under the button parent.
    void Awake() override;
};

}  // namespace Zyvo::Shell
