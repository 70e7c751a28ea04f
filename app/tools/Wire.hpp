#pragma once

#include <vector>

#include "app/tools/BezierPath.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"

namespace Zyvo::Tools {

// Keeps the end control points of a Bezier path on two transforms.
class PathAutoEndPoints : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PathAutoEndPoints, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Transform> origin, target;
    bool runInPlayMode = false;
    Engine::Ref<BezierPath> pathCreator;

    void Update() override;
};

// A rope simulated with Verlet integration between two transforms, starting on a Bezier path and drawn as
// a tube. It rests once its ends have stopped, after its first frames.
class Wire : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Wire, Engine::SceneBehaviour)
public:
    int iterations = 5;
    float gravity = 10;
    float damping = 0.7f;
    Engine::Ref<PathAutoEndPoints> pathInfo;
    // At least two.
    int numPoints = 20;
    float meshThickness = 1;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    int cylinderResolution = 5;
    float _minYLevel = 0;
    float pathLength = 0;
    float pointSpacing = 0;
    std::vector<Engine::Vector3> points, pointsOld;
    Engine::Ref<Engine::Mesh> mesh;
    bool pinStart = true, pinEnd = true;
    Engine::Vector3 _startingPoint, _endPoint;
    int _firstFrames = 100;
    int _currentFirstFrame = 0;
    bool _updateRequired = false;

    // Whether the last physics step moved the rope.
    bool Simulated() const { return _simulated; }

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void BuildTube();
    bool _simulated = false;
};

}  // namespace Zyvo::Tools
