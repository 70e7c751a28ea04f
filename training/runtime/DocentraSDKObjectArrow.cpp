/*
 * Measures the arrow's pose against a centre transform once in Initialize, then places the arrow
 * from that measurement each frame; without a centre, Update does nothing and Toggle only switches
 * visibility.
 */
#include "training/runtime/DocentraSDKObjectArrow.hpp"

#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Training {

using Engine::Vector3;

void DocentraSDKObjectArrow::Initialize(DocentraSDKObject& owner) {
    Engine::Transform& own = GetTransform();
    Engine::Transform* centre =
        _useCurrentParentAsCenter && own.Parent() ? own.Parent() : &owner.GetTransform();
    _parentObjectTransform = centre;
    // Measured before Toggle(false) below re-parents the arrow, which could change its local pose.
    _distanceFromObjectCenter = Vector3::Distance(centre->Position(), own.Position());
    _localStartPos = own.LocalPosition();
    _localStartRotation = own.LocalRotation();
    Toggle(false);
    _initialized = true;
}

void DocentraSDKObjectArrow::Toggle(bool state) {
    GetSceneObject().SetActive(state);
    Engine::Transform* centre = _parentObjectTransform.Get();
    if (!centre) return;
    GetTransform().SetParent(state ? centre->Parent() : centre, true);
}

void DocentraSDKObjectArrow::Update() {
    Engine::Transform* centre = _parentObjectTransform.Get();
    if (!centre) return;
    Engine::Transform& own = GetTransform();
    if (_keepLocalTransformation) {
        own.SetPosition(centre->TransformPoint(_localStartPos));
        own.SetRotation(centre->Rotation() * _localStartRotation);
        return;
    }
    Vector3 hover = centre->Position() + Vector3::Up() * _distanceFromObjectCenter;
    // Closes part of the remaining gap: a 0.02 s frame covers 0.02 * 10 = 0.2 of it, and from 0.1
    // s on the clamp makes it jump all the way.
    float fraction = Engine::Mathf::Clamp(Engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    own.SetPosition(Vector3::Lerp(own.Position(), hover, fraction));
    own.LookAt(own.Position() + Vector3::Up());
}

}  // namespace Zyvo::Training
