/*
 * Gives the scene one place to ask which hand a collider belongs to, what the hands hold and which
 * controller buttons changed. Update polls the controller input each frame and raises the matching
 * events, first the one for either hand, then the one for that hand. Grip and start-button
 * releases are worked out from remembered presses, so they need the flags kept between frames.
 * Without a controller input nothing is raised.
 */
#include "training/runtime/DocentraSDKReferenceManager.hpp"

#include <memory>

#include "engine/SceneManager.hpp"
#include "training/runtime/AudioManager.hpp"

namespace Zyvo::Training {

void DocentraSDKReferenceManager::Awake() { _instance.TryClaim(this); }

Engine::Vector3 DocentraSDKReferenceManager::KillYRespawnPoint() const {
    return _killYRespawnTransform ? _killYRespawnTransform->Position() : Engine::Vector3();
}

bool DocentraSDKReferenceManager::IsColliderPlayerHand(const Engine::Collider* collider) const {
    // Without the null test, a null argument would match a slot that is not set.
    return collider && (_leftPointerCollider == collider || _rightPointerCollider == collider);
}

bool DocentraSDKReferenceManager::IsTriggerPlayerHand(const Engine::Collider* collider) const {
    return collider && (_leftPointerTrigger == collider || _rightPointerTrigger == collider);
}

Platform::Vr::ControllerHand DocentraSDKReferenceManager::GetHandByCollider(
    const Engine::Collider* collider) const {
    if (!collider) return Platform::Vr::ControllerHand::None;
    // The trigger slots count only while the collider is a trigger; IsTriggerPlayerHand compares
    // the reference alone. Left is tested first, so a collider in slots of both hands reports
    // Left.
    if (_leftPointerCollider == collider || (collider->IsTrigger() && _leftPointerTrigger == collider)) {
        return Platform::Vr::ControllerHand::Left;
    }
    if (_rightPointerCollider == collider || (collider->IsTrigger() && _rightPointerTrigger == collider)) {
        return Platform::Vr::ControllerHand::Right;
    }
    return Platform::Vr::ControllerHand::None;
}

IZyvoGrabber* DocentraSDKReferenceManager::GetGrabber(Platform::Vr::ControllerHand hand) const {
    // Any value other than Left, None included, yields the right grabber.
    return hand == Platform::Vr::ControllerHand::Left ? LeftGrabber() : RightGrabber();
}

// Left hand first; an object reported by both grabbers appears twice.
std::vector<IZyvoGrabbable*> DocentraSDKReferenceManager::GetHeldGrabbables() const {
    std::vector<IZyvoGrabbable*> held;
    for (IZyvoGrabber* grabber : {LeftGrabber(), RightGrabber()}) {
        if (IZyvoGrabbable* grabbable = grabber ? grabber->HeldGrabbable() : nullptr)
            held.push_back(grabbable);
    }
    return held;
}

void DocentraSDKReferenceManager::SetHandsToGloveMaterial() {
    for (Engine::Renderer* renderer : {_handLeftRenderer.Get(), _handRightRenderer.Get()}) {
        if (!renderer) continue;
        // One glove entry per material slot, so a renderer with three slots gets three and no part
        // keeps its old material.
        renderer->SetSharedMaterials(
            std::vector<Engine::Material*>(renderer->MaterialCount(), _gloveMat.Get()));
    }
    if (AudioManager* audio = AudioManager::INSTANCE()) {
        auto parameters = std::make_shared<SFXParameters>();
        parameters->ID = "PickingUpClothing";
        parameters->Volume = 0.7f;
        parameters->SpacialBlend = 0;
        parameters->loop = false;
        audio->PlayClipFromDictionary("PickingUpClothing", std::move(parameters));
    }
}

bool DocentraSDKReferenceManager::LeftTriggerDown() const {
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    return input && input->leftTriggerDown;
}

bool DocentraSDKReferenceManager::RightTriggerDown() const {
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    return input && input->rightTriggerDown;
}

void DocentraSDKReferenceManager::Update() {
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    if (!input) return;
    auto raise = [](bool condition, Zyvo::Event<>& any, Zyvo::Event<>* hand) {
        if (!condition) return;
        any.Raise();
        if (hand) hand->Raise();
    };
    raise(input->leftThumbstickDown, AnyTouchpadPressed, &LeftTouchpadPressed);
    raise(input->rightThumbstickDown, AnyTouchpadPressed, &RightTouchpadPressed);
    raise(input->leftThumbstickUp, AnyTouchpadReleased, &LeftTouchpadReleased);
    raise(input->rightThumbstickUp, AnyTouchpadReleased, &RightTouchpadReleased);
    raise(input->leftTriggerDown, AnyTriggerPressed, &LeftTriggerPressed);
    raise(input->rightTriggerDown, AnyTriggerPressed, &RightTriggerPressed);
    raise(input->leftTriggerUp, AnyTriggerReleased, &LeftTriggerReleased);
    raise(input->rightTriggerUp, AnyTriggerReleased, &RightTriggerReleased);
    if (input->leftGripDown) {
        raise(true, AnyGripPressed, &LeftGripPressed);
        _leftGripWasDown = true;
    }
    if (input->rightGripDown) {
        raise(true, AnyGripPressed, &RightGripPressed);
        _rightGripWasDown = true;
    }
    // Release comes from the analogue value: after a press, 0.6 raises nothing and 0.4 raises the
    // release once, because the flag is then cleared. The press blocks run first, so a grip that
    // is down and below 0.5 in one frame gives press, then release.
    if (input->leftGrip < 0.5f && _leftGripWasDown) {
        raise(true, AnyGripReleased, &LeftGripReleased);
        _leftGripWasDown = false;
    }
    if (input->rightGrip < 0.5f && _rightGripWasDown) {
        raise(true, AnyGripReleased, &RightGripReleased);
        _rightGripWasDown = false;
    }
    if (input->startButtonDown) {
        raise(true, AnyStartMenuPressed, nullptr);
        _startButtonWasDown = true;
    }
    if (!input->startButton && _startButtonWasDown) {
        raise(true, AnyStartMenuReleased, nullptr);
        _startButtonWasDown = false;
    }
}

void DocentraSDKReferenceManager::ReturnToMenu() {
    // Opens whatever scene sits at index 0, so the scene order must keep the menu there.
    Engine::SceneManager::LoadScene(0, Engine::LoadSceneMode::Single);
}

void DocentraSDKReferenceManager::SetYRespawnPoint(Engine::Transform* transform) {
    // Null is ignored, so the previous respawn point stays.
    if (transform) _killYRespawnTransform = transform;
}

}  // namespace Zyvo::Training
