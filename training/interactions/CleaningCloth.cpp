/*
 * Tracks the state of a cleaning cloth and carries each change to its material, value, identifier
 * and dispenser. Reports of cleaned areas push the state from Clean towards Used, with
 * SetClothState and ChangeState doing the switch. Drying leads back to Clean: a coroutine waits
 * while the cloth lies untouched, a grab cancels the wait and a release begins it again. The
 * cylindrical variant adds a sleeve mesh that takes the place of the flat one while the cloth is
 * bent.
 */
#include "training/interactions/CleaningCloth.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "platform/vr/Grabbable.hpp"
#include "training/interactions/ClothDispenser.hpp"
#include "training/interactions/ZyvoGrabber.hpp"

namespace Zyvo::Interactions {

using ClothState = CleaningCloth::ClothState;

void CleaningUtensil::Activate() {
    EnableHighlight(true);
    DocentraSDKObject::Activate();
}

void CleaningUtensil::Deactivate() {
    DocentraSDKObject::Deactivate();
    DisableHighlight(true);
}

ClothDispenser* CleaningCloth::Dispenser() const { return _dispenser.Get(); }
void CleaningCloth::SetDispenser(ClothDispenser* dispenser) { _dispenser = dispenser; }

std::string CleaningCloth::StateName(ClothState state) {
    switch (state) {
        case ClothState::LightlyUsed:
            return "LightlyUsed";
        case ClothState::Used:
            return "Used";
        case ClothState::Wet:
            return "Wet";
        case ClothState::Clean:
            break;
    }
    // Clean and a value outside the enum, such as the combination 3, both end here, matching how
    // SetClothState treats them.
    return "Clean";
}

void CleaningCloth::SetClothState(ClothState state) {
    switch (state) {
        case ClothState::LightlyUsed:
            _state = state;
            ChangeState("LIGHTLYUSED", "LightlyUsedCloth", _ligthlyUsedMat.Get());
            return;
        case ClothState::Used:
            _state = state;
            ChangeState("USED", "UsedCloth", _usedMat.Get());
            return;
        case ClothState::Wet:
            _state = state;
            ChangeState("WET", "WetCloth", _wetMat.Get());
            return;
        case ClothState::Clean:
            break;
    }
    _state = ClothState::Clean;
    // Cancels a wait still pending, as a clean cloth has nothing left to dry.
    StopDrying();
    ChangeState("CLEAN", "CleanCloth", _cleanMat.Get());
}

void CleaningCloth::ChangeState(const std::string& value, const std::string& identifier,
                                Engine::Material* material) {
    SetValue(value);
    if (ClothDispenser* dispenser = _dispenser.Get()) dispenser->SetValue(value);
    if (_meshRenderer) _meshRenderer->SetSharedMaterial(material);
    // Lookups by identifier, like the one in CylindricalCleanableArea, find the cloth under its
    // new state from here on.
    ChangeDocentraSDKID(identifier);
}

void CleaningCloth::OnAreaCleaned() {
    if (_state == ClothState::Clean) SetClothState(ClothState::LightlyUsed);
}

// A Clean cloth can go straight to Used here, without OnAreaCleaned first; a Wet or Used one stays
// as it is.
void CleaningCloth::OnAllAreasCleaned() {
    if (_state == ClothState::Clean || _state == ClothState::LightlyUsed) SetClothState(ClothState::Used);
}

void CleaningCloth::OnDisposeInTrash() {
    CleaningUtensil::OnDisposeInTrash();
    // Ends the subscription that ClothDispenser::SpawnClothInHand made under this same name; the
    // two strings must match.
    if (ClothDispenser* dispenser = _dispenser.Get()) OnObjectGrab.Remove(dispenser, "OnClothGrabbed");
    Destroy(&GetSceneObject());
}

void CleaningCloth::StopDrying() {
    if (_dryClothRoutine.IsRunning()) StopCoroutine(_dryClothRoutine);
    _dryClothRoutine = Engine::CoroutineHandle{};
}

void CleaningCloth::StartDrying() {
    StopDrying();
    _dryClothRoutine = StartCoroutine(DryCloth());
}

// Waits out DryingTime if no hand holds the cloth; otherwise hands over to DryClothGrabbed, which
// listens for a release instead. With the cloth in both hands and the left letting go, the left is
// skipped as `releasing` but the right still counts, so the wait does not begin until the right
// lets go too.
Engine::Coroutine CleaningCloth::DryCloth(Platform::Vr::Grabber* releasing) {
    Training::IZyvoGrabbable* grabbable = InteractableObject();
    bool held = grabbable && grabbable->IsHeld();
    if (auto* framework = dynamic_cast<Platform::Vr::Grabbable*>(grabbable)) {
        const auto& holders = framework->HeldByGrabbers();
        held = std::any_of(holders.begin(), holders.end(),
                           [&](const auto& hand) { return hand && hand.Get() != releasing; });
    }
    if (grabbable && held) {
        DryClothGrabbed(nullptr, *grabbable);
        co_return;
    }
    OnObjectGrab.Add(
        this, "DryClothGrabbed",
        [this](Training::IZyvoGrabber* g, Training::IZyvoGrabbable& object) { DryClothGrabbed(g, object); });
    co_await Engine::WaitForSeconds(DryingTime);
    OnObjectGrab.Remove(this, "DryClothGrabbed");
    // Cleared before SetClothState, whose Clean branch calls StopDrying: with the handle still
    // set, this coroutine would stop itself while running.
    _dryClothRoutine = Engine::CoroutineHandle{};
    SetClothState(ClothState::Clean);
}

void CleaningCloth::DryClothGrabbed(Training::IZyvoGrabber*, Training::IZyvoGrabbable&) {
    OnObjectGrab.Remove(this, "DryClothGrabbed");
    StopDrying();
    OnObjectRelease.Add(
        this, "DryClothReleased",
        [this](Training::IZyvoGrabber* g, Training::IZyvoGrabbable& object) { DryClothReleased(g, object); });
}

// A release begins a full wait again: a cloth picked up after 14 of the 15 seconds needs another
// 15 once let go.
void CleaningCloth::DryClothReleased(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable&) {
    OnObjectRelease.Remove(this, "DryClothReleased");
    _dryClothRoutine = StartCoroutine(DryCloth(ZyvoGrabber::From(grabber)));
}

void CleaningClothCylindrical::Start() { _cylindricalMeshRenderer = _inside; }

// Only picks the sleeve that later calls act on; it shows or hides nothing, so it has to come
// before SetBendCloth(true).
void CleaningClothCylindrical::SetCurrentCleaningSide(CleaningSide side) {
    _cylindricalMeshRenderer = side == CleaningSide::Outside ? _outside : _inside;
}

void CleaningClothCylindrical::SetBendCloth(bool bend) {
    if (_cylindricalMeshRenderer) _cylindricalMeshRenderer->GetSceneObject().SetActive(bend);
    if (_meshRenderer) _meshRenderer->GetSceneObject().SetActive(!bend);
    // The left grab point follows the shape, but moves only when both it and the pose to copy are
    // assigned.
    Engine::Transform* point = _leftGrabPointTransform.Get();
    Engine::Transform* to = bend ? _leftGrabPointBendTransform.Get() : _leftGrabPointStraightTransform.Get();
    if (point && to) point->SetPositionAndRotation(to->Position(), to->Rotation());
}

void CleaningClothCylindrical::SetCylindricalPaperScale(float scale) {
    if (_cylindricalMeshRenderer)
        _cylindricalMeshRenderer->GetTransform().SetLocalScale({scale, scale, scale});
}

void CleaningClothCylindrical::SetCylindricalPaperScaleByAxis(Engine::Vector3 scale) {
    if (_cylindricalMeshRenderer) _cylindricalMeshRenderer->GetTransform().SetLocalScale(scale);
}

void CleaningClothCylindrical::ChangeState(const std::string& value, const std::string& identifier,
                                           Engine::Material* material) {
    CleaningCloth::ChangeState(value, identifier, material);
    if (_cylindricalMeshRenderer) _cylindricalMeshRenderer->SetSharedMaterial(material);
}

}  // namespace Zyvo::Interactions
