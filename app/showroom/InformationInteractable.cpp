/*
 * Turns hand contacts and pointer clicks into room calls, and changes the button and panel when
 * those calls arrive from the server. Awake registers the call handlers, hooks up the triggers and
 * fills the panel with its text or video. The contact lambdas and PressButton change no state
 * themselves; the call handlers set the open flags and start the scale animations. OnDestroy takes
 * the trigger hooks off again.
 */
#include "app/showroom/InformationInteractable.hpp"

#include <algorithm>

#include "app/collaboration/RoomCalls.hpp"
#include "app/showroom/ShowroomText.hpp"
#include "engine/Assets.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/ui/Image.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;

void InformationInteractable::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::ActivateButtonTriggerEnter), *this,
                           &InformationInteractable::ActivateButtonTriggerEnter);
    View()->AddCallHandler(std::string(RoomCalls::ActivateButtonTriggerExit), *this,
                           &InformationInteractable::ActivateButtonTriggerExit);
    View()->AddCallHandler(std::string(RoomCalls::ButtonClick), *this, &InformationInteractable::ButtonClick);

    // Read before any animation runs, because AnimateButton multiplies this scale instead of the
    // current one.
    if (_buttonGO) _buttonStartScale = _buttonGO->GetTransform().LocalScale();
    if (_buttonActivateFingerTrigger) {
        _buttonActivateFingerTrigger->OnTriggerEnterEvent.Add(
            this, "Activate", [this](Engine::Collider& other, auto&) {
                // The flag follows the arriving call, not the contact, so it shows the state last
                // relayed by the server.
                if (ShowroomContact::HandContact(other) && !_isButtonOpen)
                    View()->Call(RoomCalls::ActivateButtonTriggerEnter, CallTarget::AllViaServer);
            });
        _buttonActivateFingerTrigger->OnTriggerExitEvent.Add(
            this, "Deactivate", [this](Engine::Collider& other, auto&) {
                if (ShowroomContact::HandContact(other) && _isButtonOpen)
                    View()->Call(RoomCalls::ActivateButtonTriggerExit, CallTarget::AllViaServer);
            });
    }
    if (_buttonClickFingerTrigger)
        _buttonClickFingerTrigger->OnTriggerEnterEvent.Add(this, "Press",
                                                           [this](Engine::Collider& other, auto&) {
                                                               if (ShowroomContact::HandContact(other))
                                                                   PressButton();
                                                           });
    if (_buttonPlayerPointerTrigger)
        _buttonPlayerPointerTrigger->OnPlayerClick.Add(this, "Press", [this] { PressButton(); });
    // Folded flat in y, which matches the initial _isPanelOpen of false.
    if (_panelGO) _panelGO->GetTransform().SetLocalScale({1, 0, 1});

    const auto language = LanguageSwitcher::TextLanguage::SELECTEDLANGUAGE();
    // Without an entry for the selected language the title keeps the text it already has; with
    // several, the last one wins.
    if (_titleTMP)
        for (const auto& title : _titleTxt)
            if (title.AssignedLanguage == language) _titleTMP->SetText(title.contentTxt);
    if (_descriptionTMP)
        ShowroomText::Apply(_descriptionTxt, *_descriptionTMP, GetSceneObject().Name(), this);

    // The clip decides what the panel shows: without one the video player's whole object goes and
    // the description stays, with one the description is blanked.
    if (!_videoClip) {
        if (_videoPlayer) Engine::Object::Destroy(&_videoPlayer->GetSceneObject());
        return;
    }
    if (_descriptionTMP) _descriptionTMP->SetText("");
    if (_videoPlayer) {
        // Each instance renders into a texture of its own, so two panels do not show each other's
        // video.
        auto& texture = Engine::Assets::Create<Engine::RenderTexture>(1024, 1024, 1);
        texture.Create();
        _videoPlayer->SetTargetTexture(&texture);
        if (auto* image = _videoPlayer->GetComponent<Engine::RawImage>()) image->SetTexture(&texture);
        _videoPlayer->SetClip(_videoClip.Get());
    }
}

// The hooked lambdas capture this, so they must be gone before the component is. Both events are
// cleared on both relays, which also covers the click relay that has no exit hook.
void InformationInteractable::OnDestroy() {
    for (Relay* relay : {_buttonActivateFingerTrigger.Get(), _buttonClickFingerTrigger.Get()}) {
        if (!relay) continue;
        relay->OnTriggerEnterEvent.RemoveAll(this);
        relay->OnTriggerExitEvent.RemoveAll(this);
    }
    if (_buttonPlayerPointerTrigger) _buttonPlayerPointerTrigger->OnPlayerClick.RemoveAll(this);
}

// Sends the panel state as seen before the press; ButtonClick derives the new state from it.
void InformationInteractable::PressButton() {
    if (!_panelAnimation.IsRunning())
        View()->Call(RoomCalls::ButtonClick, CallTarget::AllViaServer, _isPanelOpen);
}

void InformationInteractable::ActivateButtonTriggerEnter() {
    _isButtonOpen = true;
    StartCoroutine(AnimateButton(1, _buttonMaxScale));
}

void InformationInteractable::ActivateButtonTriggerExit() {
    _isButtonOpen = false;
    StartCoroutine(AnimateButton(_buttonMaxScale, 1));
}

// Works from the sender's state, not the own one. If two members press a closed panel at the same
// moment, both calls carry false: the second restarts the unfolding and the panel still ends open,
// where a plain toggle would close it again.
void InformationInteractable::ButtonClick(bool isPanelOpen) {
    // Stopped first, so that two animations never write the panel's scale in turn.
    StopCoroutine(_panelAnimation);
    if (isPanelOpen) {
        _panelAnimation = StartCoroutine(AnimatePanel(1, 0));
        if (_videoPlayer) _videoPlayer->Stop();
    } else {
        _panelAnimation = StartCoroutine(AnimatePanel(0, 1));
        if (_videoPlayer) _videoPlayer->Play();
    }
    _isPanelOpen = !isPanelOpen;
}

// Blends a factor over the start scale: going from 1 to 2 in 0.15 seconds, the factor is 1.5 at
// 0.075 seconds.
Engine::Coroutine InformationInteractable::AnimateButton(float from, float to) {
    for (float timer = 0; timer < _buttonScaleTime; timer += Engine::Time::deltaTime()) {
        if (_buttonGO)
            _buttonGO->GetTransform().SetLocalScale(
                _buttonStartScale * (from + (to - from) * std::clamp(timer / _buttonScaleTime, 0.0f, 1.0f)));
        co_await Engine::NextFrame();
    }
    // The loop ends without drawing the final value, so it is set here. A scale time of 0 skips
    // the loop, and with it the division, and lands here at once.
    if (_buttonGO) _buttonGO->GetTransform().SetLocalScale(_buttonStartScale * to);
}

// Unfolds along y alone, with x and z held at 1. PressButton sends nothing while this runs.
Engine::Coroutine InformationInteractable::AnimatePanel(float from, float to) {
    for (float timer = 0; timer < _panelScaleTime; timer += Engine::Time::deltaTime()) {
        if (_panelGO)
            _panelGO->GetTransform().SetLocalScale(
                {1, from + (to - from) * std::clamp(timer / _panelScaleTime, 0.0f, 1.0f), 1});
        co_await Engine::NextFrame();
    }
    if (_panelGO) _panelGO->GetTransform().SetLocalScale({1, to, 1});
}

}  // namespace Zyvo::Collaboration
