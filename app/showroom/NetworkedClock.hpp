#pragma once

#include <chrono>
#include <vector>

#include "core/WallClock.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/media/AudioSource.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// A showroom clock: wall-clock displays, and a countdown that the master alone counts and sends to all once
// a second; at zero every client plays the announcement three times.
class NetworkedClock : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(NetworkedClock, Platform::Room::NetworkBehaviour)
public:
    int _timeInMinutes = 10;
    bool _showTimer = true;
    std::vector<Engine::Ref<Engine::TextMesh>> _timeTMPList;
    std::vector<Engine::Ref<Engine::TextMesh>> _clockTMPList;
    Engine::Ref<Engine::AudioSource> _announcementAudioSource;
    // The source of the wall-clock displays' local time.
    const WallClock* _wallClock = &WallClock::System();

    std::chrono::seconds Timer() const { return _timer; }
    void ChangeClock(std::int32_t minutes, std::int32_t seconds);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Coroutine Announce();

    std::chrono::seconds _timer{0};
    float _seconds = 0;
};

}  // namespace Zyvo::Collaboration
