/*
 * Plays a chosen clip on a screen shared by the room. Awake builds the thumbnail buttons; a press
 * raises ButtonClick, OnButtonClicked sends the clip's name as a room call, and the PlayMovie
 * handler looks that name up among its own client's buttons and starts the player. Stopping goes
 * the same way through BackPressed and StopMovie, while a clip that runs out is handled locally by
 * EndOfClip. _isPlaying decides whether a play or a stop request may be sent.
 */
#include "app/showroom/MovieScreenInteractable.hpp"

#include "app/collaboration/RoomCalls.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;

// Both inputs, the contact zone and the optional pointer trigger on the same object, end in Press.
// The handlers are registered under this, which is the key OnDestroy uses to take them off again.
void MovieScreenButton::Initialize(Engine::Sprite* thumbnail, Engine::VideoClip* clip) {
    if (_thumbnailImage) _thumbnailImage->SetSprite(thumbnail);
    _videoClip = clip;
    if (_buttonClickEventPasser) {
        _buttonClickEventPasser->OnTriggerEnterEvent.Add(this, "Press",
                                                         [this](Engine::Collider& other, auto&) {
                                                             if (ShowroomContact::HandContact(other)) Press();
                                                         });
        if (auto* pointer = _buttonClickEventPasser->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.Add(this, "Press", [this] { Press(); });
    }
}

// The sound plays before the event goes out, so it is heard whether or not a listener acts on the
// press.
void MovieScreenButton::Press() {
    Engine::Console::Log("Trigger", this);
    if (_btnClick) _btnClick->PlayOneShot(_btnSFX.Get());
    ButtonClick.Raise(*this);
}

void MovieScreenButton::OnDestroy() {
    if (!_buttonClickEventPasser) return;
    _buttonClickEventPasser->OnTriggerEnterEvent.RemoveAll(this);
    if (auto* pointer = _buttonClickEventPasser->GetComponent<PlayerPointerTrigger>())
        pointer->OnPlayerClick.RemoveAll(this);
}

void MovieScreenInteractable::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::PlayMovie), *this,
                           [this](std::string clipName) { PlayMovie(clipName); });
    View()->AddCallHandler(std::string(RoomCalls::StopMovie), *this, &MovieScreenInteractable::StopMovie);

    if (_movieScreenButtonBlueprint) {
        for (const MovieInformation& movie : _movieInformation) {
            // Each movie gets one button per side, front first: three movies give six entries in
            // _buttonList.
            for (Engine::Transform* parent :
                 {_movieScreenFrontsideButtonParent.Get(), _movieScreenBacksideButtonParent.Get()}) {
                MovieScreenButton& button = Engine::Object::Instantiate(*_movieScreenButtonBlueprint, parent);
                button.Initialize(movie.Thumbnail(), movie.VideoClip());
                button.ButtonClick.Add(this, "OnButtonClicked",
                                       [this](MovieScreenButton& b) { OnButtonClicked(b); });
                // The list is also the lookup table of PlayMovie: a movie without a button here
                // cannot be played by name.
                _buttonList.emplace_back(&button);
            }
        }
    }
    // One texture serves both sides: the player draws into it, and the front and back images both
    // show it.
    auto& texture = Engine::Assets::Create<Engine::RenderTexture>(1024, 1024, 1);
    texture.Create();
    if (_videoPlayer) {
        _videoPlayer->SetTargetTexture(&texture);
        if (auto* image = _videoPlayer->GetComponent<Engine::RawImage>()) image->SetTexture(&texture);
    }
    if (_backVideoImage) _backVideoImage->SetTexture(&texture);
    ShowThumbnails(true);
    for (Relay* back : {_backButtonFrontEventPasser.Get(), _backButtonBackEventPasser.Get()}) {
        if (!back) continue;
        back->OnTriggerEnterEvent.Add(this, "Back", [this](Engine::Collider&, auto&) { BackPressed(); });
        if (auto* pointer = back->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.Add(this, "Back", [this] { BackPressed(); });
    }
}

// The handlers capture this, so they are taken off everything that could still raise an event
// after the screen is gone.
void MovieScreenInteractable::OnDestroy() {
    for (auto& button : _buttonList)
        if (button) button->ButtonClick.RemoveAll(this);
    for (Relay* back : {_backButtonFrontEventPasser.Get(), _backButtonBackEventPasser.Get()}) {
        if (!back) continue;
        back->OnTriggerEnterEvent.RemoveAll(this);
        if (auto* pointer = back->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.RemoveAll(this);
    }
    if (_videoPlayer) _videoPlayer->loopPointReached.RemoveAll(this);
}

// Thumbnails and video exclude each other: the button parents get show, the player and the back
// image get its opposite.
void MovieScreenInteractable::ShowThumbnails(bool show) {
    if (_movieScreenFrontsideButtonParent)
        _movieScreenFrontsideButtonParent->GetSceneObject().SetActive(show);
    if (_movieScreenBacksideButtonParent) _movieScreenBacksideButtonParent->GetSceneObject().SetActive(show);
    if (_videoPlayer) _videoPlayer->GetSceneObject().SetActive(!show);
    if (_backVideoImage) _backVideoImage->GetSceneObject().SetActive(!show);
}

void MovieScreenInteractable::OnButtonClicked(MovieScreenButton& button) {
    // The flag changes only when PlayMovie runs, not when the request is sent. Two quick clicks
    // can therefore both go out, and the later call then replaces the clip.
    if (_isPlaying) return;
    Engine::Console::Log("PlayMovie called", this);
    // Nothing starts here; the sender also waits for the call to reach its own PlayMovie handler.
    View()->Call(RoomCalls::PlayMovie, CallTarget::AllViaServer,
                 button.VideoClip() ? button.VideoClip()->Name() : std::string());
}

void MovieScreenInteractable::PlayMovie(const std::string& clipName) {
    Engine::VideoClip* clip = nullptr;
    // The first match wins. The front and back buttons of a movie hold the same clip, so either
    // would do, but two different movies need different clip names.
    for (auto& button : _buttonList) {
        if (button && button->VideoClip() && button->VideoClip()->Name() == clipName) {
            clip = button->VideoClip();
            break;
        }
    }
    // An unknown name leaves the screen as it was, including a movie that is already playing.
    if (!clip) {
        Engine::Console::LogError("The movie screen has no clip named \"" + clipName + "\".", this);
        return;
    }
    Engine::Console::Log("Playing: " + clip->Name(), this);
    // The player's object is inactive while the thumbnails show, so it is switched on before it is
    // told to play.
    ShowThumbnails(false);
    if (_videoPlayer) {
        _videoPlayer->SetClip(clip);
        _videoPlayer->Play();
        // A play call can arrive during playback; removing the old handler first keeps a single
        // one, so the end of the clip is handled once.
        _videoPlayer->loopPointReached.RemoveAll(this);
        _videoPlayer->loopPointReached.Add(this, "EndOfClip", [this](Engine::VideoPlayer&) { EndOfClip(); });
    }
    _isPlaying = true;
}

// Shared by the natural end of a clip and StopMovie. Every step can be repeated, so a second stop
// call changes nothing more.
void MovieScreenInteractable::EndOfClip() {
    ShowThumbnails(true);
    if (_videoPlayer) _videoPlayer->loopPointReached.RemoveAll(this);
    _isPlaying = false;
}

void MovieScreenInteractable::StopMovie() {
    Engine::Console::Log("StopMovie", this);
    EndOfClip();
}

void MovieScreenInteractable::BackPressed() {
    if (_isPlaying) View()->Call(RoomCalls::StopMovie, CallTarget::AllViaServer);
}

}  // namespace Zyvo::Collaboration
