#pragma once

#include "app/tools/ColorManager.hpp"
#include "core/Event.hpp"
#include "engine/Color.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Tools {

// The channels a picker sets from a 0..1 value.
enum class ColorValues { R = 0, G = 1, B = 2, A = 3, Hue = 4, Saturation = 5, Value = 6 };

// An HSV colour picker widget: the current colour, its change events and one channel set from a 0..1 value.
class HSVPicker : public Engine::SceneBehaviour, public IColorPicker {
    ZYVO_COMPONENT(HSVPicker, Engine::SceneBehaviour)
public:
    Engine::Color CurrentColor() const override { return _color; }
    float H() const { return _h; }
    float S() const { return _s; }
    float V() const { return _v; }

    void SetColor(Engine::Color color);
    void AssignColor(ColorValues type, float value);

    Zyvo::Event<Engine::Color> onValueChanged;
    Zyvo::Event<float, float, float> onHSVChanged;

private:
    void SetHSV(float h, float s, float v, float alpha);
    void Raise();

    Engine::Color _color = Engine::Color::White();
    float _h = 0, _s = 0, _v = 1;
};

}  // namespace Zyvo::Tools
