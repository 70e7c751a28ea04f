#pragma once

#include <vector>

#include "app/collaboration/CollabPointerBehaviour.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "app/showroom/PlacableObject.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

// The placement editor: spawns stands in front of the user over the room, switches edit mode on the stands
// it lists (those of the scene and those this client spawned) and keeps the box stands may be moved in.
class IngameEditorMgr : public Platform::Room::NetworkBehaviour, public Shell::IIngameEditor {
    ZYVO_COMPONENT(IngameEditorMgr, Platform::Room::NetworkBehaviour)
public:
    static constexpr std::string_view PedestalBlueprint = "PedestalPlaceableBlueprint";
    static constexpr std::string_view ScreenBlueprint = "ScreenPlaceableBlueprint";

    std::vector<Engine::Ref<PlacableObject>> _placeableObjects;
    float _spawnDistance = 3;
    Engine::Ref<Engine::Transform> _transformLimitCorner01;
    Engine::Ref<Engine::Transform> _transformLimitCorner02;
    float _delayUITouchCntr = 1;

    static IngameEditorMgr* S_Instance() { return _instance.Get(); }
    static float DelayCounter() { return delayCtr; }

    std::vector<PlacableObject*> PlacableObjects() const;
    Engine::Vector3 TranslateLimitMin() const { return minLimitTransform; }
    Engine::Vector3 TranslateLimitMax() const { return maxLimitTransform; }
    // The point moved into the box, axis by axis.
    Engine::Vector3 ClampToLimits(Engine::Vector3 point) const;
    bool InEditMode() const { return inEditMode; }

    void EnableEditMode() override;
    void DisableEditMode() override;
    void SpawnPedestal() override;
    void SpawnVideoPanel() override;
    void SpawnPedestalCall(Engine::Vector3 position);
    void SpawnVideoPanelCall(Engine::Vector3 position);
    void DelayInteraction();
    void RemovePlaceable(PlacableObject& placeable);

    void Awake() override;
    void OnDestroy() override;

private:
    void Spawn(std::string_view blueprint, Engine::Vector3 position);
    bool SpawnPointInFront(Engine::Vector3& point) const;
    Engine::Coroutine CountDown();

    Engine::Vector3 minLimitTransform;
    Engine::Vector3 maxLimitTransform;
    bool inEditMode = false;
    inline static float delayCtr = 0;
    inline static Engine::StaticInstance<IngameEditorMgr> _instance;
};

// The editor's cursor: shown where the local VR player's pointer hits a pointer target; the right trigger
// going down there clicks that target.
class IngameEditorPointer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(IngameEditorPointer, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::SceneObject> _cursorBlueprint;
    Engine::Ref<Engine::SceneObject> cursor;
    Engine::Ref<Shell::CollabVRPlayer> player;
    Engine::Ref<CollabPointerBehaviour> pointer;
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    static IngameEditorPointer* S_Instance() { return _instance.Get(); }
    // Kept while the cursor is hidden.
    Engine::Vector3 CursorPosition() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    inline static Engine::StaticInstance<IngameEditorPointer> _instance;
};

// A UI button's contact relay; it relays contacts as its base does.
class UiBtnTriggerEventColliderPasser : public Interactions::ZyvoTrekorer::TriggerCollisionEventPasser {
    ZYVO_COMPONENT(UiBtnTriggerEventColliderPasser, Interactions::ZyvoTrekorer::TriggerCollisionEventPasser)
public:
    Engine::Ref<Engine::Button> _button;
    float _delayUITouchCntr = 1;
    bool hasClicked = false;
    float delayCtr = 0;
    Engine::CoroutineHandle activeRoutine;

    void Start() override {}
};

}  // namespace Zyvo::Collaboration
