#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Event.hpp"
#include "engine/Color.hpp"
#include "engine/Layers.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "training/interactions/curves/BezierSpline.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleportCursor.hpp"
#include "training/interactions/teleport/ZyvoTeleportMarker.hpp"
#include "training/interactions/teleport/ZyvoTeleportPoint.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Interactions {

enum class TeleportationSetting : std::int32_t { Free = 0, TeleportPoints = 1, TeleportMarker = 2 };
enum class TeleportationAllowed : std::int32_t {
    AllBuildsAndEditor = 0,
    DevelopmentBuildAndEditor = 1,
    EditorOnly = 2,
    Never = 3
};

// A controller's teleport aim: while its button is held a ballistic arc leaves the aiming transform, ends on
// the first contact and shows whether that spot is a destination; releasing over a valid spot teleports.
class ZyvoPlayerTeleport : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoPlayerTeleport, Engine::SceneBehaviour)
public:
    ZyvoPlayerTeleport() = default;

    // Right after an accepted teleport request on release.
    Zyvo::Event<> OnTeleport;
    // At the end of every aim.
    Zyvo::Event<> OnFailedTeleport;

    Engine::Ref<BezierSpline> _spline;
    Engine::Ref<ZyvoTeleporter> _teleporter;
    Engine::Ref<ZyvoPlayerTeleportCursor> _cursorBlueprint;
    Platform::Vr::ControllerBinding _button = Platform::Vr::ControllerBinding::None;
    TeleportationSetting _teleportSetting = TeleportationSetting::Free;
    TeleportationAllowed _teleportingAllowed = TeleportationAllowed::AllBuildsAndEditor;
    float _range = 5;
    float _minimumElevation = -10;
    float _gravity = -9.8f;
    float _aimVelocity = 5;
    float _splineHandlePercentage = 0.4f;
    Engine::Color _startColor = Engine::Color::White();
    Engine::Color _endColorValid = Engine::Color::Green();
    Engine::Color _endColorInvalid = Engine::Color::Red();
    float _maxInclineAngle = 30;
    Engine::LayerMask _ignoreLayers;

    inline static bool _AllowForcedTeleportarcDrawing = false;

    bool IsAiming() const { return _isAiming; }
    bool TeleportDestinationIsValid() const { return _canTeleport; }
    float AimVelocity() const { return _aimVelocity; }
    void SetAimVelocity(float value) { _aimVelocity = value; }
    TeleportationSetting TeleportSetting() const { return _teleportSetting; }
    void SetTeleportSetting(TeleportationSetting value) { _teleportSetting = value; }
    // The arc's samples in the aim's local space, the origin first.
    const std::vector<Engine::Vector3>& Points() const { return _points; }
    Engine::Vector3 CurrentTeleportPoint() const { return _currentTeleportPoint; }
    ZyvoPlayerTeleportCursor* Cursor() const { return _cursor.Get(); }

    void SetInputKeyFunction(std::function<bool()> function) {
        _inputKeyFunctionOverride = std::move(function);
    }
    bool DefaultInputKeyFunction() const;
    void DisableTeleporting();
    void EnableTeleporting() { SetEnabled(true); }
    bool IsTeleportingAllowed() const;
    static bool IsMarkerTypeValid(TeleportMarkerType type) {
        return ZyvoTeleportMarker::IsMarkerTypeValid(type);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ComputeArc();
    void EvaluateHit(const Engine::RaycastHit& hit);
    void MarkValid(bool valid);
    void EndAim();
    void Disarm();
    void SetLineShown(bool shown);

    // The aim in progress and its input; a copy starts unaimed.
    NotCopied<std::vector<Engine::Vector3>> _points;
    NotCopied<Engine::Vector3> _currentTeleportPoint;
    NotCopied<bool> _canTeleport;
    NotCopied<bool> _isAiming;
    NotCopied<Engine::Ref<ZyvoTeleportPoint>> _previousTeleportPoint;
    NotCopied<Engine::Ref<ZyvoPlayerTeleportCursor>> _cursor;
    NotCopied<std::optional<Engine::RaycastHit>> _raycastResult;
    // The collider under the current destination.
    NotCopied<Engine::Ref<Engine::Collider>> _destinationCollider;
    NotCopied<bool> _markerHandlerArmed;
    NotCopied<std::function<bool()>> _inputKeyFunctionOverride;
};

}  // namespace Zyvo::Interactions
