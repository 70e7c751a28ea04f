/*
 * Poses the avatar from the head transform on each update, passing pitch and roll through two
 * clamps that expect angles wrapped to [0, 360).
 */
#include "training/interactions/BodyTransformFollow.hpp"

#include "engine/Quaternion.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;

// The limits include the bone's 90 degree offset: 30 gives -60, 60 stops at 45 - 90 = -45, and 300
// stops at 315 - 90 = 225.
float BodyTransformFollow::BonePitch(float p) {
    if (p > 45 && p < 180) return -45;
    if (p > 180 && p < 315) return 225;
    return p - 90;
}

// A roll of 280, meaning -80, is held at 290, which Update then mirrors to 360 - 290 = 70.
float BodyTransformFollow::BoneRoll(float r) {
    if (r > 70 && r < 180) return 70;
    if (r > 180 && r < 290) return 290;
    return r;
}

void BodyTransformFollow::Update() {
    Engine::Transform* head = _headTransform.Get();
    Engine::Transform* body = _bodyModelBone.Get();
    if (!head) return;
    if (body) body->SetPosition(head->Position() + _headModelOffset);
    Vector3 local = head->LocalEulerAngles();
    if (Engine::Transform* bone = _headModelBone.Get()) {
        bone->SetLocalRotation(Quaternion::Euler(BonePitch(local.x), 360 - BoneRoll(local.z), 0));
    }
    if (body) body->SetRotation(Quaternion::Euler(0, head->EulerAngles().y, 0));
    if (Engine::SceneObject* shoes = _safetyShoes.Get(); shoes && shoes->ActiveInHierarchy()) {
        Vector3 at = shoes->GetTransform().Position();
        shoes->GetTransform().SetPosition({at.x, 0.05f, at.z});
    }
}

}  // namespace Zyvo::Interactions
