#pragma once

#include "app/review/HSVPicker.hpp"
#include "app/review/Slider_Drag.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Tools {

// Binds a slider to one channel of an HSV picker, both ways. A change that came from the picker is not
// passed back to it.
class Slider_Color : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Slider_Color, Engine::SceneBehaviour)
public:
    Engine::Ref<HSVPicker> hsvpicker;
    ColorValues type = ColorValues::R;
    Engine::Ref<Slider_Drag> Slider;
    bool listen = true;
    float newValue = 0;

    void ColorChanged(Engine::Color color);
    void HSVChanged(float hue, float saturation, float value);
    void SliderChanged();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Tools
