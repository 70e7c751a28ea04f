#pragma once

#include <map>
#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/physics/Collider.hpp"
#include "training/interactions/CleaningCloth.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// A surface of trigger sub-areas, each cleaned by moving an accepted utensil's cleaner collider in it until a
// distance measure reaches a threshold; sets "CLEANED" when the last one is switched off.
class CleanableArea : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(CleanableArea, Training::DocentraSDKObject)
public:
    CleanableArea() = default;

    Zyvo::Event<> OnAllAreasCleaned;
    Zyvo::Event<TriggerCollisionEventPasser&> OnAreaCleaned;

    std::vector<Engine::Ref<CleaningUtensil>> _targetUtensils;
    std::vector<Engine::Ref<TriggerCollisionEventPasser>> _areas;
    float _distanceToClean = 0.3f;
    float _minCleanDistance = 0.005f;
    Engine::Ref<Engine::AudioClip> _cleanSound;
    bool _requiresDirection = false;
    Engine::Vector3 _requiredLocalDirection;
    float _maxDirectionAngleDifference = 45;

    TriggerCollisionEventPasser* CurrentArea() const { return _currentArea.Get(); }
    // The measure of a sub-area not cleaned yet; none once it is cleaned.
    std::optional<float> MeasureOf(const TriggerCollisionEventPasser& area) const;

    void ResetArea();
    virtual void AreaTriggerEnter(Engine::Collider& collider, TriggerCollisionEventPasser& relay);
    virtual void AreaTriggerExit(Engine::Collider& collider, TriggerCollisionEventPasser& relay);

    void Activate() override;
    void Deactivate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The utensil of the collider when it may clean this area with that collider.
    CleaningUtensil* AcceptedUtensil(const Engine::Collider& collider) const;

private:
    void Subscribe(TriggerCollisionEventPasser& area);
    void Unsubscribe(TriggerCollisionEventPasser& area);
    void PlayCleanSound(const CleaningUtensil& utensil);

    // The wipe in progress; a copy starts with none.
    NotCopied<Engine::Vector3> _previousPosition;
    NotCopied<Engine::Ref<TriggerCollisionEventPasser>> _currentArea;
    NotCopied<Engine::Ref<CleaningUtensil>> _currentUtensil;
    NotCopied<Engine::Vector3> _contactPoint;
    NotCopied<std::map<const TriggerCollisionEventPasser*, float>> _distancePerAreaDic;
};

// A cleanable area that takes any cloth in an accepted state.
class ClothCleanableArea : public CleanableArea {
    ZYVO_COMPONENT(ClothCleanableArea, CleanableArea)
public:
    ClothCleanableArea() = default;

    // A mask of ClothState flags.
    std::uint32_t _targetState = static_cast<std::uint32_t>(CleaningCloth::ClothState::Clean);
    Zyvo::Event<Engine::Collider&, TriggerCollisionEventPasser&> OnAreaTriggerExit;

    virtual void ChangeTargetState(std::uint32_t state) { _targetState = state; }

    void AreaTriggerEnter(Engine::Collider& collider, TriggerCollisionEventPasser& relay) override;
    void AreaTriggerExit(Engine::Collider& collider, TriggerCollisionEventPasser& relay) override;

private:
    CleaningCloth* AcceptedCloth(const Engine::Collider& collider) const;
};

}  // namespace Zyvo::Interactions
