/*
 * Runs a video screen whose playback follows a room event. Initialize applies a model record,
 * writes its video to a temporary file and hooks up the button and the room manager. A button
 * press flips the play flag on the master, SyncValuesFromServer sends that flag with the video
 * time, and OnEvent applies both to the player on the receiving clients, the master included.
 * Update sends the delayed autostart event and handles the name plate.
 */
#include "app/showroom/InteractionPointObject.hpp"

#include <fstream>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/util/ExtensionMethods.hpp"
#include "app/showroom/ShowroomText.hpp"
#include "core/Guid.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::Value;
using Platform::Room::ValueArray;

namespace {
constexpr std::string_view EventsTag = "InteractionPoint";

bool WriteFile(const std::string& path, const Tools::ByteArray& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (bytes)
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // The flush pushes buffered bytes out before the result is read, so a full disk is reported as
    // well as a file that did not open.
    return static_cast<bool>(out.flush());
}
}  // namespace

void InteractionPointObject::Awake() {
    // The screen stays hidden until an event with playing set shows it.
    if (_videoPlayer) _videoPlayer->GetSceneObject().SetActive(false);
    // OnEnable, Initialize and Update go through View(), so a view has to exist before them.
    if (!GetComponent<Platform::Room::NetworkView>())
        GetSceneObject().AddComponent<Platform::Room::NetworkView>();
}

void InteractionPointObject::OnEnable() {
    Platform::Room::RoomClient& client = View()->Client();
    // The client is kept so that OnDisable unsubscribes from the very one subscribed to here,
    // without asking the view again.
    _eventsOf = &client;
    client.OnRoomEvent.Add(this, EventsTag, [this](const Platform::Room::RoomEvent& e) { OnEvent(e); });
}

void InteractionPointObject::OnDisable() {
    if (_eventsOf) _eventsOf->OnRoomEvent.RemoveAll(this);
    _eventsOf = nullptr;
}

void InteractionPointObject::OnDestroy() {
    if (_buttonEventPasser) _buttonEventPasser->OnTriggerEnterEvent.RemoveAll(this);
    if (_videoPlayer) _videoPlayer->loopPointReached.RemoveAll(this);
    if (CollabNetworkManager* manager = _enteredRoomOf.Get()) manager->_OnPlayerEnteredRoom.RemoveAll(this);
}

bool InteractionPointObject::IsMaster() const { return View()->Client().IsMasterClient(); }

// Changes the flag and the icons only; the player itself is driven by OnEvent and VideoEnded. The
// icon shows what a press would do, so pause is visible while playing.
void InteractionPointObject::SetIsPlaying(bool value) {
    _isPlaying = value;
    if (_pauseIcon) _pauseIcon->SetActive(value);
    if (_playIcon) _playIcon->SetActive(!value);
}

void InteractionPointObject::Initialize(const Tools::SerializableIPObject& record) {
    _ipoName = record.Name();
    _showIPOName = record.ShowName();
    _ipoType = static_cast<InteractionPointType>(record.Type());
    _tvWidthScale = record.TVWidthScale();
    _tvHeightScale = record.TVHeightScale();
    _tvPositionY = record.TVPositionY();
    _loopVideo = record.LoopVideo();
    _startVideoOnAwake = record.StartVideoOnAwake();

    // A plate that is already assigned is kept. A new one is placed at one and a half times the
    // screen height, so 3 for a height of 2.
    if (_showIPOName && !_iPOTxtName) {
        _iPOTxtName = &ShowroomText::CreateNamePlate(GetTransform(), _ipoName, 1.5f * _tvPositionY);
    }
    if (_tvBaseGO) {
        Engine::Transform& stand = _tvBaseGO->GetTransform();
        const Engine::Vector3 at = stand.Position();
        stand.SetPosition({at.x, _tvPositionY, at.z});
    }
    if (_tvParentGO) _tvParentGO->GetTransform().SetLocalScale({_tvWidthScale, _tvHeightScale, 1});

    // The record's URL only tells that there is a video. The content comes from its bytes, and
    // _videoURL then holds the path of the written file.
    if (_ipoType == InteractionPointType::Video && !record.VideoURL().empty() && _videoPlayer) {
        // A fresh GUID per call keeps points from overwriting each other's files.
        const std::string path = Engine::Application::TemporaryCachePath() + "/" + NewGuidText() + ".mp4";
        if (!WriteFile(path, record.VideoByteArr())) {
            // Nothing to play: the point stays a screen without a video.
            Engine::Console::LogError("The video of the interaction point \"" + _ipoName +
                                          "\" could not be written to " + path + ".",
                                      this);
        } else {
            _videoURL = path;
            _videoPlayer->source = Engine::VideoSource::Url;
            _videoPlayer->SetUrl(path);
            _videoPlayer->isLooping = _loopVideo;
            // Hooked for videos that play once; on a looping one VideoEnded would stop the player
            // at the end of its first round.
            if (!_loopVideo)
                _videoPlayer->loopPointReached.Add(this, "VideoEnded",
                                                   [this](Engine::VideoPlayer&) { VideoEnded(); });
            _videoPlayer->playOnAwake = _startVideoOnAwake;
            // Only the master starts the sequence; the other clients learn the state from its
            // event. The flag is false on a new point, so flipping it means playing.
            if (_startVideoOnAwake && IsMaster()) {
                SetIsPlaying(!_isPlaying);
                _syncOnceViewed = true;
            }
        }
    }

    // Comes after the stand's height was set in world space, so a stand below this transform is
    // carried along: from a root at the origin, a height of 2 and a record position with y 1 end
    // at 3.
    GetTransform().SetPosition(record.Position());
    GetTransform().SetRotation(record.Rotation());
    if (_buttonEventPasser)
        _buttonEventPasser->OnTriggerEnterEvent.Add(
            this, "ButtonPressed", [this](Engine::Collider& other, auto&) { ButtonPressed(other); });
    if (CollabNetworkManager* manager = CollabNetworkManager::ForClient(View()->Client())) {
        // Kept for OnDestroy, which removes the hook from this manager if it still exists.
        _enteredRoomOf = manager;
        manager->_OnPlayerEnteredRoom.Add(this, "SyncValuesFromServer", [this] { SyncValuesFromServer(); });
    }
}

void InteractionPointObject::PlayPauseVideo() {
    SetIsPlaying(!_isPlaying);
    SyncValuesFromServer();
}

// Only the master reacts, and not while locked. This flips the flag and icons at once; the video
// follows when the event reaches this client through OnEvent.
void InteractionPointObject::ButtonPressed(Engine::Collider&) {
    if (!IsMaster() || _buttonLock) return;
    SetIsPlaying(!_isPlaying);
    SyncValuesFromServer();
    _buttonLock = StartCoroutine(ButtonLock());
}

Engine::Coroutine InteractionPointObject::ButtonLock() {
    // The wait must come before the reset: ButtonPressed stores the handle after starting this
    // coroutine, and a reset before that would be overwritten and leave the button locked.
    co_await Engine::WaitForSeconds(ButtonLockSeconds);
    _buttonLock.reset();
}

// Does nothing on other clients, so the callers need not check who is master. Without a player the
// time sent is 0.
void InteractionPointObject::SyncValuesFromServer() {
    if (!IsMaster()) return;
    const double time = _videoPlayer ? _videoPlayer->GetTime() : 0.0;
    // The order and exact types, 32-bit integer, bool, double, are what OnEvent unpacks. A change
    // here needs the same change there.
    View()->Client().RaiseEvent(
        CollabRaiseEventData::UpdateIPOEvent,
        Value(ValueArray{Value(static_cast<std::int32_t>(View()->ViewId())), Value(_isPlaying), Value(time)}),
        Platform::Room::EventReceivers::All);
}

void InteractionPointObject::OnEvent(const Platform::Room::RoomEvent& event) {
    if (event.code != CollabRaiseEventData::UpdateIPOEvent) return;
    // Each pointer depends on the one before, so the last is null if any part is missing or of the
    // wrong type. An array of two elements gives a null id, then a null playing and a null time,
    // and the event is dropped.
    const ValueArray* content = event.content.TryGet<ValueArray>();
    const std::int32_t* id = content && content->size() == 3 ? (*content)[0].TryGet<std::int32_t>() : nullptr;
    const bool* playing = id ? (*content)[1].TryGet<bool>() : nullptr;
    const double* time = playing ? (*content)[2].TryGet<double>() : nullptr;
    if (!time) {
        Engine::Console::LogError(
            "An interaction point event that is not [view id, playing, time] was dropped: " +
                Platform::Room::ToText(event.content),
            this);
        return;
    }
    // Every enabled point on the client hears the events of the others, and the view id picks out
    // its own.
    if (*id != View()->ViewId()) return;
    if (_videoPlayer) {
        // Seek within the video, not within a player that has not read its length yet.
        if (!_videoPlayer->IsPrepared() && !_videoURL.empty()) _videoPlayer->Prepare();
        _videoPlayer->SetTime(*time);
        if (*playing) {
            // Awake and VideoEnded leave this object inactive, so it is shown before playing.
            // Pausing leaves it visible.
            _videoPlayer->GetSceneObject().SetActive(true);
            _videoPlayer->Play();
        } else {
            _videoPlayer->Pause();
        }
    }
    SetIsPlaying(*playing);
}

// Reacts to the end reached by this client's own player and sends no event.
void InteractionPointObject::VideoEnded() {
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _videoPlayer->GetSceneObject().SetActive(false);
    }
    SetIsPlaying(false);
}

void InteractionPointObject::Update() {
    // Receivers match on the view id, so an event sent under 0 would not address this point.
    if (_syncOnceViewed && View()->ViewId() != 0) {
        // Cleared before sending, so the autostart goes out once.
        _syncOnceViewed = false;
        SyncValuesFromServer();
    }
    // Without a local player or its pivot the plate keeps its last turn for this frame.
    if (!_showIPOName || !_iPOTxtName) return;
    Shell::CollabConnectedEntityBase* local = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (local && local->PivotTransform())
        Shell::ExtensionMethods::LookAt(*local->PivotTransform(), _iPOTxtName->GetTransform());
}

}  // namespace Zyvo::Collaboration
