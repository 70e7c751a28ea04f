/*
 * Runs a countdown in which a displayed duration shrinks in step with a separate running time.
 * StartCountdown stores both, then Update takes frame time off the running time and scales the
 * displayed one by the share left, until StopCountdown blanks the panel.
 */
#include "training/runtime/CountDownPanel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/Time.hpp"

namespace Zyvo::Training {

std::string CountDownPanel::FormatTime(float seconds) {
    // 3725.4 s becomes 3725400 ms, then 3725 whole seconds, shown as 01:02:05; 59.9996 s rounds up
    // to 00:01:00.
    std::int64_t milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    if (milliseconds < 0) milliseconds = -milliseconds;
    std::int64_t whole = milliseconds / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

void CountDownPanel::StartCountdown(float realTime, float simTime) {
    _realTime = _realTimeStart = realTime;
    _simTime = _simTimeStart = simTime;
    _isCounting = true;
    if (_timerText) _timerText->SetText(FormatTime(_realTime));
    if (_timerTextParent) _timerTextParent->SetActive(true);
    // 0 / 0 would never reach zero.
    if (simTime <= 0) StopCountdown();
}

void CountDownPanel::StopCountdown() {
    _isCounting = false;
    if (_timerText) _timerText->SetText("");
    if (_timerTextParent) _timerTextParent->SetActive(false);
}

void CountDownPanel::Update() {
    if (!_isCounting) return;
    _simTime -= Engine::Time::deltaTime();
    // With 600 shown over 60 running seconds, 45 left gives 600 * 0.75 = 450, or 00:07:30. The
    // clamp makes a last frame that overshoots land on zero, which ends the countdown below.
    _realTime = _realTimeStart * std::clamp(_simTime / _simTimeStart, 0.0f, 1.0f);
    if (_timerText) _timerText->SetText(FormatTime(_realTime));
    if (_realTime <= 0) StopCountdown();
}

}  // namespace Zyvo::Training
