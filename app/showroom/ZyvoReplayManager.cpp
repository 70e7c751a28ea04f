#include "app/showroom/ZyvoReplayManager.hpp"

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::ZyvoReplay {

using Collaboration::CollabRaiseEventData;
using Platform::Room::EventReceivers;
using Platform::Room::Value;

void ReplayChapterBehaviour::Initialize(const std::string& number) {
    if (_number) _number->SetText(number);
}

void ZyvoReplayManager::Awake() {
    _instance.TryClaim(this);
    if (_instance.Is(this)) Register(this);
}

void ZyvoReplayManager::OnDestroy() {
    if (_subscribed) _subscribed->OnRoomEvent.Remove(this, "ReplayEvents");
    if (_subscribed) _subscribed->OnJoinedRoom.RemoveAll(this);
    _subscribed = nullptr;
    Unregister(this);
    _instance.ClearIf(this);
}

void ZyvoReplayManager::Start() {
    if (_playPauseButton)
        _playPauseButton->onClick.Add(this, "PlayPause", [this] { PlayPauseReplayRequest(); });
    if (_previousButton)
        _previousButton->onClick.Add(this, "Previous", [this] { ToPreviousChapterRequest(); });
    if (_nextButton) _nextButton->onClick.Add(this, "Next", [this] { ToNextChapterRequest(); });
    Show(_replayUI, false);
    Show(_recordingUI, false);
    if (_timelineSlider)
        _timelineSlider->onValueChanged.Add(this, "Seek", [this](float v) { SetReplayTimerToRequest(v); });
    _subscribed = &Client();
    _subscribed->OnRoomEvent.Add(this, "ReplayEvents",
                                 [this](const Platform::Room::RoomEvent& e) { OnEvent(e); });
    if (!_recordOnStart) return;
    // A request sent outside a room would be lost: it waits for the first room of the server.
    if (_subscribed->InRoom() && !_subscribed->OfflineMode()) {
        StartRecordingRequest();
        return;
    }
    _subscribed->OnJoinedRoom.Add(this, "RecordOnJoin", [this] {
        if (_subscribed->OfflineMode()) return;
        _subscribed->OnJoinedRoom.Remove(this, "RecordOnJoin");
        StartRecordingRequest();
    });
}

void ZyvoReplayManager::Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void ZyvoReplayManager::Send(std::uint8_t code, const Value& content) {
    Client().RaiseEvent(code, content, EventReceivers::Others);
}

Value ZyvoReplayManager::CallNames() const {
    Platform::Room::ValueArray names;
    for (const std::string& name : Client().Settings().callNames) names.emplace_back(name);
    return Value(std::move(names));
}

void ZyvoReplayManager::SetIsRecording(bool recording) {
    recording ? StartRecordingRequest() : StopRecordingRequest();
}
void ZyvoReplayManager::SetIsReplaying(bool replaying) {
    replaying ? StartReplayingRequest() : StopReplayingRequest();
}

void ZyvoReplayManager::StartRecordingRequest() {
    Send(CollabRaiseEventData::RecordStartRequest, CallNames());
}
void ZyvoReplayManager::StopRecordingRequest() { Send(CollabRaiseEventData::RecordStopRequest); }
void ZyvoReplayManager::StartReplayingRequest() {
    Send(CollabRaiseEventData::ReplayStartRequest, CallNames());
}
void ZyvoReplayManager::StopReplayingRequest() { Send(CollabRaiseEventData::ReplayStopRequest); }

void ZyvoReplayManager::PlayPauseReplayRequest(bool play) {
    Send(play ? CollabRaiseEventData::ReplayPlayRequest : CollabRaiseEventData::ReplayPauseRequest);
}

void ZyvoReplayManager::PlayPauseReplayRequest() { PlayPauseReplayRequest(_replayIsPaused); }

void ZyvoReplayManager::SetReplayTimerToRequest(float percentage) {
    if (ignoreSetReplayTimerToRequest) {
        ignoreSetReplayTimerToRequest = false;
        return;
    }
    const float v = percentage < 0 ? 0.0f : std::min(percentage, 1.0f);
    Engine::Console::Log("Request : " + ToText(v));
    Send(CollabRaiseEventData::ReplayTimerSetRequest, Value(v));
}

void ZyvoReplayManager::ToNextChapterRequest() {
    throw NotSupportedException("Replay chapters are not supported.");
}
void ZyvoReplayManager::ToPreviousChapterRequest() {
    throw NotSupportedException("Replay chapters are not supported.");
}

void ZyvoReplayManager::SetPlayPauseSprite(Engine::Sprite* sprite) {
    if (!_playPauseButton) return;
    if (Engine::Image* image = _playPauseButton->GetImage()) image->SetSprite(sprite);
}

void ZyvoReplayManager::PartialReset() {
    for (Collaboration::NestedObjectRoot* root :
         Collaboration::NestedObjectRoot::FindObjectsOfType<Collaboration::NestedObjectRoot>()) {
        const auto& parts = root->NestedObjectsDic();
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (it->second) it->second->SetObjectIsActive(it->second->_ParentObjectInformationIndex < 0);
    }
}

void ZyvoReplayManager::OnEvent(const Platform::Room::RoomEvent& event) {
    switch (event.code) {
        case CollabRaiseEventData::RecordStartEvent:
            Engine::Console::Log("Recording started!");
            _isRecording = true;
            Show(_recordingUI, true);
            OnStartRecording.Raise();
            break;
        case CollabRaiseEventData::RecordStopEvent:
            Engine::Console::Log("Recording stopped!");
            _isRecording = false;
            Show(_recordingUI, false);
            OnStopRecording.Raise();
            break;
        case CollabRaiseEventData::ReplayStartEvent:
            Engine::Console::Log("Replaying started!");
            Engine::Physics::SetAutoSimulation(false);
            _isReplaying = true;
            Show(_replayUI, true);
            OnStartReplaying.Raise();
            break;
        case CollabRaiseEventData::ReplayStopEvent:
            Engine::Console::Log("Replaying stopped!");
            Engine::Physics::SetAutoSimulation(true);
            _isReplaying = false;
            Show(_replayUI, false);
            OnStopReplaying.Raise();
            break;
        case CollabRaiseEventData::ReplayPauseEvent:
            Engine::Console::Log("ReplayPauseEvent!");
            _replayIsPaused = true;
            SetPlayPauseSprite(_playSprite.Get());
            break;
        case CollabRaiseEventData::ReplayPlayEvent:
            Engine::Console::Log("ReplayPlayEvent!");
            _replayIsPaused = false;
            SetPlayPauseSprite(_pauseSprite.Get());
            break;
        case CollabRaiseEventData::ReplayTimerSetEvent: {
            const float* v = event.content.TryGet<float>();
            if (!v) {
                Engine::Console::LogWarning("The recorder's replay position is not a single float; ignored.");
                break;
            }
            Engine::Console::Log("ReplayTimerEvent! " + ToText(*v));
            // The guard swallows the slider change this assignment causes; a value the slider already has
            // raises no change, so the guard is cleared again.
            ignoreSetReplayTimerToRequest = true;
            if (_timelineSlider) _timelineSlider->SetValue(*v);
            ignoreSetReplayTimerToRequest = false;
            break;
        }
        case CollabRaiseEventData::ReplayPartialResetEvent:
            Engine::Console::Log("PartialResetEvent!");
            PartialReset();
            break;
        default:
            break;
    }
}

}  // namespace Zyvo::ZyvoReplay
