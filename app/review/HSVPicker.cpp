/*
 * Keeps one colour in two forms, RGBA and HSV, and updates both on each change before telling
 * listeners. AssignColor routes a channel to SetColor, which derives HSV from RGB, or to SetHSV,
 * which derives RGB from HSV. Both end in Raise, so one change gives one pair of events.
 */
#include "app/review/HSVPicker.hpp"

#include <algorithm>
#include <cmath>

namespace Zyvo::Tools {

using Engine::Color;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void HSVPicker::Raise() {
    onValueChanged.Raise(_color);
    onHSVChanged.Raise(_h, _s, _v);
}

void HSVPicker::SetColor(Color color) {
    _color = color;
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    _v = max;
    _s = max > 0 ? delta / max : 0;
    // A grey has no hue, so the previous one is kept and the picker does not jump to red.
    if (delta > 0) {
        float h;
        if (max == color.r) {
            h = std::fmod((color.g - color.b) / delta, 6.0f);
        } else if (max == color.g) {
            h = (color.b - color.r) / delta + 2;
        } else {
            h = (color.r - color.g) / delta + 4;
        }
        h /= 6;
        // Hues just below red come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped to
        // 0.917.
        _h = h < 0 ? h + 1 : h;
    }
    Raise();
}

// Stores h, s and v as given instead of deriving them back from the colour, so hue and saturation
// survive a value of 0. Example: h 0.5, s 1, v 1 gives c 1, sector 3, x 1 and m 0, which is cyan
// (0, 1, 1).
void HSVPicker::SetHSV(float h, float s, float v, float alpha) {
    _h = h, _s = s, _v = v;
    const float c = v * s;
    const float sector = h * 6;
    const float x = c * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    // The remainder maps h = 1 (sector 6) to case 0, the same red as h = 0.
    switch (static_cast<int>(sector) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    _color = Color(r + m, g + m, b + m, alpha);
    Raise();
}

void HSVPicker::AssignColor(ColorValues type, float value) {
    value = Clamp01(value);
    Color c = _color;
    switch (type) {
        case ColorValues::R:
            c.r = value;
            break;
        case ColorValues::G:
            c.g = value;
            break;
        case ColorValues::B:
            c.b = value;
            break;
        case ColorValues::A:
            c.a = value;
            break;
        case ColorValues::Hue:
            // SetHSV has already raised the events, so the HSV cases return instead of reaching
            // SetColor.
            SetHSV(value, _s, _v, c.a);
            return;
        case ColorValues::Saturation:
            SetHSV(_h, value, _v, c.a);
            return;
        case ColorValues::Value:
            SetHSV(_h, _s, value, c.a);
            return;
    }
    SetColor(c);
}

}  // namespace Zyvo::Tools
