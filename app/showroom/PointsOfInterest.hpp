#pragma once

#include <functional>
#include <string>

#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/tools/IPOIObject.hpp"
#include "core/Event.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/vr/toolkit/Pointer.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Collaboration {

// A coloured marker from a model file that the older toolkit's pointer snaps the player onto.
class POIObject : public Engine::SceneBehaviour, public Tools::IPOIObject {
    ZYVO_COMPONENT(POIObject, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::SceneObject> _pOIMesh;
    Engine::Ref<Engine::SceneObject> _pOIArrow;
    Engine::Ref<Engine::BoxCollider> _pOICollider;
    Engine::Ref<Engine::TextMesh> _pOITxtName;
    Engine::Color _highLightColor{1, 0.92156863f, 0.015686275f, 1};

    void Initialize(const std::string& pOIName, bool showPOIName, Engine::Color pOIColor, float width,
                    float height, bool useFixedOrientation, std::int32_t teleportOrientation,
                    Engine::Vector3 position) override;
    void Highlight(bool isHighlighted);
    void HidePOI();
    void ShowPOI();
    // After the fade-back of a teleport: the marker shows again.
    virtual void PlayerTeleported(Platform::Vr::PlayerController* controller,
                                  Interactions::ZyvoTeleporter& teleporter,
                                  Engine::Vector3 playerDestination);

    const std::string& POIName() const { return _pOIName; }
    Engine::Color POIColor() const override { return _pOIColor; }
    float Width() const override { return _width; }
    float Height() const override { return _height; }
    bool ShowName() const override { return _showPOIName; }
    bool UseFixedOrientation() const override { return _useFixedOrientation; }
    std::int32_t TeleportOrientation() const override { return _teleportOrientation; }

    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::string _pOIName = "POI";
    bool _showPOIName = false;
    Engine::Color _pOIColor{0, 1, 0, 1};
    float _width = 1;
    float _height = 1;
    bool _useFixedOrientation = true;
    std::int32_t _teleportOrientation = 180;
    Engine::Ref<Interactions::ZyvoTeleporter> _hiddenUntil;
};

// Beside an older-toolkit controller pointer: a marker it rests on is highlighted, and letting go of the
// pointer there snap-teleports the player onto the marker.
class CustomPointerEvents : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CustomPointerEvents, Engine::SceneBehaviour)
public:
    Engine::Ref<Platform::Vr::Toolkit::Pointer> _toolkitPointer;
    Engine::Ref<Engine::Collider> _previousCollider;
    bool _pointerJustDisabled = true;

    // What the next release of a pointer does; one slot for all pointers.
    static std::function<void()>& OnPointerDisabled();

    void Start() override;
    void Update() override;

private:
    void Enter(Engine::Collider& collider);
    void Exit(Engine::Collider* collider);
    void SetPointerCursor(bool visible);
    void SnapTeleport(POIObject& marker);
};

// Places the player who presses it on a circle round a centre, facing it; each use moves the next arrival
// further round, and the angle is shared in the room.
class TeleportButton : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(TeleportButton, Platform::Room::NetworkBehaviour)
public:
    Engine::Ref<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser> _buttonTriggerEventPasser;
    Engine::Ref<PlayerPointerTrigger> _buttonPointerClickTrigger;
    Engine::Ref<Engine::Transform> _destinationCenterTransform;
    float _degreeOffset = 0;
    float _degreeOffsetIncrement = 30;
    float _distanceFromCenter = 2;

    void SetDegreeOffset(float degreeOffset) { _degreeOffset = degreeOffset; }
    void ButtonPressed(Engine::Collider& other);
    void ButtonClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    // Turns the offset on for everyone and gives the next arrival's place and facing.
    void NextArrival(Engine::Vector3& destination, Engine::Quaternion& rotation);
};

// Catches a teleport that ends near it and moves the player on to a connected point, such as a ladder's top.
class LobbyTeleportMarker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LobbyTeleportMarker, Engine::SceneBehaviour)
public:
    Zyvo::Event<> OnPlayerUsedLadder;
    float _teleportRadius = 0.31f;
    Engine::Ref<Engine::Transform> _iconTransform;
    Engine::Ref<Engine::Transform> _connectedPoint;
    bool _active = true;

    float TeleportRadius() const { return _teleportRadius; }
    bool Active() const { return _connectedPoint && _active; }
    void SetActive(bool active);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Teleported(Engine::Vector3 destination);

    Engine::Ref<Interactions::ZyvoTeleporter> _teleporter;
};

}  // namespace Zyvo::Collaboration
