/*
 * Lets a cloth be turned around a cylinder until a wide enough span has been wiped. Each update
 * offers the nearest matching cloth to the joint; snapping bends it into a sleeve, its rotation is
 * added up, and passing the needed span reports the area cleaned, releases the cloth and switches
 * the area off. A group listens to its areas and, once complete, tells the last area's closest
 * cloth that all are cleaned.
 */
#include "training/interactions/CylindricalCleanableArea.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

void CylindricalCleanableArea::Start() {
    ZyvoTurnableJoint* joint = _turnableJoint.Get();
    if (!joint) return;
    joint->OnSnappingStarted.Add(this, "PositionTarget",
                                 [this](ZyvoTurnableJointTarget* t) { PositionTarget(t); });
    joint->OnTargetSnappedOut.Add(this, "RestoreTarget",
                                  [this](ZyvoTurnableJointTarget* t) { RestoreTarget(t); });
    joint->OnJointRotated.Add(this, "ToolRotated", [this](float angle) { ToolRotated(angle); });
    // Kept as the fixed base for PositionTarget, which negates it for the left hand; negating the
    // joint's current axis instead would flip it at each left-hand snap.
    _startLocalrotationAxis = joint->_localRotationAxis;
}

void CylindricalCleanableArea::OnDestroy() {
    if (ZyvoTurnableJoint* joint = _turnableJoint.Get()) {
        // The handlers hold a raw `this`, so they must be gone before the area is.
        joint->OnSnappingStarted.RemoveAll(this);
        joint->OnTargetSnappedOut.RemoveAll(this);
        joint->OnJointRotated.RemoveAll(this);
    }
    DocentraSDKObject::OnDestroy();
}

void CylindricalCleanableArea::Update() {
    DocentraSDKObject::Update();
    SetTurnableJointTarget();
}

void CylindricalCleanableArea::SetTurnableJointTarget() {
    if (!IsDocentraIDPresent(_targetClothDocentraID)) return;
    auto objects = GetDocentraSDKObjects(_targetClothDocentraID);
    if (!objects) return;
    std::erase_if(*objects, [](const auto& entry) { return !entry; });
    const Vector3 here = GetTransform().Position();
    CleaningClothCylindrical* closest = nullptr;
    float best = 0;
    for (const auto& entry : *objects) {
        auto* cloth = entry->GetSceneObject().GetComponent<CleaningClothCylindrical>();
        if (!cloth) continue;
        float distance = Vector3::Distance(cloth->GetTransform().Position(), here);
        // The first cloth is taken whatever its distance, as best starts at 0; on a tie the
        // earlier one stays.
        if (!closest || distance < best) {
            closest = cloth;
            best = distance;
        }
    }
    _closestCloth = closest;
    ZyvoTurnableJoint* joint = _turnableJoint.Get();
    if (closest && joint && closest->Target() != joint->Target()) joint->SetTarget(closest->Target());
}

void CylindricalCleanableArea::PositionTarget(ZyvoTurnableJointTarget* target) {
    ZyvoTurnableJoint* joint = _turnableJoint.Get();
    if (!joint || !target) return;
    ZyvoGrabbable* tool = target->Grabbable();
    Platform::Vr::Grabber* hand = tool ? tool->GetPrimaryGrabber() : nullptr;
    // Both hands turn the cylinder the same way round.
    const bool left = hand && hand->handSide == Platform::Vr::ControllerHand::Left;
    joint->_localRotationAxis = left ? -_startLocalrotationAxis : _startLocalrotationAxis;
    Engine::Transform& point = target->GetTransform();
    Vector3 local = point.LocalPosition();
    point.SetLocalPosition({local.x, _clothCenteOffset, local.z});
    CleaningClothCylindrical* cloth = _closestCloth.Get();
    if (!cloth) return;
    // The order matters: the side picks the sleeve, which bending then shows and which the
    // material and scale calls below act on.
    cloth->SetCurrentCleaningSide(_areaCleaningSide);
    cloth->SetBendCloth(true);
    if (Engine::MeshRenderer* sleeve = cloth->CylindricalMeshRenderer()) {
        if (_switchMaterial) {
            // Saved for RestoreTarget, which puts it back under the same _switchMaterial flag.
            _oldMaterial = sleeve->SharedMaterial();
            sleeve->SetSharedMaterial(_otherMaterial.Get());
        }
    }
    if (_scaleByAxis)
        cloth->SetCylindricalPaperScaleByAxis(_paperScaleByAxis);
    else
        cloth->SetCylindricalPaperScale(_paperScale);
}

void CylindricalCleanableArea::RestoreTarget(ZyvoTurnableJointTarget* target) {
    if (target) {
        Vector3 local = target->GetTransform().LocalPosition();
        // y goes back to 0, not to a saved value, so the target's resting place has to have a
        // local y of 0.
        target->GetTransform().SetLocalPosition({local.x, 0, local.z});
    }
    CleaningClothCylindrical* cloth = _closestCloth.Get();
    if (!cloth) return;
    cloth->SetBendCloth(false);
    if (_switchMaterial) {
        if (Engine::MeshRenderer* sleeve = cloth->CylindricalMeshRenderer())
            sleeve->SetSharedMaterial(_oldMaterial.Get());
    }
}

void CylindricalCleanableArea::ToolRotated(float angle) {
    // Measures the span covered, not the distance turned, so rocking over the same stretch gains
    // nothing. With all three values at 0 and 180 needed, turns of +100, -150 and -40 put the
    // rotation at 100, -50 and -90: the span is 100, 150 and then 190, which exceeds 180.
    _currentRotation += angle;
    _rotationMinBounds = std::min<float>(_rotationMinBounds, _currentRotation);
    _rotationMaxBounds = std::max<float>(_rotationMaxBounds, _currentRotation);
    // Reported once: later turns of the same span must not count as further cleanings.
    if (_cleaned || _rotationMaxBounds - _rotationMinBounds <= _totalRotationNeeded) return;
    // Set before the event and the snap-out, so a rotation raised during them returns early above.
    _cleaned = true;
    AreaCleaned.Raise(*this);
    SetValue("CLEANED");
    ZyvoTurnableJoint* joint = _turnableJoint.Get();
    if (joint) joint->TrySnapTargetOut();
    _currentRotation = 0;
    Deactivate();
    if (joint) joint->SetTarget(nullptr);
}

void CylindricalCleanableArea::Activate() {
    DocentraSDKObject::Activate();
    GetSceneObject().SetActive(true);
    if (Training::DocentraSDKObjectArrow* arrow = Arrow()) arrow->Toggle(true);
}

void CylindricalCleanableArea::Deactivate() {
    DocentraSDKObject::Deactivate();
    GetSceneObject().SetActive(false);
    if (Training::DocentraSDKObjectArrow* arrow = Arrow()) arrow->GetSceneObject().SetActive(false);
}

void CylindricalCleanableAreaGroup::Awake() {
    DocentraSDKObject::Awake();
    for (const auto& area : _areas) {
        if (!area) continue;
        area->AreaCleaned.Add(this, "OnAreaCleaned",
                              [this](CylindricalCleanableArea& a) { OnAreaCleaned(a); });
    }
}

void CylindricalCleanableAreaGroup::OnDestroy() {
    for (const auto& area : _areas) {
        if (area) area->AreaCleaned.RemoveAll(this);
    }
    DocentraSDKObject::OnDestroy();
}

void CylindricalCleanableAreaGroup::OnAreaCleaned(CylindricalCleanableArea& area) {
    // Counted per area, so one area cannot complete the group alone.
    if (std::find(_cleanedAreas.begin(), _cleanedAreas.end(), &area) != _cleanedAreas.end()) return;
    // In a group of three, reports from A, A, B and C give sizes 1, 1, 2 and 3, and only the last
    // completes it.
    _cleanedAreas.push_back(&area);
    if (_cleanedAreas.size() < _areas.size()) return;
    SetValue("CLEANED");
    // The group tells the cloth nothing before this point, so one that is still Clean goes
    // straight to Used.
    if (CleaningClothCylindrical* cloth = area.ClosestCloth()) cloth->OnAllAreasCleaned();
}

void CylindricalCleanableAreaGroup::Activate() {
    DocentraSDKObject::Activate();
    for (const auto& area : _areas) {
        // Also brings back areas that switched their scene objects off when they were cleaned.
        if (area) area->Activate();
    }
}

}  // namespace Zyvo::Interactions
