#pragma once

#include <string>

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/TextMesh.hpp"

namespace Zyvo::Interactions {

// Something on a panel that shows a state.
class Indicator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Indicator, Engine::SceneBehaviour)
public:
    Indicator() = default;

    virtual void StartIndication() = 0;
    virtual void StopIndication() = 0;
};

// A lamp whose glowing part and light are lit and darkened; exposures are powers of two.
class IndicatorLamp : public Indicator {
    ZYVO_COMPONENT(IndicatorLamp, Indicator)
public:
    IndicatorLamp() = default;
    IndicatorLamp(const IndicatorLamp& other) = default;

    Engine::Color _lampColor = Engine::Color::White();
    float _litIntensity = 1;
    float _unlitIntensity = 0.1f;
    Engine::Ref<Engine::Light> _light;
    Engine::Ref<Engine::Renderer> _lampRenderer;

    void StartIndication() override { ActivateLamp(); }
    void StopIndication() override { DeactivateLamp(); }
    void ActivateLamp();
    void DeactivateLamp();

    void Start() override { DeactivateLamp(); }

private:
    void SetEmission(float exposure);
};

// A text display of a panel.
class Display : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Display, Engine::SceneBehaviour)
public:
    Display() = default;
    Display(const Display& other) = default;

    Engine::Ref<Engine::TextMesh> _text;
    std::string _startText;

    void SetText(const std::string& text);

    void Start() override { SetText(_startText); }
};

}  // namespace Zyvo::Interactions
