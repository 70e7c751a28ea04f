#pragma once

#include "engine/Color.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Platform::Vr {

// Fades the headset view to a colour and back. A fade-in takes the fade from 0 toward 1 (the view covered by
// the colour) at fadeInSpeed per second, a fade-out back to 0 at fadeOutSpeed; the front end draws
// CurrentFade() as the colour's opacity.
class ScreenFader : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ScreenFader, Engine::SceneBehaviour)
public:
    ScreenFader() = default;
    ScreenFader(const ScreenFader&) = default;

    Engine::Color fadeColor = Engine::Color::Black();
    float fadeInSpeed = 6;
    float fadeOutSpeed = 6;

    void DoFadeIn() { _target = 1; }
    void DoFadeOut() { _target = 0; }
    // Sets the fade at once, 0..1.
    void SetFadeLevel(float level);
    float CurrentFade() const { return _fade; }
    bool Fading() const { return _fade != _target; }

    void Update() override;

private:
    float _fade = 0;
    float _target = 0;
};

}  // namespace Zyvo::Platform::Vr
