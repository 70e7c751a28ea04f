#pragma once

#include <atomic>

#include "core/Event.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Portal {

// Turns the engine's pause and focus callbacks into two signals: whether the learner is present (the
// "suspended" and "resumed" statements), and whether the learner left through the system overlay menu (one
// extra keep-alive ping). The stopwatches run on the engine's real time.
class ApplicationActiveChecker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ApplicationActiveChecker, Engine::SceneBehaviour)
public:
    // Raised with the new active state when it changes.
    static inline Event<bool> ActiveStateChangeEvent;
    static inline Event<> LeaveAppFromOverlayMenuEvent;
    static bool ApplicationActive() { return _applicationActive.load(std::memory_order_acquire); }
    static void SetApplicationActive(bool active) {
        _applicationActive.store(active, std::memory_order_release);
    }

    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;

    bool IsApplicationPaused() const;
    bool FocusRecentlyTriggered() const;
    bool PauseRecentlyTriggered() const;
    bool PauseAndFocusMethodsTriggeredTogether() const;
    bool PauseTriggeredLast() const;

    int _maxMillisecondsBetweenPauseAndFocus = 450;

private:
    // Reads 0 until first restarted.
    struct Stopwatch {
        bool started = false;
        double since = 0;
        void Restart();
        long ElapsedMilliseconds() const;
    };

    void CheckApplicationActiveChange();
    void CheckApplicationLeftFromOverlayMenu();

    bool _isApplicationPaused = false;
    bool _isApplicationFocussed = true;
    Stopwatch _lastPauseEvent;
    Stopwatch _lastFocusEvent;
    static inline std::atomic<bool> _applicationActive{true};
};

}  // namespace Zyvo::Portal
