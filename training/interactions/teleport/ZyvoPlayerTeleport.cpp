/*
 * Runs one controller's teleport aim from key press to release. While the key function answers
 * true, Update rebuilds the arc each frame and EvaluateHit judges the first surface it meets,
 * leaving the verdict in _canTeleport, _currentTeleportPoint and _destinationCollider. The first
 * frame without the key hands these to EndAim, which asks the teleporter for the move and raises
 * the events.
 */
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

void ZyvoPlayerTeleport::Awake() {
    if (BezierSpline* spline = _spline.Get()) {
        if (Engine::LineRenderer* line = spline->LineRenderer()) {
            line->startColor = _startColor;
            line->endColor = _endColorInvalid;
        }
    }
    SetLineShown(false);
    if (ZyvoPlayerTeleportCursor* blueprint = _cursorBlueprint.Get()) {
        ZyvoPlayerTeleportCursor& cursor = Object::Instantiate(*blueprint);
        _cursor = &cursor;
        cursor.GetSceneObject().SetActive(false);
        cursor.SetInvalidColor(_endColorInvalid);
        cursor.SetValidColor(_endColorValid);
    }
    ZyvoTeleporter::AddPlayerTeleport(*this);
    // Replaces a key function set earlier, so SetInputKeyFunction has a lasting effect only when
    // called after Awake.
    _inputKeyFunctionOverride = [this] { return DefaultInputKeyFunction(); };
}

void ZyvoPlayerTeleport::OnDestroy() { ZyvoTeleporter::RemovePlayerTeleport(*this); }

bool ZyvoPlayerTeleport::DefaultInputKeyFunction() const {
    Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    return input && input->GetControllerBindingValue(_button);
}

bool ZyvoPlayerTeleport::IsTeleportingAllowed() const {
    // Only AllBuildsAndEditor lets an aim through; the other three settings are refused alike, in
    // whatever build this runs.
    return _teleportingAllowed == TeleportationAllowed::AllBuildsAndEditor && ZyvoTeleporter::_CANTELEPORT;
}

void ZyvoPlayerTeleport::SetLineShown(bool shown) {
    BezierSpline* spline = _spline.Get();
    if (!spline) return;
    if (Engine::LineRenderer* line = spline->GetComponent<Engine::LineRenderer>()) line->SetEnabled(shown);
    spline->SetEnabled(shown);
}

// Drops the aim without going through EndAim, so no teleport is requested and no event is raised.
// Clearing _isAiming keeps the first Update after re-enabling from taking the dropped aim for a
// release.
void ZyvoPlayerTeleport::DisableTeleporting() {
    SetLineShown(false);
    _canTeleport = false;
    _isAiming = false;
    if (_cursor) _cursor->GetSceneObject().SetActive(false);
    SetEnabled(false);
}

void ZyvoPlayerTeleport::Update() {
    if ((IsTeleportingAllowed() || _AllowForcedTeleportarcDrawing) && _inputKeyFunctionOverride &&
        _inputKeyFunctionOverride()) {
        // Must come before ComputeArc, which hides the cursor again when the arc meets nothing.
        if (_cursor) _cursor->GetSceneObject().SetActive(true);
        SetLineShown(true);
        ComputeArc();
        _isAiming = true;
        return;
    }
    SetLineShown(false);
    // _isAiming is still set only in the first frame after an aim, so EndAim runs once per aim.
    if (!_isAiming) return;
    _isAiming = false;
    EndAim();
}

void ZyvoPlayerTeleport::EndAim() {
    ZyvoTeleporter* teleporter = _teleporter.Get();
    // Only a request the teleporter took counts as a teleport; the events below follow it alone.
    bool requested = _canTeleport && teleporter && teleporter->Teleport(_currentTeleportPoint);
    // A marker handler armed during the aim survives only if the accepted destination lies on the
    // collider stored for it. Without this, sliding from a marker that is also a teleport point to
    // a plain marker before release would notify the point that was left.
    if (!requested || !_raycastResult || _raycastResult->collider.Get() != _destinationCollider.Get())
        Disarm();
    if (requested) {
        OnTeleport.Raise();
        if (ZyvoTeleportPoint* point = _previousTeleportPoint.Get())
            point->OnBeforeTeleport(*teleporter, _currentTeleportPoint);
    }
    _canTeleport = false;
    if (ZyvoTeleportPoint* point = _previousTeleportPoint.Get()) {
        if (requested) point->TeleporFromOrToPoint.Raise();
        point->Deactivate();
        _previousTeleportPoint = nullptr;
    }
    if (_cursor) _cursor->GetSceneObject().SetActive(false);
    OnFailedTeleport.Raise();
}

void ZyvoPlayerTeleport::Disarm() {
    if (!_markerHandlerArmed) return;
    OnTeleport.Remove(this, "marker");
    _markerHandlerArmed = false;
}

void ZyvoPlayerTeleport::ComputeArc() {
    _points.clear();
    _canTeleport = false;
    _points.push_back(Vector3::Zero());
    Engine::Transform& own = GetTransform();
    const Vector3 origin = own.Position();
    const Vector3 forward = own.Forward();
    const float range2 = _range * _range;
    float t = 0;
    Vector3 p;
    // With the default settings and a level aim, the first sample (t = 0.06) lies 0.3 forward and
    // about 0.035 down. The eleventh (t = 0.66) lies 3.3 forward and about 4.27 down, roughly 5.4
    // from the origin, so it passes the range of 5 and ends the loop. That last sample is kept, so
    // the arc can reach a little beyond the range.
    do {
        t += 0.06f;
        p = origin + forward * _aimVelocity * t + Vector3(0, _gravity * t * t, 0);
        _points.push_back(own.InverseTransformPoint(p));
    } while (p.y - origin.y > _minimumElevation && (p - origin).SqrMagnitude() <= range2);

    bool touched = false;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        Vector3 from = own.TransformPoint(_points[i - 1]);
        Vector3 to = own.TransformPoint(_points[i]);
        // Triggers and the ignore-raycast layer let the arc through. Layers in _ignoreLayers still
        // stop it, and EvaluateHit then refuses the spot.
        auto hit =
            Engine::Physics::Linecast(from, to, ~Engine::LayerMask::Of(Engine::Physics::IgnoreRaycastLayer),
                                      Engine::QueryTriggerInteraction::Ignore);
        if (!hit) continue;
        // The segment's end is pulled back to the contact and the later samples are dropped, so
        // the spline ends on the surface.
        _points[i] = own.InverseTransformPoint(hit->point);
        _points.resize(i + 1);
        EvaluateHit(*hit);
        if (_cursor) {
            Engine::Transform& cursor = _cursor->GetTransform();
            cursor.SetPosition(hit->point);
            cursor.SetUp(hit->normal);
        }
        touched = true;
        break;
    }
    if (!touched && _cursor) _cursor->GetSceneObject().SetActive(false);
    if (_spline) _spline->SetControlPoints(_points, _splineHandlePercentage);
}

void ZyvoPlayerTeleport::MarkValid(bool valid) {
    if (_spline) {
        if (Engine::LineRenderer* line = _spline->GetComponent<Engine::LineRenderer>()) {
            line->endColor = valid ? _endColorValid : _endColorInvalid;
        }
    }
    if (_cursor) _cursor->SetIsValid(valid);
}

void ZyvoPlayerTeleport::EvaluateHit(const Engine::RaycastHit& hit) {
    Engine::Collider* collider = hit.collider.Get();
    // A level floor gives 0 and a vertical wall 90, so the default limit of 30 refuses walls and
    // steep ramps.
    const float incline = Vector3::Angle(hit.normal, Vector3::Up());
    if (incline > _maxInclineAngle) {
        MarkValid(false);
        return;
    }
    if (collider && (_ignoreLayers & Engine::LayerMask::Of(collider->GetSceneObject().Layer())).value != 0) {
        MarkValid(false);
        return;
    }
    switch (_teleportSetting) {
        case TeleportationSetting::Free:
            MarkValid(true);
            _currentTeleportPoint = hit.point;
            _destinationCollider = collider;
            _canTeleport = true;
            break;
        case TeleportationSetting::TeleportPoints: {
            MarkValid(false);
            ZyvoTeleportPoint* point = ZyvoTeleportPoint::GetClosestTeleportPoint(hit.point);
            ZyvoTeleportPoint* previous = _previousTeleportPoint.Get();
            if (point) {
                // Moving to another point turns the old one off first; a point that stays the
                // closest is activated again each frame without being turned off.
                if (previous && previous != point) previous->Deactivate();
                MarkValid(true);
                _canTeleport = true;
                _destinationCollider = collider;
                _currentTeleportPoint = point->TeleportType() == TeleportPositioningType::Center
                                            ? point->GetTransform().Position()
                                            : hit.point;
                point->Activate();
                _previousTeleportPoint = point;
            } else if (previous) {
                previous->Deactivate();
                _previousTeleportPoint = nullptr;
            }
            break;
        }
        case TeleportationSetting::TeleportMarker:
            MarkValid(false);
            // The incline test here is strict: with a limit of 30, a slope of exactly 30 passes
            // the check at the top of the method but is refused as a marker.
            if (collider && IsMarkerTypeValid(ZyvoTeleportMarker::GetMarkerType(*collider)) &&
                incline < _maxInclineAngle) {
                MarkValid(true);
                _currentTeleportPoint = hit.point;
                _destinationCollider = collider;
                _canTeleport = true;
                if (collider->GetSceneObject().GetComponent<ZyvoTeleportPoint>()) {
                    _raycastResult = hit;
                    // One handler serves the whole aim. It reads _raycastResult when OnTeleport is
                    // raised, so sliding on to another marker point only has to replace the stored
                    // hit.
                    if (!_markerHandlerArmed) {
                        _markerHandlerArmed = true;
                        OnTeleport.Add(this, "marker", [this] {
                            Disarm();
                            Engine::Collider* stored =
                                _raycastResult ? _raycastResult->collider.Get() : nullptr;
                            if (!stored) return;
                            if (auto* point = stored->GetSceneObject().GetComponent<ZyvoTeleportPoint>()) {
                                point->TeleporFromOrToPoint.Raise();
                            }
                        });
                    }
                }
            }
            break;
    }
}

}  // namespace Zyvo::Interactions
