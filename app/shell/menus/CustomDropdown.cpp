#include "app/shell/menus/CustomDropdown.hpp"

#include "app/shell/menus/StateTint.hpp"
#include "engine/ui/Canvas.hpp"

namespace Zyvo::Shell {

void CustomDropdown::Awake() {
    Toggle::Awake();
    onValueChanged.Add(this, "UpdateToggleOnVisuals", [this](bool isOn) { UpdateToggleOnVisuals(isOn); });
    if (_label) _originalLabelText = _label->GetText();
    if (_item) _item->GetSceneObject().SetActive(false);
    SetInteractable(_optionsCount > 0);
    UpdateToggleOnVisuals(IsOn());
}

void CustomDropdown::OnDestroy() {
    ClearOptions();
    onValueChanged.Clear();
}

void CustomDropdown::UpdateToggleOnVisuals(bool isOn) {
    Engine::RectTransform* blocker = _dropdownBlocker.Get();
    Engine::RectTransform* items = _itemsParent.Get();
    if (isOn) {
        auto* canvas = GetComponentInParent<Engine::Canvas>(true);
        Engine::Transform* target = canvas ? &canvas->GetTransform() : nullptr;
        if (blocker) {
            if (target) blocker->SetParent(target, false);
            if (auto* parentRect = dynamic_cast<Engine::RectTransform*>(target)) {
                blocker->SetSizeDelta(parentRect->GetRect().Size());
            }
            blocker->SetAnchoredPosition({0, 0});
            blocker->GetSceneObject().SetActive(true);
        }
        if (items) {
            if (target) items->SetParent(target, true);
            items->GetSceneObject().SetActive(true);
        }
    } else {
        for (Engine::RectTransform* part : {blocker, items}) {
            if (!part) continue;
            part->SetParent(&GetTransform(), true);
            part->GetSceneObject().SetActive(false);
        }
    }
}

void CustomDropdown::ClearOptions() {
    for (int i = 0; i < _optionsCount && i < static_cast<int>(_internalList.size()); ++i) {
        Engine::Toggle* option = _internalList[static_cast<std::size_t>(i)].Get();
        if (!option) continue;
        option->GetSceneObject().SetActive(false);
        option->SetIsOn(false);
        option->SetInteractable(true);
        option->onValueChanged.Clear();
    }
    _optionsCount = 0;
    if (_label && !_originalLabelText.empty()) _label->SetText(_originalLabelText);
    options.clear();
    if (_itemsParent) _itemsParent->GetSceneObject().SetActive(false);
    SetInteractable(false);
}

void CustomDropdown::AddOptions(const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    int newCount = _optionsCount + static_cast<int>(texts.size());
    while (static_cast<int>(_internalList.size()) < newCount && _item && _itemsParent) {
        _internalList.emplace_back(&Engine::Object::Instantiate(*_item, &_itemsParent->GetTransform()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        int position = _optionsCount + static_cast<int>(i);
        if (position >= static_cast<int>(_internalList.size())) break;
        Engine::Toggle* option = _internalList[static_cast<std::size_t>(position)].Get();
        if (!option) continue;
        if (auto* text = option->GetComponentInChildren<Engine::Text>(true)) text->SetText(texts[i]);
        option->onValueChanged.Add(this, "OnOptionSelected",
                                   [this, position](bool isOn) { OnOptionSelected(position, isOn); });
        option->GetSceneObject().SetActive(true);
    }
    _optionsCount = newCount;
    options.insert(options.end(), texts.begin(), texts.end());
    SetInteractable(true);
}

void CustomDropdown::SetOptions(const std::vector<std::string>& texts) {
    ClearOptions();
    AddOptions(texts);
}

void CustomDropdown::OnOptionSelected(int position, bool isOn) {
    if (!isOn) return;
    for (int i = 0; i < _optionsCount && i < static_cast<int>(_internalList.size()); ++i) {
        Engine::Toggle* option = _internalList[static_cast<std::size_t>(i)].Get();
        if (!option) continue;
        if (i == position) {
            option->SetInteractable(false);
            if (_label && i < static_cast<int>(options.size()))
                _label->SetText(options[static_cast<std::size_t>(i)]);
            onSelectedValueChanged.Raise(position);
        } else {
            option->SetIsOn(false);
            option->SetInteractable(true);
        }
    }
    SetIsOn(false);
}

void CustomDropdown::DoStateTransition(SelectionState state, bool instant) {
    TintGraphics(_graphics, colors, state, instant);
}

}  // namespace Zyvo::Shell
