/*
 * Once per frame, moves and turns its object towards the target in world space. Position and
 * rotation are handled independently, and without a target nothing changes.
 */
#include "training/interactions/ZyvoFollowTransform.hpp"

#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;

void ZyvoFollowTransform::Update() {
    Engine::Transform* target = FollowTarget.Get();
    if (!target) return;
    Engine::Transform& self = GetTransform();
    float dt = Engine::Time::deltaTime();
    if (_MatchPosition) {
        if (_LerpPosition) {
            Vector3 goal = target->Position();
            // Covers a share of the remaining distance: speed 2 at 0.02 seconds gives 4 percent
            // per frame. The clamp prevents overshooting on long frames.
            Vector3 position =
                Vector3::Lerp(self.Position(), goal, Engine::Mathf::Clamp01(dt * _LerpSpeedPosition));
            // Only the height is corrected, so the object drops at once but still rises smoothly.
            if (_SimulateGravity && position.y > goal.y) position.y = goal.y;
            self.SetPosition(position);
        } else {
            self.SetPosition(target->Position());
        }
    }
    if (_MatchRotation) {
        if (_LerpRotation) {
            // The normalised linear blend along the shorter arc.
            self.SetRotation(Quaternion::Lerp(self.Rotation(), target->Rotation(), dt * _LerpSpeedRotation));
        } else {
            self.SetRotation(target->Rotation());
        }
    }
}

}  // namespace Zyvo::Interactions
