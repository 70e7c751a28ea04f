/*
 * Implements an on/off control and the group that makes such controls exclusive. A toggle belongs
 * to its group's list only while enabled, and turning on runs through NotifyToggleOn, which
 * switches the others off. Set changes the flag before asking the group, so the group's answer
 * already reflects the new value.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

namespace Zyvo::Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        // Joining while on switches the others off and notifies their listeners.
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && IsActiveAndEnabled()) {
        // Turning off the last toggle that is on is undone here unless the group allows none.
        if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect();
    // A group may have kept it on: then nothing changed.
    if (sendCallback && _isOn == value) onValueChanged.Raise(_isOn);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        // Enabling resolves conflicts silently: when two toggles that are on enable in turn, the
        // later one stays on.
        if (_isOn) group->NotifyToggleOn(*this, false);
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    // A disabled toggle no longer counts in AnyTogglesOn.
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : _toggles) {
        if (t.Get() == &toggle) return;
    }
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Iterates over a copy, because a listener may register or unregister toggles during the loop.
    std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& t : toggles) {
        Toggle* other = t.Get();
        if (!other || other == &toggle || !other->_isOn) continue;
        // Written directly and not through Set, so the group's rule is not applied again.
        other->_isOn = false;
        other->PlayEffect();
        if (sendCallback) other->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : _toggles) {
        if (t && t->IsOn()) on.push_back(t.Get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = allowSwitchOff;
    // Lifted for the loop so that the last toggle can go off too, then restored.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& t : toggles) {
        if (Toggle* toggle = t.Get()) toggle->Set(false, sendCallback);
    }
    allowSwitchOff = allow;
}

}  // namespace Zyvo::Engine
