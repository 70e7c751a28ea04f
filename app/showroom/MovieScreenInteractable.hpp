#pragma once

#include <string>
#include <vector>

#include "app/showroom/ShowroomButtonInput.hpp"
#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/VideoClip.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/ui/Image.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

// A thumbnail on a movie screen: a hand press on its zone or a pointer click clicks it, with a local sound.
class MovieScreenButton : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MovieScreenButton, Engine::SceneBehaviour)
public:
    Zyvo::Event<MovieScreenButton&> ButtonClick;
    Engine::Ref<Engine::Image> _thumbnailImage;
    Engine::Ref<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser> _buttonClickEventPasser;
    Engine::Ref<Engine::VideoClip> _videoClip;
    Engine::Ref<Engine::AudioClip> _btnSFX;
    Engine::Ref<Engine::AudioSource> _btnClick;

    Engine::VideoClip* VideoClip() const { return _videoClip.Get(); }
    void Initialize(Engine::Sprite* thumbnail, Engine::VideoClip* clip);
    void Press();

    void OnDestroy() override;
};

// A screen with a grid of thumbnails on both sides: a thumbnail plays its clip for everyone, the back
// buttons return to the thumbnails. Clips travel by their asset names, the same on every member.
class MovieScreenInteractable : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(MovieScreenInteractable, Platform::Room::NetworkBehaviour)
public:
    using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

    struct MovieInformation {
        Engine::Ref<Engine::Sprite> _thumbnail;
        Engine::Ref<Engine::VideoClip> _videoClip;
        Engine::Sprite* Thumbnail() const { return _thumbnail.Get(); }
        Engine::VideoClip* VideoClip() const { return _videoClip.Get(); }
    };

    std::vector<MovieInformation> _movieInformation;
    Engine::Ref<MovieScreenButton> _movieScreenButtonBlueprint;
    Engine::Ref<Engine::Transform> _movieScreenFrontsideButtonParent;
    Engine::Ref<Engine::Transform> _movieScreenBacksideButtonParent;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::RawImage> _backVideoImage;
    Engine::Ref<Relay> _backButtonFrontEventPasser;
    Engine::Ref<Relay> _backButtonBackEventPasser;

    const std::vector<Engine::Ref<MovieScreenButton>>& Buttons() const { return _buttonList; }
    bool IsPlaying() const { return _isPlaying; }

    void OnButtonClicked(MovieScreenButton& button);
    void PlayMovie(const std::string& clipName);
    void StopMovie();
    // Any contact, or a pointer click, on a back button.
    void BackPressed();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowThumbnails(bool show);
    void EndOfClip();

    std::vector<Engine::Ref<MovieScreenButton>> _buttonList;
    bool _isPlaying = false;
};

}  // namespace Zyvo::Collaboration
