#pragma once

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Tools {

// What the drawing tool reads of the platform's HSV colour picker widget.
class IColorPicker {
public:
    virtual ~IColorPicker() = default;
    virtual Engine::Color CurrentColor() const = 0;
};

// The drawing colour. The first instance created is `Instance`; one destroyed while it is leaves it empty.
class ColorManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ColorManager, Engine::SceneBehaviour)
public:
    static ColorManager* Instance() { return _instance.Get(); }

    Engine::Ref<IColorPicker> picker;
    Engine::Color col = Engine::Color::White();

    // Takes the picker's current red, green, blue and alpha.
    void OnColorChange();
    Engine::Color GetCurrentColor() const { return col; }

    void Awake() override { _instance.TryClaim(this); }
    void OnDestroy() override { _instance.ClearIf(this); }

private:
    inline static Engine::StaticInstance<ColorManager> _instance;
};

}  // namespace Zyvo::Tools
