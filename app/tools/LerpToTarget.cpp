/*
 * Each frame, covers a share of the way to the target's position, rotation or both, so steps
 * shrink with the gap.
 */
#include "app/tools/LerpToTarget.hpp"

#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Tools {

void LerpToTarget::Update() {
    Engine::Transform* target = _target.Get();
    if (!_isActive || !target) return;
    // With duration 2, a 0.02 s frame covers 1%; a duration of zero jumps there.
    const float share =
        _lerpDuration > 0 ? Engine::Mathf::Clamp01(Engine::Time::deltaTime() / _lerpDuration) : 1.0f;
    Engine::Transform& t = GetTransform();
    if (_lerpToPosition) t.SetPosition(Engine::Vector3::Lerp(t.Position(), target->Position(), share));
    if (_lerpToRotation) t.SetRotation(Engine::Quaternion::Lerp(t.Rotation(), target->Rotation(), share));
}

}  // namespace Zyvo::Tools
