#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics/Collision.hpp"
#include "training/interactions/CustomInputModule.hpp"

namespace Zyvo::Interactions {

// One touch of a screen by a finger: when it began, its collision, and the touched texture coordinate with
// its smoothed movement.
struct TapTouchCollisionEvent {
    TapTouchCollisionEvent(const Engine::Collision& collision, Engine::Vector2 textureCoordinate);

    float _TimeOfCollision = 0;
    Engine::Collision _Collision;
    Engine::Vector2 _TexCoordCollision;
    Engine::Vector2 _TexCoordDelta;
};

// On a screen whose collider carries texture coordinates: a finger that touches it clicks the screen's
// interface at the touched point, through the custom input module.
class UITouchEventsSimulator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UITouchEventsSimulator, Engine::SceneBehaviour)
public:
    UITouchEventsSimulator() = default;

    // Found on starting, and the touches in progress; a copy starts with neither.
    NotCopied<Engine::Ref<CustomInputModule>> _customInputModule;
    // Tracked touches by the touching object. Nothing creates entries yet; an entry follows its finger.
    NotCopied<std::vector<std::pair<Engine::Ref<Engine::SceneObject>, TapTouchCollisionEvent>>>
        _tapTouchCollisionEventDictionary;
    NotCopied<Engine::Vector2> _swipeDelta;
    float _tapTime = 0.3f;
    float _scrollSlowDownSpeed = 1;

    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    // The texture coordinate under the collision's first contact, by a short ray onto the screen's collider.
    static std::optional<Engine::Vector2> TouchedCoordinate(const Engine::Collision& collision);
    TapTouchCollisionEvent* Tracked(const Engine::Collision& collision);
};

// Puts the finger colliders on the index-finger bones of the two hand models once they exist (found by
// name), retrying each frame, and removes itself when both are placed.
class AddIndexFingerCollision : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(AddIndexFingerCollision, Engine::SceneBehaviour)
public:
    AddIndexFingerCollision() = default;
    AddIndexFingerCollision(const AddIndexFingerCollision& other) = default;

    std::string _leftIndexName;
    std::string _rightIndexName;
    Engine::Ref<Engine::SceneObject> _rightColliderBlueprint;
    Engine::Ref<Engine::SceneObject> _leftColliderBlueprint;
    Engine::Ref<Engine::SceneObject> _leftIndexGO;
    Engine::Ref<Engine::SceneObject> _rightIndexGO;

    void Start() override;
    void Update() override;

private:
    static void Place(Engine::Ref<Engine::SceneObject>& placed,
                      const Engine::Ref<Engine::SceneObject>& blueprint, const std::string& boneName);
};

}  // namespace Zyvo::Interactions
