/*
 * Measures how much a utensil has wiped in each trigger area and reports when an area, and then
 * the last one, is clean. ResetArea gives each non-null area a zero entry in a table and hooks up
 * its trigger events. The enter and exit handlers choose one current area, and Update adds to that
 * area's entry. A finished area leaves the table, so a table emptied this way means that all are
 * clean. The cloth variant checks the cloth's state before passing events to the same handlers.
 */
#include "training/interactions/CleanableArea.hpp"

#include <algorithm>
#include <memory>

#include "engine/SceneObject.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/SFXParameters.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

// Empty for an area that is already cleaned or was not registered, as opposed to 0 for one not yet
// wiped.
std::optional<float> CleanableArea::MeasureOf(const TriggerCollisionEventPasser& area) const {
    auto found = _distancePerAreaDic.find(&area);
    if (found == _distancePerAreaDic.end()) return std::nullopt;
    return found->second;
}

void CleanableArea::Subscribe(TriggerCollisionEventPasser& area) {
    area.OnTriggerEnterEvent.Add(
        this, "AreaTriggerEnter",
        [this](Engine::Collider& c, TriggerCollisionEventPasser& r) { AreaTriggerEnter(c, r); });
    area.OnTriggerExitEvent.Add(
        this, "AreaTriggerExit",
        [this](Engine::Collider& c, TriggerCollisionEventPasser& r) { AreaTriggerExit(c, r); });
}

void CleanableArea::Unsubscribe(TriggerCollisionEventPasser& area) {
    area.OnTriggerEnterEvent.Remove(this, "AreaTriggerEnter");
    area.OnTriggerExitEvent.Remove(this, "AreaTriggerExit");
}

void CleanableArea::Start() { ResetArea(); }

void CleanableArea::OnDestroy() {
    for (const auto& area : _areas) {
        if (area) {
            // The handlers capture this object, so an area that outlives it must not keep them.
            area->OnTriggerEnterEvent.RemoveAll(this);
            area->OnTriggerExitEvent.RemoveAll(this);
        }
    }
    DocentraSDKObject::OnDestroy();
}

void CleanableArea::ResetArea() {
    _distancePerAreaDic.clear();
    for (const auto& area : _areas) {
        if (!area) continue;
        // Removing first keeps a repeated reset from registering the handlers twice on an area not
        // yet cleaned.
        Unsubscribe(*area);
        Subscribe(*area);
        _distancePerAreaDic[area.Get()] = 0;
    }
    SetValue("");
}

void CleanableArea::Activate() {
    for (const auto& area : _areas) {
        if (area) area->GetSceneObject().SetActive(true);
    }
    ToggleArrow(true);
    DocentraSDKObject::Activate();
}

void CleanableArea::Deactivate() {
    DocentraSDKObject::Deactivate();
    for (const auto& area : _areas) {
        if (area) area->GetSceneObject().SetActive(false);
    }
    ToggleArrow(false);
}

CleaningUtensil* CleanableArea::AcceptedUtensil(const Engine::Collider& collider) const {
    if (!Active()) return nullptr;
    auto* utensil = Training::ZyvoExtensionMethods::GetColliderComponent<CleaningUtensil>(collider);
    // A utensil counts only through its own cleaner collider; contact by another of its colliders
    // is ignored.
    if (!utensil || utensil->CleanerCollider() != &collider) return nullptr;
    bool listed = std::any_of(_targetUtensils.begin(), _targetUtensils.end(),
                              [&](const auto& entry) { return entry.Get() == utensil; });
    return listed ? utensil : nullptr;
}

void CleanableArea::AreaTriggerEnter(Engine::Collider& collider, TriggerCollisionEventPasser& relay) {
    CleaningUtensil* utensil = AcceptedUtensil(collider);
    if (!utensil) return;
    const Vector3 cleaner = collider.GetTransform().Position();
    if (TriggerCollisionEventPasser* current = _currentArea.Get()) {
        // The nearer area wins where areas overlap: a new one at 0.2 replaces one at 0.3, while a
        // tie keeps the current area.
        if (!(Vector3::Distance(cleaner, relay.GetTransform().Position()) <
              Vector3::Distance(cleaner, current->GetTransform().Position()))) {
            return;
        }
    }
    _currentArea = &relay;
    _currentUtensil = utensil;
    _previousPosition = cleaner;
    _contactPoint = cleaner;
}

void CleanableArea::AreaTriggerExit(Engine::Collider& collider, TriggerCollisionEventPasser& relay) {
    if (!AcceptedUtensil(collider) || _currentArea.Get() != &relay) return;
    _currentArea = nullptr;
}

void CleanableArea::Update() {
    DocentraSDKObject::Update();
    TriggerCollisionEventPasser* area = _currentArea.Get();
    CleaningUtensil* utensil = _currentUtensil.Get();
    if (!Active() || !area || !utensil || !utensil->CleanerCollider()) return;
    auto measure = _distancePerAreaDic.find(area);
    if (measure == _distancePerAreaDic.end()) return;
    const Vector3 p = utensil->CleanerCollider()->GetTransform().Position();
    bool counts = true;
    if (_requiresDirection) {
        Vector3 stroke = (p - _previousPosition).Normalized();
        Vector3 required = GetTransform().TransformDirection(_requiredLocalDirection);
        // A cleaner that has not moved gives a zero stroke, which has no direction to compare and
        // does not count.
        counts = stroke != Vector3::Zero() && Vector3::Angle(stroke, required) < _maxDirectionAngleDifference;
    }
    if (counts) {
        float m = Vector3::Distance(p, _contactPoint);
        // _contactPoint stays where the cleaner entered, so each counted frame adds the full
        // distance from there: with a minimum of 0.05, frames at 0.1 and 0.2 add 0.3 together, and
        // one at 0.03 adds nothing.
        if (m > _minCleanDistance) measure->second += m;
    }
    _previousPosition = p;
    if (measure->second >= _distanceToClean) {
        utensil->OnAreaCleaned();
        area->GetSceneObject().SetActive(false);
        Unsubscribe(*area);
        OnAreaCleaned.Raise(*area);
        // This invalidates `measure`, so nothing below may read it.
        _distancePerAreaDic.erase(area);
        _currentArea = nullptr;
        if (_distancePerAreaDic.empty()) {
            SetValue("CLEANED");
            OnAllAreasCleaned.Raise();
            utensil->OnAllAreasCleaned();
        }
    }
    PlayCleanSound(*utensil);
}

void CleanableArea::PlayCleanSound(const CleaningUtensil& utensil) {
    Training::AudioManager* audio = Training::AudioManager::INSTANCE();
    // Update calls this on each frame of contact, and the id check lets a running sound finish
    // first.
    if (!_cleanSound || !audio || audio->IsPlaying("clean")) return;
    const Engine::Collider* cleaner = utensil.CleanerCollider();
    if (!cleaner) return;
    float c = Vector3::Distance(cleaner->GetTransform().Position(), _contactPoint);
    float pitch;
    // At 0.01 from the contact point the sound plays at half pitch and at 0.05 at full pitch; at
    // 0.005 or less it stays silent.
    if (c > 0.005f && c < 0.02f)
        pitch = 0.5f;
    else if (c > 0.02f)
        pitch = 1;
    else
        return;
    auto parameters = std::make_shared<Training::SFXParameters>();
    parameters->ID = "clean";
    parameters->Pitch = pitch;
    parameters->loop = false;
    parameters->SpacialBlend = 1;
    parameters->Position = utensil.GetTransform().Position();
    audio->PlaySFX(_cleanSound.Get(), parameters, 0.5f);
}

CleaningCloth* ClothCleanableArea::AcceptedCloth(const Engine::Collider& collider) const {
    auto* cloth = Training::ZyvoExtensionMethods::GetColliderComponent<CleaningCloth>(collider);
    if (!cloth) return nullptr;
    auto state = static_cast<std::uint32_t>(cloth->CurrentClothState());
    // Every bit set in the state must also be in _targetState: with a target of binary 011, state
    // 001 passes, while 101 leaves 100 over and is refused. A state of 0 passes.
    return (state & ~_targetState) == 0 ? cloth : nullptr;
}

void ClothCleanableArea::AreaTriggerEnter(Engine::Collider& collider, TriggerCollisionEventPasser& relay) {
    CleaningCloth* cloth = AcceptedCloth(collider);
    if (!cloth) return;
    // The base handler accepts listed utensils only, so the cloth is added before that call; the
    // test keeps a second entry from listing it twice.
    if (std::none_of(_targetUtensils.begin(), _targetUtensils.end(),
                     [&](const auto& e) { return e.Get() == cloth; })) {
        _targetUtensils.emplace_back(cloth);
    }
    CleanableArea::AreaTriggerEnter(collider, relay);
}

void ClothCleanableArea::AreaTriggerExit(Engine::Collider& collider, TriggerCollisionEventPasser& relay) {
    if (!AcceptedCloth(collider)) return;
    CleanableArea::AreaTriggerExit(collider, relay);
    // Raised for an accepted cloth even when the relay it left was not the current area.
    OnAreaTriggerExit.Raise(collider, relay);
}

}  // namespace Zyvo::Interactions
