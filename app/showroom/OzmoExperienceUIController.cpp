/*
 * Runs a start screen with a button panel and a tutorial video panel. Awake picks one of two input
 * paths, and both attach the same list from Actions: UI clicks through WireButtons, or pointer
 * triggers through WirePointerTriggers. In XR mode Update casts a ray each frame and fires the
 * trigger it hits, which leads back into the same actions.
 */
#include "app/showroom/OzmoExperienceUIController.hpp"

#include "app/shell/ui/TextLanguage.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Application.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Collaboration {

using LanguageSwitcher::TextLanguage;
using LanguageSwitcher::TextLanguageEnum;

namespace {
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void OzmoExperienceUIController::Awake() {
    SetActive(_buttonsPanel, true);
    SetActive(_tutorialPanel, false);
    _useXRMode ? WirePointerTriggers() : WireButtons();
}

// The icon shows what the next press will do, so the pause sprite belongs to a running video.
void OzmoExperienceUIController::ShowIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (_playpauseBtnImage) _playpauseBtnImage->SetSprite(sprite.Get());
}

// In XR mode the object of this component itself is switched off; otherwise only the canvas is,
// and the component's object stays active.
void OzmoExperienceUIController::Join() {
    if (_useXRMode) {
        GetSceneObject().SetActive(false);
    } else {
        SetActive(_canvas, false);
    }
    SetActive(_managersObjects, true);
}

void OzmoExperienceUIController::Tutorial() {
    SetActive(_buttonsPanel, false);
    SetActive(_tutorialPanel, true);
    ShowIcon(_pauseSprite);
    if (_vp) {
        // Stopping first keeps Play from merely resuming a video that was paused.
        _vp->Stop();
        _vp->Play();
    }
}

void OzmoExperienceUIController::Quit() { Engine::Application::Quit(); }

// The icon needs no change here, because Tutorial sets it whenever the panel opens.
void OzmoExperienceUIController::Back() {
    SetActive(_buttonsPanel, true);
    SetActive(_tutorialPanel, false);
    if (_vp) _vp->Stop();
}

void OzmoExperienceUIController::PlayPause() {
    if (!_vp) return;
    if (_vp->IsPlaying()) {
        _vp->Pause();
        ShowIcon(_playSprite);
    } else {
        _vp->Play();
        ShowIcon(_pauseSprite);
    }
}

void OzmoExperienceUIController::Restart() {
    if (!_vp) return;
    _vp->Stop();
    _vp->Play();
}

// Builds a new list on each call, so the callers may move the functions out of it. Buttons that
// are not set appear as null, and the callers must skip them.
std::vector<std::pair<Engine::Button*, std::function<void()>>> OzmoExperienceUIController::Actions() {
    return {
        {_joinBtn.Get(), [this] { Join(); }},
        {_tutorialBtn.Get(), [this] { Tutorial(); }},
        {_quitBtn.Get(), [this] { Quit(); }},
        {_backBtn.Get(), [this] { Back(); }},
        {_playpauseBtn.Get(), [this] { PlayPause(); }},
        {_restartBtn.Get(), [this] { Restart(); }},
        {_dutchBtn.Get(), [] { TextLanguage::UpdateLanguage(TextLanguageEnum::dutch); }},
        {_frenchBtn.Get(), [] { TextLanguage::UpdateLanguage(TextLanguageEnum::french); }},
        {_englishBtn.Get(), [] { TextLanguage::UpdateLanguage(TextLanguageEnum::english); }},
    };
}

void OzmoExperienceUIController::WireButtons() {
    for (auto& [button, action] : Actions())
        if (button) button->onClick.Add(this, "Start screen", std::move(action));
}

// A button without a pointer trigger is left without action.
void OzmoExperienceUIController::WirePointerTriggers() {
    // The visible pointer is optional: without a blueprint there is no laser, but Update still
    // casts its ray from the transform.
    if (_pointerBlueprint && _directionPointerTransform) {
        PointerBehaviour& pointer = Engine::Object::Instantiate(*_pointerBlueprint);
        xRPointer = &pointer;
        // The parent is set before the local values, so that the zero offset and rotation are
        // relative to the direction transform and the laser lines up with the ray.
        pointer.GetTransform().SetParent(_directionPointerTransform.Get());
        pointer.GetTransform().SetLocalPosition({});
        pointer.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 0));
        pointer.GetSceneObject().SetActive(true);
    }
    for (auto& [button, action] : Actions())
        if (button)
            if (auto* trigger = button->GetComponent<PlayerPointerTrigger>())
                trigger->OnPlayerClick.Add(this, "Start screen", std::move(action));
}

void OzmoExperienceUIController::Update() {
    if (!_useXRMode || !_directionPointerTransform) return;
    const Engine::Transform& from = *_directionPointerTransform;
    std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(from.Position(), from.Forward(), 100, _pointerLayerMask);
    _isHit = hit.has_value();
    // A miss stores an empty hit, so no collider from an earlier frame can be triggered.
    raycastHit = hit.value_or(Engine::RaycastHit{});
    if (_isHit && raycastHit.collider) {
        const auto* input = Platform::Vr::ControllerInput::Instance();
        // Firing needs both a trigger component on the object hit and the right trigger down;
        // aiming alone does nothing.
        if (auto* trigger = raycastHit.collider->GetComponent<PlayerPointerTrigger>();
            trigger && input && input->rightTriggerDown)
            trigger->TriggerEvent();
    }
    // The laser ends at the hit point; after a miss it takes the distance of a default RaycastHit.
    if (xRPointer) xRPointer->SetLength(raycastHit.distance);
}

}  // namespace Zyvo::Collaboration
