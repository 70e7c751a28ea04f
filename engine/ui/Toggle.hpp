#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Zyvo::Engine {

class ToggleGroup;

// An on/off control. onValueChanged reports real changes only: setting the value it has reports nothing.
// In a group, turning one on turns the others off; the last one stays on unless the group allows none.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ZYVO_COMPONENT(Toggle, Selectable)
public:
    Toggle() = default;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Ref<Graphic> graphic;

    Zyvo::Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Set(bool value, bool sendCallback);
    void PlayEffect();

private:
    friend class ToggleGroup;
    Ref<ToggleGroup> _group;
    bool _isOn = true;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
    ZYVO_COMPONENT(ToggleGroup, Behaviour)
public:
    ToggleGroup() = default;

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    // The toggles that registered with this group; a copy starts with none.
    NotCopied<std::vector<Ref<Toggle>>> _toggles;
};

}  // namespace Zyvo::Engine
