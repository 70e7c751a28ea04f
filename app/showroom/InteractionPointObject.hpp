#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/tools/IInteractionPointObject.hpp"
#include "app/tools/SerializableIPObject.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/RoomMember.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

enum class InteractionPointType : std::int32_t { Video = 1, Slideshow = 2 };

// A screen on a stand from a model file. The master alone decides play and pause: it sends the play state
// and video time as room event 4 to all, and again for every point whenever a player enters the room.
class InteractionPointObject : public Platform::Room::NetworkBehaviour,
                               public Tools::IInteractionPointObject {
    ZYVO_COMPONENT(InteractionPointObject, Platform::Room::NetworkBehaviour)
public:
    static constexpr float ButtonLockSeconds = 0.8f;

    Engine::Ref<Engine::SceneObject> _tvBaseGO;
    Engine::Ref<Engine::SceneObject> _tvParentGO;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser> _buttonEventPasser;
    Engine::Ref<Engine::SceneObject> _playIcon;
    Engine::Ref<Engine::SceneObject> _pauseIcon;
    Engine::Ref<Engine::TextMesh> _iPOTxtName;

    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool value);

    void Initialize(const Tools::SerializableIPObject& record) override;
    void PlayPauseVideo();
    void SyncValuesFromServer();
    void OnEvent(const Platform::Room::RoomEvent& event);
    // Any contact presses the button.
    void ButtonPressed(Engine::Collider& other);

    const std::string& IPOName() const { return _ipoName; }
    bool ShowIPOName() const { return _showIPOName; }
    InteractionPointType IPOType() const { return _ipoType; }
    const std::string& VideoURL() const { return _videoURL; }
    bool LoopVideo() const override { return _loopVideo; }
    bool StartVideoOnAwake() const override { return _startVideoOnAwake; }
    bool ButtonLocked() const { return _buttonLock.has_value(); }

    // What the model file's writer reads back.
    std::string PointName() const override { return _ipoName; }
    bool ShowName() const override { return _showIPOName; }
    std::int32_t Type() const override { return static_cast<std::int32_t>(_ipoType); }
    float TVHeightScale() const override { return _tvHeightScale; }
    float TVWidthScale() const override { return _tvWidthScale; }
    float TVPositionY() const override { return _tvPositionY; }
    std::string VideoPath() const override { return _videoURL; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsMaster() const;
    void VideoEnded();
    Engine::Coroutine ButtonLock();

    bool _isPlaying = false;
    std::optional<Engine::CoroutineHandle> _buttonLock;
    std::string _ipoName;
    bool _showIPOName = false;
    InteractionPointType _ipoType = InteractionPointType::Video;
    float _tvWidthScale = 1;
    float _tvHeightScale = 1;
    float _tvPositionY = 0;
    std::string _videoURL;
    bool _loopVideo = false;
    bool _startVideoOnAwake = false;
    // The autostart's event waits for the import to give the view its id.
    bool _syncOnceViewed = false;
    Platform::Room::RoomClient* _eventsOf = nullptr;
    Engine::Ref<CollabNetworkManager> _enteredRoomOf;
};

}  // namespace Zyvo::Collaboration
