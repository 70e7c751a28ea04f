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
    return collider && (_leftPointerCollider == collider || _rightPointerCollider == collider);
}

bool DocentraSDKReferenceManager::IsTriggerPlayerHand(const Engine::Collider* collider) const {
    return collider && (_leftPointerTrigger == collider || _rightPointerTrigger == collider);
}

RigHand DocentraSDKReferenceManager::GetHandByCollider(const Engine::Collider* collider) const {
    if (!collider) return RigHand::None;
    if (_leftPointerCollider == collider || (collider->IsTrigger() && _leftPointerTrigger == collider)) {
        return RigHand::Left;
    }
    if (_rightPointerCollider == collider || (collider->IsTrigger() && _rightPointerTrigger == collider)) {
        return RigHand::Right;
    }
    return RigHand::None;
}

IZyvoGrabber* DocentraSDKReferenceManager::GetGrabber(RigHand hand) const {
    return hand == RigHand::Left ? LeftGrabber() : RightGrabber();
}

std::vector<IZyvoGrabbable*> DocentraSDKReferenceManager::GetHeldGrabbables() const {
    std::vector<IZyvoGrabbable*> held;
    for (IZyvoGrabber* grabber : {LeftGrabber(), RightGrabber()}) {
        if (IZyvoGrabbable* grabbable = grabber ? grabber->HeldGrabbable() : nullptr) held.push_back(grabbable);
    }
    return held;
}

void DocentraSDKReferenceManager::SetHandsToGloveMaterial() {
    for (Engine::Renderer* renderer : {_handLeftRenderer.Get(), _handRightRenderer.Get()}) {
        if (!renderer) continue;
        renderer->SetSharedMaterials(std::vector<Engine::Material*>(renderer->MaterialCount(), _gloveMat.Get()));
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

void DocentraSDKReferenceManager::ReturnToMenu() { Engine::SceneManager::LoadScene(0, Engine::LoadSceneMode::Single); }

void DocentraSDKReferenceManager::SetYRespawnPoint(Engine::Transform* transform) {
    if (transform) _killYRespawnTransform = transform;
}

}  // namespace Zyvo::Training
