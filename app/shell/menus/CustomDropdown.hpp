#pragma once

#include <string>
#include <vector>

#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Shell {

// A drop-down list of the menus built on a toggle: on means the list is open. Options are toggles copied from
// a template; choosing one shows its text on the label, reports its position and closes the list.
class CustomDropdown : public Engine::Toggle {
    ZYVO_COMPONENT(CustomDropdown, Engine::Toggle)
public:
    CustomDropdown() = default;

    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::RectTransform> _itemsParent;
    // The option template: a toggle with a text among its children.
    Engine::Ref<Engine::Toggle> _item;
    // Covers the canvas while the list is open.
    Engine::Ref<Engine::RectTransform> _dropdownBlocker;
    NotCopied<int> _optionsCount;
    NotCopied<std::vector<Engine::Ref<Engine::Toggle>>> _internalList;
    NotCopied<std::string> _originalLabelText;
    Zyvo::Event<int> onSelectedValueChanged;
    NotCopied<std::vector<std::string>> options;

    Engine::Text* Label() const { return _label.Get(); }

    void SetOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void OpenDropDown() { SetIsOn(true); }
    void CloseDropDown() { SetIsOn(false); }
    void OnOptionSelected(int position, bool isOn);
    void UpdateToggleOnVisuals(bool isOn);

    void Awake() override;
    void OnDestroy() override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Zyvo::Shell
