/*
 * Joins a part to a hinge on trigger entry and adds up its turning until a total is reached. There
 * are two counting routes: FixedUpdate adds changes in the part's own Euler angles, while the
 * limiter's LateUpdate derives steps from the hand and writes its own sum through
 * SetCurrentRotation. Both end in OnTotalRotationAchieved, which frees the part and raises the
 * event on which the limiter removes itself. The limiter subscribes in Start, so it must have
 * started before the part enters the trigger.
 */
#include "training/interactions/rotating/TurnableJointSnapZone.hpp"

#include <cmath>
#include <vector>

#include "engine/Time.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;

Platform::Vr::Grabbable* TurnableJointSnapObject::Grabbable() {
    if (!_grabbable) _grabbable = GetComponent<Platform::Vr::Grabbable>();
    return _grabbable.Get();
}

void TurnableJointSnapZone::Start() {
    _joint = GetComponent<Engine::HingeJoint>();
    Engine::HingeJoint* joint = _joint.Get();
    if (!joint) return;
    // The connected anchor is set by hand in OnTriggerEnter, so the joint must not work out its
    // own.
    joint->autoConfigureConnectedAnchor = false;
    if (_jointTransform) joint->anchor = _jointTransform->LocalPosition();
    joint->useLimits = _useLimits;
    joint->limits = Engine::JointLimits{};
    joint->limits.min = _minLimit;
    joint->limits.max = _maxLimit;
    joint->limits.bounceMinVelocity = 0.2f;
    joint->limits.bounciness = 0;
}

void TurnableJointSnapZone::OnTriggerEnter(Engine::Collider& other) {
    auto* part = Training::ZyvoExtensionMethods::GetColliderComponent<TurnableJointSnapObject>(other);
    // Nothing here clears _isAttached again, so the part is accepted once and later trigger
    // entries are ignored.
    if (!part || _isAttached || part != _objectToSnap.Get()) return;
    _isAttached = true;
    if (_jointTransform) {
        part->GetTransform().SetRotation(_jointTransform->Rotation());
        _jointStartPosition = _jointTransform->LocalPosition();
    }
    if (Engine::HingeJoint* joint = _joint.Get()) {
        joint->connectedBody = part->GetComponent<Engine::Rigidbody>();
        if (Engine::Transform* point = part->GetJointTransform())
            joint->connectedAnchor = point->LocalPosition();
    }
    // Raised last, when the joint is already connected; the limiter's handler then replaces the
    // rotation given above.
    _OnSnapObjectAttached.Raise(*this);
}

void TurnableJointSnapZone::FixedUpdate() {
    TurnableJointSnapObject* part = _objectToSnap.Get();
    if (!_isAttached || !part || _currentRotation >= _totalRotation) return;
    Platform::Vr::Grabbable* grabbable = part->Grabbable();
    if (!grabbable || !grabbable->BeingHeld()) return;
    Vector3 euler = part->GetTransform().LocalEulerAngles();
    float measure = std::fabs(euler.x + euler.y + euler.z);
    float delta = _clockwise ? measure - _previousRotation : _previousRotation - measure;
    // Stored even when the step is dropped: turning clockwise from 359 to 2 gives -357, which is
    // not counted, and the next step is compared with 2, so just one step is lost.
    _previousRotation = measure;
    // Backward turns, and jumps from the Euler angles wrapping past 360, are not counted.
    if (delta <= 0 || delta >= 30) return;
    _currentRotation += delta;
    // The last step may overshoot: 355 + 12 of 360 is 1.02, reported as 1.
    _OnValueChanged.Raise(Engine::Mathf::Clamp01(_currentRotation / _totalRotation));
    if (_hasScrew && _jointTransform) {
        float fraction = _currentRotation / _totalRotation;
        // The joint anchor is in the zone's space, so the axis is brought there too. With
        // _screwDelta 0.1, 180 of 360 degrees moves the anchor 0.05 from where it was on
        // attachment.
        Vector3 up = GetTransform().InverseTransformDirection(_jointTransform->Up());
        Vector3 anchor = _jointStartPosition + _screwDelta * fraction * up;
        if (Engine::HingeJoint* joint = _joint.Get()) joint->anchor = anchor;
        if (Engine::SceneObject* screw = _screwObject.Get()) {
            screw->GetTransform().SetLocalPosition(anchor);
            screw->GetTransform().Rotate(-_jointTransform->Up(), _clockwise ? -delta : delta,
                                         Engine::Space::World);
        }
    }
    if (_currentRotation >= _totalRotation) OnTotalRotationAchieved();
}

// Replaces the count and raises no _OnValueChanged. Every call at or above the total runs the end
// step, so a caller has to stop there, as the limiter does by destroying itself.
void TurnableJointSnapZone::SetCurrentRotation(float value) {
    _currentRotation = value;
    if (_currentRotation >= _totalRotation) OnTotalRotationAchieved();
}

void TurnableJointSnapZone::OnTotalRotationAchieved() {
    if (Engine::HingeJoint* joint = _joint.Get()) joint->connectedBody = nullptr;
    if (_hasScrew && _destroyScrew) StartCoroutine(FadeOutScrew());
    _OnTotalRotationAchieved.Raise(*this);
}

Engine::Coroutine TurnableJointSnapZone::FadeOutScrew() {
    co_await Engine::WaitForSeconds(0.5);
    Engine::SceneObject* screw = _screwObject.Get();
    if (!screw) co_return;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    if (auto* own = screw->GetComponent<Engine::Renderer>()) renderers.emplace_back(own);
    for (Engine::Renderer* renderer : screw->GetComponentsInChildren<Engine::Renderer>())
        renderers.emplace_back(renderer);
    constexpr float fadeTime = 2;
    for (float t = 0;; t += Engine::Time::deltaTime()) {
        if (t > fadeTime) {
            if (_screwObject) Destroy(_screwObject.Get());
            co_return;
        }
        for (const auto& renderer : renderers) {
            if (!renderer) continue;
            for (Engine::Material* material : renderer->GetMaterials()) {
                Engine::Color color = material->GetMainColor();
                // Set from the elapsed time, not reduced step by step, so 1 s gives 0.5 at any
                // frame rate and a renderer listed twice does no harm.
                color.a = 1 - t / fadeTime;
                material->SetMainColor(color);
            }
        }
        co_await Engine::NextFrame{};
    }
}

void TurnableJointLimitRotationDirection::Start() {
    if (!_snapZone) _snapZone = GetComponent<TurnableJointSnapZone>();
    TurnableJointSnapZone* zone = _snapZone.Get();
    if (!zone) return;
    zone->_OnSnapObjectAttached.Add(this, "SnapObjectAttached",
                                    [this](TurnableJointSnapZone& z) { SnapObjectAttached(z); });
    zone->_OnTotalRotationAchieved.Add(this, "TotalRotationAchieved",
                                       [this](TurnableJointSnapZone& z) { TotalRotationAchieved(z); });
}

void TurnableJointLimitRotationDirection::OnDestroy() {
    if (TurnableJointSnapZone* zone = _snapZone.Get()) {
        // The handlers hold a bare this, so they must be gone before the limiter is.
        zone->_OnSnapObjectAttached.RemoveAll(this);
        zone->_OnTotalRotationAchieved.RemoveAll(this);
    }
}

void TurnableJointLimitRotationDirection::SnapObjectAttached(TurnableJointSnapZone& zone) {
    TurnableJointSnapObject* part = zone.SnapObject();
    if (!part) return;
    Platform::Vr::Grabbable* grabbable = part->Grabbable();
    Platform::Vr::Grabber* hand = grabbable ? grabbable->GetPrimaryGrabber() : nullptr;
    // The hand is recorded just once, on attachment; without one, LateUpdate holds the part in
    // place but does not turn it.
    _grabbingObjectTransform = hand ? &hand->GetTransform() : nullptr;
    if (hand) _previousPosition = hand->GetTransform().Position();
    _previousRotation = Quaternion::Euler(90, 0, 0);
    part->GetTransform().SetRotation(_previousRotation);
    if (auto* body = part->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
}

void TurnableJointLimitRotationDirection::LateUpdate() {
    TurnableJointSnapZone* zone = _snapZone.Get();
    TurnableJointSnapObject* part = zone ? zone->SnapObject() : nullptr;
    if (!zone || !part || !zone->IsAttached()) return;
    Engine::Transform& partTransform = part->GetTransform();
    Platform::Vr::Grabbable* grabbable = part->Grabbable();
    Engine::Transform* hand = _grabbingObjectTransform.Get();
    if (grabbable && grabbable->BeingHeld() && hand) {
        const Vector3 centre = GetTransform().Position();
        auto flat = [](Vector3 v) { return Vector3(0, v.y, v.z).Normalized(); };
        Vector3 h = flat(hand->Position() - centre);
        Vector3 p = flat(_previousPosition - centre);
        // The angle runs from the hand's present direction back to its previous one, in the y-z
        // plane. A hand turned by -10 about x gives 10 and is counted; one turned by +10 gives 350
        // and is refused.
        float e = Quaternion::FromToRotation(h, p).EulerAngles().x;
        partTransform.SetRotation(_previousRotation);
        if (e > 0 && e <= 180) {
            _currentRotationValue += e;
            zone->SetCurrentRotation(_currentRotationValue);
            Engine::Transform* pivot = part->GetJointTransform();
            partTransform.RotateAround(pivot ? pivot->Position() : partTransform.Position(), Vector3::Right(),
                                       -e);
            _previousRotation = partTransform.Rotation();
            // Moved on accepted steps only, so a hand that goes back 15 degrees and then forward
            // 20 adds just 5.
            _previousPosition = hand->Position();
        }
    }
    // RotateAround may have shifted the part about its pivot; the position is pinned whether it is
    // held or not.
    partTransform.SetPosition(zone->GetTransform().Position());
}

void TurnableJointLimitRotationDirection::TotalRotationAchieved(TurnableJointSnapZone& zone) {
    if (TurnableJointSnapObject* part = zone.SnapObject()) {
        if (auto* body = part->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(false);
    }
    // Without this, LateUpdate would keep pinning the part that has just been given back to
    // physics.
    Destroy(this);
}

}  // namespace Zyvo::Interactions
