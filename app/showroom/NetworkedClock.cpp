/*
 * Shows the local time of day on one set of displays and a shared countdown on another. On the
 * master, Update counts frame time and sends the remaining time; ChangeClock stores it in _timer
 * on each receiver, so a client that becomes master later goes on from the last value it got.
 */
#include "app/showroom/NetworkedClock.hpp"

#include <cstdio>

#include "app/collaboration/RoomCalls.hpp"
#include "engine/Time.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {
namespace {
// Pads but never cuts: 7 gives "07", 125 gives "125".
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}
}  // namespace

void NetworkedClock::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::ChangeClock), *this, &NetworkedClock::ChangeClock);
}

void NetworkedClock::Start() {
    // Other clients keep zero until the first ChangeClock call reaches them.
    if (View()->Client().IsMasterClient() && _showTimer) _timer = std::chrono::minutes(_timeInMinutes);
    if (!_showTimer)
        for (auto& display : _timeTMPList)
            if (display) display->GetSceneObject().SetActive(false);
}

void NetworkedClock::Update() {
    const auto local = std::chrono::floor<std::chrono::seconds>(_wallClock->LocalNow());
    // Subtracting the start of the day leaves the time since midnight: 3723 seconds show as
    // 01:02:03.
    const std::chrono::hh_mm_ss day(local - std::chrono::floor<std::chrono::days>(local));
    const std::string now = TwoDigits(day.hours().count()) + ":" + TwoDigits(day.minutes().count()) + ":" +
                            TwoDigits(day.seconds().count());
    for (auto& display : _clockTMPList)
        if (display) display->text = now;

    if (!View()->Client().IsMasterClient() || _timer <= std::chrono::seconds(0) || !_showTimer) return;
    _seconds += Engine::Time::deltaTime();
    if (_seconds >= 1) {
        // Taking off one second keeps the fraction: 1.25 leaves 0.25. A frame of three seconds is
        // caught up over the following frames, one call each.
        _seconds -= 1;
        _timer -= std::chrono::seconds(1);
        const auto total = _timer.count();
        View()->Call(RoomCalls::ChangeClock, Platform::Room::CallTarget::AllViaServer,
                     static_cast<std::int32_t>(total / 60), static_cast<std::int32_t>(total % 60));
    }
}

void NetworkedClock::ChangeClock(std::int32_t minutes, std::int32_t seconds) {
    _timer = std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    const auto total = _timer.count();
    const std::string shown = TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
    for (auto& display : _timeTMPList)
        if (display) display->text = shown;
    // The master's last step sends 0 and 0, which lands here; after that Update counts no further.
    if (_timer <= std::chrono::seconds(0)) StartCoroutine(Announce());
}

Engine::Coroutine NetworkedClock::Announce() {
    for (int i = 0; i < 3; ++i) {
        // Tested in every round, as the source may go away during the waits.
        if (!_announcementAudioSource) co_return;
        _announcementAudioSource->Play();
        co_await Engine::WaitWhile(
            [this] { return _announcementAudioSource && _announcementAudioSource->IsPlaying(); });
        co_await Engine::WaitForSeconds(1);
    }
}

}  // namespace Zyvo::Collaboration
