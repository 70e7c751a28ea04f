#pragma once

#include <string>

#include "engine/Color.hpp"
#include "engine/Rect.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/TextMesh.hpp"

namespace Zyvo::Shell {

// A frame-time overlay: the smoothed frame time and its rate as one label in the upper left of the screen.
class FPSDisplay : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(FPSDisplay, Engine::SceneBehaviour)
public:
    FPSDisplay() = default;
    FPSDisplay(const FPSDisplay&) = default;

    // Smoothed frame time in seconds.
    float deltaTime = 0;

    struct Label {
        Engine::Rect rect;
        int fontSize = 0;
        Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
        Engine::Color color;
        std::string text;
    };
    // The label of one GUI pass over the current screen; the front end draws it.
    Label OnGUI() const;
    // "{ms with one decimal} ms ({fps without decimals} fps)".
    static std::string FormatText(float smoothedDeltaTime);

    void Update() override;
};

}  // namespace Zyvo::Shell
