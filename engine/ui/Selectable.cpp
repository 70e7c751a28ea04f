/*
 * Turns pointer and selection events into three flags, derives a single state from them and shows
 * it through the chosen transition. Event handlers change a flag first and then re-evaluate, so
 * the state is computed on demand and not stored. Enabled controls are also kept in a file-wide
 * list, which they join in OnEnable and leave in OnDisable.
 */
#include "engine/ui/Selectable.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Engine {
namespace {
std::vector<Ref<Selectable>> selectables;
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value) {
        // A control that stops being interactable gives up the selection, but only if it holds it;
        // another object's selection is left alone.
        EventSystem* system = EventSystem::current();
        if (system && system->CurrentSelectedGameObject() == &GetSceneObject())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the checks is the priority: a control that is pressed, selected and hovered at
    // once reports Pressed, and one that is not interactable reports Disabled whatever its flags
    // say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while the event system is in the middle of a selection change, which keeps
    // selections from nesting.
    if (!system || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(&GetSceneObject());
}

std::vector<Selectable*> Selectable::AllSelectables() {
    std::vector<Selectable*> out;
    for (const auto& s : selectables) {
        if (s) out.push_back(s.Get());
    }
    return out;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && EventSystem::current()) {
        EventSystem::current()->SetSelectedGameObject(&GetSceneObject(), &eventData);
    }
    // Set even when the control is not interactable; the state still comes out as Disabled,
    // because that check runs first.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the one on the same object.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    selectables.emplace_back(this);
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // Entries whose object is gone are dropped in the same pass.
    std::erase_if(selectables, [&](const Ref<Selectable>& s) { return s.Get() == this || !s; });
    _pointerInside = _pointerDown = _hasSelection = false;
    // Goes straight to Normal, since evaluating could yield Disabled for a control that is not
    // interactable.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    // An inactive control keeps its updated flags but shows nothing; an instant request, as from
    // OnEnable, passes regardless.
    if (!IsActiveAndEnabled() && !instant) return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
        case Transition::ColorTint: {
            Graphic* graphic = _targetGraphic.Get();
            if (!graphic) return;
            // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
            // pressedColor. The sprite and trigger arrays below depend on the same order.
            const Color tints[] = {colors.normalColor, colors.highlightedColor, colors.pressedColor,
                                   colors.selectedColor, colors.disabledColor};
            graphic->CrossFadeColor(tints[static_cast<int>(state)] * colors.colorMultiplier,
                                    instant ? 0 : colors.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* image = GetImage();
            if (!image) return;
            // Normal has no sprite of its own and passes null as the override.
            Sprite* sprites[] = {nullptr, spriteState.highlightedSprite.Get(),
                                 spriteState.pressedSprite.Get(), spriteState.selectedSprite.Get(),
                                 spriteState.disabledSprite.Get()};
            image->SetOverrideSprite(sprites[static_cast<int>(state)]);
            break;
        }
        case Transition::Animation: {
            const std::string* triggers[] = {
                &animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                &animationTriggers.disabledTrigger};
            _lastTrigger = *triggers[static_cast<int>(state)];
            break;
        }
        case Transition::None:
            break;
    }
}

}  // namespace Zyvo::Engine
