#pragma once

#include "app/shell/CollaborationServices.hpp"
#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::ZyvoReplay {

// A chapter label of the replay panel (chapters are not supported, so nothing creates one).
class ReplayChapterBehaviour : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ReplayChapterBehaviour, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Text> _number;
    void Initialize(const std::string& number);
};

// The remote control of the external session recorder: requests go out as room events, and every client
// follows the recorder's state events (recording indicator, replay panel, physics off while replaying).
class ZyvoReplayManager : public Engine::SceneBehaviour, public Shell::IReplayManager {
    ZYVO_COMPONENT(ZyvoReplayManager, Engine::SceneBehaviour)
public:
    bool _recordOnStart = true;
    Engine::Ref<Engine::SceneObject> _replayUI;
    Engine::Ref<Engine::SceneObject> _recordingUI;
    Engine::Ref<Engine::Slider> _timelineSlider;
    Engine::Ref<Engine::Button> _playPauseButton;
    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Sprite> _playSprite;
    Engine::Ref<Engine::Sprite> _pauseSprite;
    Engine::Ref<Engine::SceneObject> _replayChapterBlueprint;
    bool ignoreSetReplayTimerToRequest = false;

    Zyvo::Event<> OnStartRecording;
    Zyvo::Event<> OnStopRecording;
    Zyvo::Event<> OnStartReplaying;
    Zyvo::Event<> OnStopReplaying;

    // The first manager created; later ones leave it unchanged.
    static ZyvoReplayManager* INSTANCE() { return _instance.Get(); }

    // The room client the requests go through (the default client unless set before Start).
    void SetClient(Platform::Room::RoomClient& client) { _client = &client; }

    bool IsRecording() const { return _isRecording; }
    // Sends the start or stop request; the flag follows the recorder's state event.
    void SetIsRecording(bool recording);
    bool IsReplaying() const override { return _isReplaying; }
    void SetIsReplaying(bool replaying);
    bool ReplayIsPaused() const { return _replayIsPaused; }

    void StartRecordingRequest();
    void StopRecordingRequest();
    void StartReplayingRequest();
    void StopReplayingRequest();
    void PlayPauseReplayRequest(bool play);
    // Play while the recorder reports a pause, pause otherwise.
    void PlayPauseReplayRequest();
    // Seeks to the position clamped to 0 to 1, unless the change came from the recorder's own position.
    void SetReplayTimerToRequest(float percentage);
    // Chapters are not supported: NotSupportedException.
    void ToNextChapterRequest();
    void ToPreviousChapterRequest();
    // Shows every top-level nested part and hides every part below one.
    void PartialReset();
    void OnEvent(const Platform::Room::RoomEvent& event);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Room::RoomClient& Client() const {
        return _client ? *_client : Platform::Room::RoomClient::Default();
    }
    void Send(std::uint8_t code, const Platform::Room::Value& content = {});
    Platform::Room::Value CallNames() const;
    void SetPlayPauseSprite(Engine::Sprite* sprite);
    static void Show(const Engine::Ref<Engine::SceneObject>& object, bool show);

    bool _isRecording = false;
    bool _isReplaying = false;
    bool _replayIsPaused = false;
    Platform::Room::RoomClient* _client = nullptr;
    Platform::Room::RoomClient* _subscribed = nullptr;
    inline static Engine::StaticInstance<ZyvoReplayManager> _instance;
};

}  // namespace Zyvo::ZyvoReplay
