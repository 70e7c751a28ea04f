/*
 * Builds the button pool on creation; without a template it stays empty.
 */
#include "app/shell/menus/HiddenObjectsList.hpp"

#include "engine/SceneObject.hpp"

namespace Zyvo::Shell {

void HiddenObjectsList::Awake() {
    _buttonPool.clear();
    Engine::RectTransform* blueprint = _buttonBlueprint.Get();
    if (!blueprint) return;
    // A negative size counts as 0; cast directly, -1 would ask for an enormous reserve.
    _buttonPool.reserve(static_cast<std::size_t>(std::max(_buttonPoolSize, 0)));
    _buttonHeight = blueprint->GetRect().height;
    for (int i = 0; i < _buttonPoolSize; ++i)
        _buttonPool.emplace_back(&Instantiate(*blueprint, _buttonParent.Get()));
}

}  // namespace Zyvo::Shell
