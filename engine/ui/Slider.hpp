#pragma once

#include "core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Zyvo::Engine {

// A value between a minimum and a maximum, set by pressing or dragging along the slider's rectangle (or the
// fill rectangle's parent when one is set). onValueChanged reports real changes only.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    ZYVO_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Slider() = default;

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float MinValue() const { return _min; }
    void SetMinValue(float value);
    float MaxValue() const { return _max; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Zyvo::Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void Set(float value, bool sendCallback);
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();

private:
    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Zyvo::Engine
