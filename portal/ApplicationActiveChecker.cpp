#include "portal/ApplicationActiveChecker.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/Time.hpp"

namespace Zyvo::Portal {

void ApplicationActiveChecker::Stopwatch::Restart() {
    started = true;
    since = Engine::Time::realtimeSinceStartup();
}

long ApplicationActiveChecker::Stopwatch::ElapsedMilliseconds() const {
    if (!started) return 0;
    return static_cast<long>(std::floor((Engine::Time::realtimeSinceStartup() - since) * 1000.0 + 1e-6));
}

void ApplicationActiveChecker::OnApplicationFocus(bool focus) {
    _isApplicationFocussed = focus;
    _lastFocusEvent.Restart();
    CheckApplicationActiveChange();
}

void ApplicationActiveChecker::OnApplicationPause(bool pause) {
    _isApplicationPaused = pause;
    _lastPauseEvent.Restart();
    CheckApplicationActiveChange();
    CheckApplicationLeftFromOverlayMenu();
}

bool ApplicationActiveChecker::FocusRecentlyTriggered() const {
    return _lastFocusEvent.ElapsedMilliseconds() < _maxMillisecondsBetweenPauseAndFocus;
}

bool ApplicationActiveChecker::PauseRecentlyTriggered() const {
    return _lastPauseEvent.ElapsedMilliseconds() < _maxMillisecondsBetweenPauseAndFocus;
}

bool ApplicationActiveChecker::PauseAndFocusMethodsTriggeredTogether() const {
    return std::labs(_lastFocusEvent.ElapsedMilliseconds() - _lastPauseEvent.ElapsedMilliseconds()) <
           _maxMillisecondsBetweenPauseAndFocus;
}

bool ApplicationActiveChecker::PauseTriggeredLast() const {
    return _lastPauseEvent.ElapsedMilliseconds() < _lastFocusEvent.ElapsedMilliseconds();
}

bool ApplicationActiveChecker::IsApplicationPaused() const {
    if (!_isApplicationPaused) return false;
    if (_isApplicationFocussed) return !FocusRecentlyTriggered();
    return PauseAndFocusMethodsTriggeredTogether() && PauseTriggeredLast();
}

void ApplicationActiveChecker::CheckApplicationActiveChange() {
    bool active = !IsApplicationPaused();
    if (active != ApplicationActive()) ActiveStateChangeEvent.Raise(active);
    SetApplicationActive(active);
}

void ApplicationActiveChecker::CheckApplicationLeftFromOverlayMenu() {
    if (_isApplicationPaused && !_isApplicationFocussed &&
        _lastFocusEvent.ElapsedMilliseconds() >= _maxMillisecondsBetweenPauseAndFocus)
        LeaveAppFromOverlayMenuEvent.Raise();
}

}  // namespace Zyvo::Portal
