/*
 * Start makes one material and the child line objects that share it. Each Update rebuilds the
 * lines first if a redraw was requested, then places them, recomputes their points and writes
 * tiling and offset to the shared material. A separate component overwrites a single point of a
 * line with the local position of a linked transform.
 */
#include "app/tools/LineRendererAnimator.hpp"

#include <cmath>
#include <numbers>

#include "engine/Assets.hpp"
#include "engine/Mathf.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Tools {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Tiling sits in x and y of one vector and offset in z and w, so the current value is read first
// and the half not being set survives. Without a stored value it starts from scale 1 and offset 0.
void SetTextureTransform(Engine::Material& material, const std::string& name, Vector2 scale, bool setScale,
                         Vector2 offset, bool setOffset) {
    const std::string key = name + "_ST";
    Engine::Vector4 st = material.HasProperty(key) ? material.GetVector(key) : Engine::Vector4(1, 1, 0, 0);
    if (setScale) {
        st.x = scale.x;
        st.y = scale.y;
    }
    if (setOffset) {
        st.z = offset.x;
        st.w = offset.y;
    }
    material.SetVector(key, st);
}

}  // namespace

// With quality 50, an end coordinate of 2.9 gives 50 * 2 = 100 points, and 0.5 has no whole part
// and gives 50.
int LineRendererAnimator::PointCount() const {
    int whole = static_cast<int>(_axisLimits.y);
    if (whole <= 0) whole = 1;
    return std::max(1, _quality * whole);
}

void LineRendererAnimator::Start() {
    if (Engine::Material* source = _lineMat.Get()) {
        // The lines use a copy because Draw writes tiling and offset every frame, which would
        // otherwise change the source material for its other users.
        auto& material = Engine::Assets::Create<Engine::Material>(source->GetShader());
        material.CopyPropertiesFromMaterial(*source);
        sharedMat = &material;
    } else {
        sharedMat = &Engine::Assets::Create<Engine::Material>();
    }
    CreateLines();
}

void LineRendererAnimator::CreateLines() {
    for (int i = 0; i < _lrAmount; ++i) {
        auto& object = Engine::SceneObject::Create("Linerender_" + std::to_string(i));
        object.GetTransform().SetParent(&GetTransform(), false);
        object.GetTransform().SetLocalPosition(Vector3::Zero());
        object.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
        auto& line = object.AddComponent<Engine::LineRenderer>();
        line.SetWidth(_lineWidth, _lineWidth);
        line.SetSharedMaterial(sharedMat.Get());
        line.useWorldSpace = false;
        lrList.emplace_back(&line);
    }
}

void LineRendererAnimator::Update() {
    // A changed line count takes effect only through this rebuild; width, spacing and wave
    // settings are picked up by Draw anyway.
    if (_redrawLines) {
        for (auto& line : lrList) {
            if (Engine::LineRenderer* l = line.Get()) Engine::Object::Destroy(l->GetSceneObject());
        }
        lrList.clear();
        CreateLines();
        _redrawLines = false;
    }
    Draw();
}

void LineRendererAnimator::Draw() {
    if (lrList.empty() || !lrList[0]) return;
    Engine::Material* material = lrList[0]->SharedMaterial();
    // Writing through the first line's material reaches all lines, since they share it.
    if (material) SetTextureTransform(*material, _shaderTexValue, _textureTiling, true, {}, false);

    const int count = PointCount();
    const float start = _axisLimits.x, end = _axisLimits.y;
    const float phase = Engine::Time::timeSinceLevelLoad() * _movementSpeed;
    for (std::size_t i = 0; i < lrList.size(); ++i) {
        Engine::LineRenderer* line = lrList[i].Get();
        if (!line) continue;
        line->useWorldSpace = _useWorldSpace;
        line->SetWidth(_lineWidth, _lineWidth);
        Engine::Transform& t = line->GetTransform();
        if (i == 0 || !lrList[i - 1]) {
            t.SetLocalPosition(Vector3::Zero());
        } else {
            // Positions add up along the list: with a spacing of (0, 1, 0) the third line sits at
            // (0, 2, 0).
            t.SetLocalPosition(lrList[i - 1]->GetTransform().LocalPosition() + _spacing);
        }
        // With both shapes off, the points last set stay as they are.
        if (!_sinWaveEnabled && !_bendLR) continue;
        std::vector<Vector3> points(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            // A line of one point sits at the start.
            float along = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
            float s = start + (end - start) * Engine::Mathf::Clamp01(along);
            // The sine wins when both shapes are enabled. With amplitude and frequency 1 and phase
            // 0, a point at s = 0.25 is displaced by sin(pi / 2) = 1.
            float w = _sinWaveEnabled
                          ? _amplitude * std::sin(2 * std::numbers::pi_v<float> * s * _frequency + phase)
                          : (_bendcurve ? _bendcurve(along) : 0.0f);
            switch (_axis) {
                case lrAnimAxis::x:
                    points[static_cast<std::size_t>(k)] = {s, w, 0};
                    break;
                case lrAnimAxis::y:
                    points[static_cast<std::size_t>(k)] = {w, s, 0};
                    break;
                case lrAnimAxis::z:
                    points[static_cast<std::size_t>(k)] = {0, w, s};
                    break;
            }
        }
        line->SetPositions(std::move(points));
    }
    if (_panEnabled && material) {
        // The offset accumulates over frames, so a changed speed or direction continues from the
        // current place without a jump.
        currentOffset = currentOffset + _panDirection * (_panSpeed * Engine::Time::deltaTime());
        SetTextureTransform(*material, _shaderTexValue, {}, false, currentOffset, true);
    }
}

void LineRenderPointLink::Awake() {
    if (!lineRenderer) lineRenderer = GetSceneObject().GetComponent<Engine::LineRenderer>();
}

void LineRenderPointLink::Update() {
    Engine::LineRenderer* line = lineRenderer.Get();
    Engine::Transform* linked = _linkedTransformPoint.Get();
    if (!line || !linked) return;
    // A point the line does not have would fail every frame.
    if (_pointIndex < 0 || _pointIndex >= line->PositionCount()) return;
    // The animator's Draw sets whole point lists while a shape is on, so on such a line this value
    // lasts only until the next Draw.
    line->SetPosition(_pointIndex, linked->LocalPosition());
}

}  // namespace Zyvo::Tools
