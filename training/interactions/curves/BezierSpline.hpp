#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Interactions {

// How the two handles around a join point are tied.
enum class BezierControlPointMode : std::int32_t { Free = 0, Aligned = 1, Mirrored = 2 };

// How a texture is laid along a drawn line; the line keeps it for its material.
enum class LineTextureMode : std::int32_t {
    Stretch = 0,
    Tile = 1,
    DistributePerSegment = 2,
    RepeatPerSegment = 3
};

// Cubic Bezier curves joined end to end, with control points in the spline's own space. Every curve takes an
// equal share of the parameter range whatever its length. Fed either from a list of points (SetControlPoints)
// or, in source-and-destination mode, kept as one curve between two transforms every frame; drawn as a line.
class BezierSpline : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BezierSpline, Engine::SceneBehaviour)
public:
    BezierSpline();
    BezierSpline(const BezierSpline& other) = default;

    bool _useLineRenderer = true;
    // join, handle, handle, join, ...: 3 * curves + 1 points.
    std::vector<Engine::Vector3> _points;
    // One per join point.
    std::vector<BezierControlPointMode> _modes;
    float _tangentOffset = 1.5f;
    bool _useSourceDestination = true;
    Engine::Ref<Engine::Transform> _sourceTransform;
    Engine::Ref<Engine::Transform> _destinationTransform;
    Engine::Ref<Engine::Material> _matLR;
    float _textureSpeed = 1;
    LineTextureMode _lrTextureMode = LineTextureMode::Stretch;

    bool Loop() const { return _loop; }
    void SetLoop(bool value);
    int StepsPerCurve() const { return _stepsPerCurve; }
    // Values of 0 or less are ignored.
    void SetStepsPerCurve(int value);
    float LineRendererWidth() const { return _lineRendererWidth; }
    void SetLineRendererWidth(float value);
    float TangentOffset() const { return _tangentOffset; }
    void SetTangentOffset(float value) { _tangentOffset = value; }
    bool UseSourceDestination() const { return _useSourceDestination; }
    void SetUseSourceDestination(bool value) { _useSourceDestination = value; }
    Engine::Transform* SourceTransform() const { return _sourceTransform.Get(); }
    void SetSourceTransform(Engine::Transform* value) { _sourceTransform = value; }
    Engine::Transform* DestinationTransform() const { return _destinationTransform.Get(); }
    void SetDestinationTransform(Engine::Transform* value) { _destinationTransform = value; }
    Engine::Material* LineRendererMaterial() const { return _matLR.Get(); }
    void SetLineRendererMaterial(Engine::Material* value) { _matLR = value; }
    float TextureSpeed() const { return _textureSpeed; }
    void SetTextureSpeed(float value) { _textureSpeed = value; }
    LineTextureMode LineRendererTextureMode() const { return _lrTextureMode; }
    void SetLineRendererTextureMode(LineTextureMode value);
    // Made on first need.
    Engine::LineRenderer* LineRenderer();

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(_points.size()); }

    Engine::Vector3 GetPoint(float t) const;
    Engine::Vector3 GetLocation(float t) const;
    // The derivative by the curve's own parameter, turned and scaled into world space.
    Engine::Vector3 GetVelocity(float t) const;
    Engine::Vector3 GetDirection(float t) const;
    float GetLength(int samples = 500) const;

    Engine::Vector3 GetControlPoint(int index) const { return _points.at(static_cast<std::size_t>(index)); }
    void SetControlPoint(int index, Engine::Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    void Reset();
    // A path through the local points; the handles at the fraction `handlePercentage` of the neighbours'
    // chords.
    void SetControlPoints(const std::vector<Engine::Vector3>& points, float handlePercentage);
    void SetSourceAndDestinationTransform(Engine::Transform* sourceTrans, Engine::Transform* destTrans);
    void AssignLineRendererPoints();
    void InitialiseLineRenderer();

    void Start() override;
    void Update() override;

private:
    // The four control points of the curve at t, and t within it.
    std::size_t CurveAt(float& t) const;
    void EnforceMode(int index);
    void UpdateSourceAndDestination();

    bool _loop = false;
    int _stepsPerCurve = 20;
    float _lineRendererWidth = 0.1f;
    Engine::Ref<Engine::LineRenderer> _lr;
};

}  // namespace Zyvo::Interactions
