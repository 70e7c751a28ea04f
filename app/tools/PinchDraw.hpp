#pragma once

#include <memory>
#include <vector>

#include "app/tools/SmoothedVector3.hpp"
#include "app/tools/UndoManager.hpp"
#include "core/NotCopied.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {

// The tube brush: a stroke is a tube of rings along the smoothed pen path, closed at both ends by rings
// collapsed to their centre. A driver calls BeginNewLine, UpdateLine every frame with the pen point and
// pointerbreaker at the end.
class PinchDraw : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PinchDraw, Engine::SceneBehaviour)
public:
    class DrawState {
    public:
        explicit DrawState(PinchDraw& parent);

        // Starts a stroke: a "Line Object" with a new "Line Mesh", renderer, collider and saver. The ring
        // history starts afresh, so the first ring turns about the stroke's own first segment.
        Engine::SceneObject& BeginNewLine();
        void UpdateLine(Engine::Vector3 position);
        // Exact bounds for the finished mesh; null before the first stroke.
        Engine::Mesh* FinishLine();

        Engine::SceneObject* CurrentObject() const { return _object.Get(); }
        int Rings() const { return _rings; }

    private:
        void AddRing(Engine::Vector3 p);
        void AppendVertexRing();
        void AppendSegment();
        void updateRingVerts(std::size_t offset, Engine::Vector3 centre, Engine::Vector3 direction,
                             Engine::Vector3 normal, float radiusScale);
        // Uploads what changed from `firstVertex` on.
        void RebuildMesh(std::size_t firstVertex, std::size_t firstIndex);

        std::vector<Engine::Vector3> _vertices;
        std::vector<int> _tris;
        std::vector<Engine::Vector2> _uvs;
        std::vector<Engine::Color> _colors;
        PinchDraw& _parent;
        int _rings = 0;
        Engine::Vector3 _prevRing0, _prevRing1, _prevNormal0;
        Engine::Ref<Engine::Mesh> _mesh;
        Engine::Ref<Engine::SceneObject> _object;
        SmoothedVector3 _smoothedPosition;
    };

    PinchDraw() = default;

    float _smoothingDelay = 0.01f;
    // Half the brush's cursor size, taken every frame.
    float _drawRadius = 0.2f;
    // Vertices per ring, 3 to 24.
    int _drawResolution = 8;
    float _minSegmentLength = 0.005f;
    Engine::Ref<Engine::Material> _material;
    // Gets the collision mesh of the last finished tube.
    Engine::Ref<Engine::SceneObject> strokes;
    NotCopied<bool> firstpointtime;
    // When set, every finished tube becomes a stroke that undo can take back.
    Engine::Ref<UndoManager> undoManager;

    // Finishes the open tube: `strokes` gets its collision mesh, it is recorded for undo; firstpointtime is
    // cleared.
    void pointerbreaker();
    // The one draw state, made at start.
    DrawState* State() const { return _drawStates.empty() ? nullptr : _drawStates.front().get(); }

    void Start() override;
    void Update() override;

    int Resolution() const { return _drawResolution < 3 ? 3 : (_drawResolution > 24 ? 24 : _drawResolution); }

private:
    NotCopied<std::vector<std::unique_ptr<DrawState>>> _drawStates;
};

}  // namespace Zyvo::Tools
