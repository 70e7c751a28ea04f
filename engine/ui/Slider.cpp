/*
 * Keeps a number within a range and mirrors it in the fill rectangle's anchors. Pointer presses
 * and drags become a 0 to 1 fraction, which is mapped to the range and ends in Set, the one place
 * where the value changes, the visuals follow and listeners hear of it.
 */
#include "engine/ui/Slider.hpp"

#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Zyvo::Engine {

void Slider::SetMinValue(float value) {
    _min = value;
    // Setting the current value again pulls it into the new range: with value 0, a minimum of 1
    // moves it to 1 and notifies.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _max = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

// An empty range has no meaningful fraction, so it reads as 0.
float Slider::NormalizedValue() const { return _min == _max ? 0.0f : Mathf::InverseLerp(_min, _max, _value); }

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_min, _max, value)); }

void Slider::Set(float value, bool sendCallback) {
    // Sorted bounds let the clamp work even when the minimum exceeds the maximum.
    float lo = std::fmin(_min, _max), hi = std::fmax(_min, _max);
    float v = Mathf::Clamp(value, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Raise(_value);
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect.Get();
    if (!fill) return;
    float n = NormalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    Vector2 min{0, 0}, max{1, 1};
    // Picks the one anchor edge that moves. RightToLeft at 0.25 sets min.x to 0.75, so the fill
    // covers the right quarter.
    float& end = horizontal ? (reversed ? min.x : max.x) : (reversed ? min.y : max.y);
    end = reversed ? 1 - n : n;
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = &static_cast<RectTransform&>(GetTransform());
    if (RectTransform* fill = fillRect.Get()) {
        // The fill itself changes size with the value, so its parent serves as the track.
        if (auto* parent = dynamic_cast<RectTransform*>(fill->Parent())) area = parent;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    Rect r = area->GetRect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // With r.x at -100 and a width of 200, local.x 50 gives 0.75; RightToLeft then flips it to
    // 0.25.
    float n = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    n = Mathf::Clamp01(n);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left)
        return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left)
        return;
    UpdateDrag(eventData);
}

}  // namespace Zyvo::Engine
