/*
 * Connects one picker channel to a slider through events. Picker events write the channel into the
 * slider's normalizedValue, and slider events send SliderValue back to the picker as a fraction.
 * The listen flag is shared by both directions: a picker event clears it, and the next
 * SliderChanged then passes nothing on and only sets it again.
 */
#include "app/review/Slider_Color.hpp"

namespace Zyvo::Tools {

void Slider_Color::Awake() {
    if (HSVPicker* picker = hsvpicker.Get()) {
        picker->onValueChanged.Add(this, "ColorChanged", [this](Engine::Color c) { ColorChanged(c); });
        picker->onHSVChanged.Add(this, "HSVChanged",
                                 [this](float h, float s, float v) { HSVChanged(h, s, v); });
    }
    if (Slider_Drag* slider = Slider.Get())
        slider->OnValueChanged.Add(this, "SliderChanged", [this] { SliderChanged(); });
}

// The handlers added in Awake capture this, so they must be removed before the object goes away.
void Slider_Color::OnDestroy() {
    if (HSVPicker* picker = hsvpicker.Get()) {
        picker->onValueChanged.RemoveAll(this);
        picker->onHSVChanged.RemoveAll(this);
    }
    if (Slider_Drag* slider = Slider.Get()) slider->OnValueChanged.RemoveAll(this);
}

// Handles the red, green, blue and alpha types; the others are left to HSVChanged. listen is
// cleared whatever the type.
void Slider_Color::ColorChanged(Engine::Color color) {
    listen = false;
    Slider_Drag* slider = Slider.Get();
    if (!slider) return;
    switch (type) {
        case ColorValues::R:
            slider->normalizedValue = color.r;
            break;
        case ColorValues::G:
            slider->normalizedValue = color.g;
            break;
        case ColorValues::B:
            slider->normalizedValue = color.b;
            break;
        case ColorValues::A:
            slider->normalizedValue = color.a;
            break;
        default:
            break;
    }
}

void Slider_Color::HSVChanged(float hue, float saturation, float value) {
    listen = false;
    Slider_Drag* slider = Slider.Get();
    if (!slider) return;
    switch (type) {
        case ColorValues::Hue:
            slider->normalizedValue = hue;
            break;
        case ColorValues::Saturation:
            slider->normalizedValue = saturation;
            break;
        case ColorValues::Value:
            slider->normalizedValue = value;
            break;
        default:
            break;
    }
}

void Slider_Color::SliderChanged() {
    Slider_Drag* slider = Slider.Get();
    if (listen && slider) {
        // SliderValue is on a scale of 100 and the picker takes a fraction: 25 becomes 0.25.
        const float value = slider->SliderValue / 100;
        slider->normalizedValue = value;
        newValue = value;
        if (HSVPicker* picker = hsvpicker.Get()) picker->AssignColor(type, value);
    }
    // Runs after AssignColor, so if the picker raises its events during that call, the listen =
    // false they set does not outlast it.
    listen = true;
}

}  // namespace Zyvo::Tools
