#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Tools {

enum class lrAnimAxis { x = 0, y = 1, z = 2 };
// How a texture runs along a line. The engine's line draws it stretched; the mode is kept for the scene.
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

// Draws one or more lines as moving sine waves or curve-bent shapes, with a scrolling texture. All lines
// share one material made from `_lineMat`.
class LineRendererAnimator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LineRendererAnimator, Engine::SceneBehaviour)
public:
    int _lrAmount = 1;
    Engine::Vector3 _spacing;
    lrAnimAxis _axis = lrAnimAxis::x;
    Engine::Vector2 _axisLimits{0, 1};
    int _quality = 50;
    float _lineWidth = 0.05f;
    Engine::Ref<Engine::Material> _lineMat;
    Engine::Vector2 _textureTiling{1, 1};
    LineTextureMode _textureMode = LineTextureMode::Stretch;
    bool _useWorldSpace = false;
    bool _sinWaveEnabled = true;
    float _amplitude = 1, _frequency = 1, _movementSpeed = 1;
    bool _bendLR = false;
    // Offset by position (0..1) along the line.
    std::function<float(float)> _bendcurve;
    bool _panEnabled = false;
    Engine::Vector2 _panDirection{0, 1};
    float _panSpeed = 1;
    std::string _shaderTexValue = "_MainTex";
    bool _redrawLines = false;

    std::vector<Engine::Ref<Engine::LineRenderer>> lrList;
    Engine::Vector2 currentOffset;
    Engine::Ref<Engine::Material> sharedMat;

    // Points per line: the quality times the whole part of the end coordinate, at least once.
    int PointCount() const;

    void Start() override;
    void Update() override;

private:
    void CreateLines();
    void Draw();
};

// Pins one point of a line to a transform's local position.
class LineRenderPointLink : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LineRenderPointLink, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Transform> _linkedTransformPoint;
    int _pointIndex = 1;
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace Zyvo::Tools
