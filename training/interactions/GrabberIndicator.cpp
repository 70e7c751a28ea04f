/*
 * Shows, turns, fades and animates a sprite according to the head's distance and the state of the
 * grabbable found above it. Start looks up that grabbable and sets the smallest scale; Update then
 * decides each frame whether to hide the sprite. If it stays visible, the touch transition runs
 * before the distance fade, because ChangeColorAndScale writes the whole colour and the fade must
 * have the last word on alpha.
 */
#include "training/interactions/GrabberIndicator.hpp"

#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

using Engine::Color;
using Engine::Vector3;
using Platform::Vr::Grabbable;
using Platform::Vr::GrabPhysics;

void GrabberIndicator::Start() {
    item = Training::ZyvoExtensionMethods::GetComponentInParentsRecursively<Grabbable>(*this, true);
    if (!item) {
        Engine::Transform* parent = GetTransform().Parent();
        Engine::Console::LogError("Couldn't find parent grabbable in " +
                                      (parent ? parent->Name() : std::string()) + " of GrabIndicator.",
                                  this);
    }
    if (Engine::SpriteRenderer* renderer = sprite.Get()) renderer->GetTransform().SetLocalScale(minScale);
}

void GrabberIndicator::Hide() {
    if (Engine::SpriteRenderer* renderer = sprite.Get()) renderer->SetEnabled(false);
    // Rewinds the transition, so a sprite that comes back with no hand near starts from the idle
    // look.
    t = 0;
}

void GrabberIndicator::Update() {
    Training::DocentraSDKReferenceManager* references = Training::DocentraSDKReferenceManager::INSTANCE();
    Engine::Transform* head = references ? references->HeadTransform() : nullptr;
    Engine::SpriteRenderer* renderer = sprite.Get();
    Grabbable* grabbable = item.Get();
    if (!head || !renderer) {
        Hide();
        return;
    }
    distance = Vector3::Distance(head->Position(), GetTransform().Position());
    if (distance > _maxDistance || !grabbable || grabbable->BeingHeld() || !grabbable->Enabled() ||
        grabbable->grabPhysics == GrabPhysics::None) {
        Hide();
        return;
    }
    renderer->SetEnabled(true);
    renderer->GetTransform().LookAt(head->Position(), Vector3::Up());
    if (grabbable->IsGrabbable()) ChangeColorAndScale();
    if (distance > _minDistance) {
        // Linear fade between the two distances: with 1.5 and 2, a head 1.75 away gives 1 - 0.25 /
        // 0.5 = 0.5.
        renderer->color.a = 1 - (distance - _minDistance) / (_maxDistance - _minDistance);
    } else if (renderer->color.a < 1) {
        renderer->color.a = 1;
    }
}

void GrabberIndicator::ChangeColorAndScale() {
    Engine::SpriteRenderer& renderer = *sprite;
    Engine::Transform& shape = renderer.GetTransform();
    bool inReach = item && item->GetClosestGrabber() != nullptr;
    // The blend shows the previous frame's position in the transition; then the position moves.
    auto blend = [&] {
        // With duration 0.25 and frames of 0.1 s, t runs 0, 0.1, 0.2, 0.3 and k runs 0, 0.4, 0.8,
        // 1; the frame that finds t at or past duration pins the end values.
        float k = Engine::Mathf::Clamp01(t / duration);
        renderer.color = Color::Lerp(_idleColor, _touchedColor, k);
        shape.SetLocalScale(Vector3::Lerp(minScale, maxScale, k));
    };
    if (!(renderer.color == _touchedColor) && inReach) {
        blend();
        if (t >= duration) {
            renderer.color = _touchedColor;
            t = duration;
            shape.SetLocalScale(maxScale);
        } else {
            t += Engine::Time::deltaTime();
        }
    } else if (!(renderer.color == _idleColor) && !inReach) {
        // Runs the same blend backwards from the current t, so a hand that leaves halfway reverses
        // the transition without a jump.
        blend();
        if (t <= 0) {
            renderer.color = _idleColor;
            shape.SetLocalScale(minScale);
            t = 0;
        } else {
            t -= Engine::Time::deltaTime();
        }
    }
}

}  // namespace Zyvo::Interactions
