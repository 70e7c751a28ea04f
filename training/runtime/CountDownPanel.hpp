#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Training {

// A timer panel: shows a duration falling to zero while a running time runs out.
class CountDownPanel : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CountDownPanel, Engine::SceneBehaviour)
public:
    CountDownPanel() = default;
    CountDownPanel(const CountDownPanel&) = default;

    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::SceneObject> _timerTextParent;
    float _realTime = 0, _realTimeStart = 0;
    float _simTime = 0, _simTimeStart = 0;
    bool _isCounting = false;
    std::string _timeStringFormat = "hh':'mm':'ss";

    // Shows `realTime` counting down while `simTime` seconds of frames pass; a running time that is not
    // positive stops at once.
    void StartCountdown(float realTime, float simTime);
    void StopCountdown();
    void Update() override;

    // "hh:mm:ss" of a duration rounded to the millisecond: hours of the day, whole seconds.
    static std::string FormatTime(float seconds);
};

}  // namespace Zyvo::Training
