/*
 * Grows a tube mesh from pen points, ring by ring. UpdateLine smooths and filters a point, AddRing
 * extends the buffers and places the rings the point affects, and RebuildMesh copies that tail
 * into the stroke's mesh. Buffers and ring history live in one DrawState and are emptied by
 * BeginNewLine, which has to come before a stroke's first UpdateLine. pointerbreaker ends the
 * stroke by passing on its collision mesh and undo record. Ring offsets are multiples of
 * Resolution(), so it must not change while a stroke is open.
 */
#include "app/tools/PinchDraw.hpp"

#include <algorithm>

#include "app/tools/BrushManager.hpp"
#include "app/tools/ColorManager.hpp"
#include "app/tools/SaveInjector.hpp"
#include "app/tools/StrokeMesh.hpp"
#include "engine/Assets.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/MeshCollider.hpp"

namespace Zyvo::Tools {
namespace {

using Engine::Vector3;

// Coincident points give a vector of almost no length; the zero result stands for "no direction"
// and avoids a division by zero.
Vector3 UnitOrZero(Vector3 v) { return v.Magnitude() > 1e-5f ? v / v.Magnitude() : Vector3::Zero(); }

}  // namespace

void PinchDraw::Start() {
    _drawStates.clear();
    _drawStates.push_back(std::make_unique<DrawState>(*this));
}

void PinchDraw::Update() { _drawRadius = BrushManager::cursorsize * 0.5f; }

void PinchDraw::pointerbreaker() {
    DrawState* state = State();
    Engine::Mesh* mesh = state ? state->FinishLine() : nullptr;
    if (Engine::SceneObject* target = strokes.Get()) {
        if (auto* collider = target->GetComponent<Engine::MeshCollider>()) {
            collider->SetSharedMesh(mesh ? Engine::CollisionMesh::FromMesh(*mesh) : nullptr);
        }
    }
    // Clearing firstpointtime below keeps a second call from recording the same stroke again.
    if (firstpointtime && state && state->CurrentObject()) {
        if (UndoManager* undo = undoManager.Get()) undo->RecordStroke(*state->CurrentObject());
    }
    firstpointtime = false;
}

PinchDraw::DrawState::DrawState(PinchDraw& parent)
    : _parent(parent), _smoothedPosition(parent._smoothingDelay) {}

Engine::SceneObject& PinchDraw::DrawState::BeginNewLine() {
    // The mesh holds its own copies of these buffers, so emptying them leaves the previous
    // stroke's mesh intact.
    _vertices.clear();
    _tris.clear();
    _uvs.clear();
    _colors.clear();
    _rings = 0;
    _smoothedPosition.reset = true;
    _prevRing0 = _prevRing1 = _prevNormal0 = Vector3::Zero();

    auto& mesh = Engine::Assets::Create<Engine::Mesh>("Line Mesh");
    auto& object = Engine::SceneObject::Create("Line Object");
    object.AddComponent<Engine::MeshFilter>().SetSharedMesh(&mesh);
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(_parent._material.Get());
    auto& collider = object.AddComponent<Engine::MeshCollider>();
    collider.SetSharedMesh(nullptr);
    collider.SetSharedMesh(Engine::CollisionMesh::FromMesh(mesh));
    object.AddComponent<SaveInjector>();
    _mesh = &mesh;
    _object = &object;
    return object;
}

void PinchDraw::DrawState::UpdateLine(Vector3 position) {
    Vector3 p = _smoothedPosition.Update(position, Engine::Time::deltaTime());
    // Smoothing has already advanced when a point is dropped here. The first point passes because
    // there are no vertices yet.
    if (!_vertices.empty() && Vector3::Distance(_prevRing0, p) < std::max(0.0f, _parent._minSegmentLength))
        return;
    const std::size_t ringsBefore = static_cast<std::size_t>(_rings);
    AddRing(p);
    // The newest three rings moved (the first one too on the second point); the normals of their rings and of
    // the ring before change. Segment k joins rings k - 1 and k and starts at index (k - 1) 6R.
    const std::size_t R = static_cast<std::size_t>(_parent.Resolution());
    const std::size_t vertexRings = _vertices.size() / R;
    // With R = 8 the fourth point makes 6 vertex rings: firstRing is 2, so copying starts at
    // vertex 16 and normals at index 48.
    std::size_t firstRing = ringsBefore == 0 || vertexRings < 5 ? 0 : vertexRings - 4;
    RebuildMesh(firstRing * R, firstRing == 0 ? 0 : (firstRing - 1) * 6 * R);
}

void PinchDraw::DrawState::AddRing(Vector3 p) {
    const std::size_t R = static_cast<std::size_t>(_parent.Resolution());
    ++_rings;
    // The first point adds two extra rings, so there are two more vertex rings than points: one
    // for each closed end. All stay at the origin until a second point gives a direction.
    if (_rings == 1) {
        AppendVertexRing();
        AppendVertexRing();
        AppendSegment();
    }
    AppendVertexRing();
    AppendSegment();

    const std::size_t N = _vertices.size();
    Vector3 n;
    if (_rings == 1) {
        n = Vector3::Zero();
    } else if (_rings == 2) {
        Vector3 d = p - _prevRing0;
        float angle = Vector3::Angle(d, Vector3::Up());
        // The cross product with Up vanishes for a nearly vertical segment, so within 10 degrees
        // of vertical Right is used instead.
        Vector3 axis = d.Magnitude() <= 0 || angle < 10 || angle > 170 ? Vector3::Right() : Vector3::Up();
        n = _prevNormal0 = UnitOrZero(Vector3::Cross(d, axis));
    } else {
        // Carries the previous normal over to the new segment, which keeps the tube from twisting.
        // On a straight path along x with normal y, t is z and n is y again.
        Vector3 t = Vector3::Cross(_prevRing0 - _prevRing1, _prevNormal0);
        n = UnitOrZero(Vector3::Cross(t, p - _prevRing0));
    }
    // Ring 0 could not be placed earlier; radius scale 0 collapses it onto the first point.
    if (_rings == 2) updateRingVerts(0, _prevRing0, p - _prevRing1, _prevNormal0, 0);
    if (_rings >= 2) {
        updateRingVerts(N - R, p, p - _prevRing0, n, 0);
        updateRingVerts(N - 2 * R, p, p - _prevRing0, n, 1);
        // The previous point's ring was laid along its incoming segment; now that the next point
        // is known it is turned to the direction across both neighbours.
        updateRingVerts(N - 3 * R, _prevRing0, p - _prevRing1, _prevNormal0, 1);
    }
    // A stroke's first point is its own history.
    _prevRing1 = _rings == 1 ? p : _prevRing0;
    _prevRing0 = p;
    _prevNormal0 = n;
}

void PinchDraw::DrawState::AppendVertexRing() {
    const int R = _parent.Resolution();
    Engine::Color colour = ColorManager::Instance() ? ColorManager::Instance()->col : Engine::Color::White();
    for (int i = 0; i < R; ++i) {
        _vertices.push_back(Vector3::Zero());
        // u runs from 0 to 1 round the ring; Resolution() is at least 3, so the divisor is not
        // zero.
        _uvs.emplace_back(static_cast<float>(i) / static_cast<float>(R - 1), 0.0f);
        _colors.push_back(colour);
    }
}

void PinchDraw::DrawState::AppendSegment() {
    const int R = _parent.Resolution();
    const int N = static_cast<int>(_vertices.size());
    for (int i = 0; i < R; ++i) {
        // Joins the last two rings, which must both exist already. With R = 8 and N = 16, i = 0
        // gives a = 15, b = 14 and triangles 15, 6, 7 and 15, 14, 6; at i = 7 the modulo takes b
        // back to 15 and closes the ring.
        int a = N - 1 - i;
        int b = N - 1 - ((i + 1) % R);
        _tris.insert(_tris.end(), {a, b - R, a - R, a, b, b - R});
    }
}

void PinchDraw::DrawState::updateRingVerts(std::size_t offset, Vector3 centre, Vector3 direction,
                                           Vector3 normal, float radiusScale) {
    const int R = _parent.Resolution();
    direction = UnitOrZero(direction);
    normal = UnitOrZero(normal);
    const float radius = std::max(0.0f, _parent._drawRadius) * radiusScale;
    for (int i = 0; i < R; ++i) {
        // A zero axis turns nothing.
        Engine::Quaternion turn =
            direction == Vector3::Zero()
                ? Engine::Quaternion::Identity()
                : Engine::Quaternion::AngleAxis(360.0f * static_cast<float>(i) / R, direction);
        _vertices[offset + static_cast<std::size_t>(i)] = centre + (turn * normal) * radius;
    }
}

void PinchDraw::DrawState::RebuildMesh(std::size_t firstVertex, std::size_t firstIndex) {
    Engine::Mesh* mesh = _mesh.Get();
    if (!mesh) return;
    // Only the tail changed: copy it, and grow the bounds (FinishLine makes them exact).
    const std::size_t oldTris = mesh->triangles.size();
    mesh->vertices.resize(_vertices.size());
    std::copy(_vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), _vertices.end(),
              mesh->vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex));
    // Colours and uvs do not change once appended, so the mesh's current size marks where the new
    // ones begin.
    mesh->colors.insert(mesh->colors.end(),
                        _colors.begin() + static_cast<std::ptrdiff_t>(mesh->colors.size()), _colors.end());
    mesh->uv.insert(mesh->uv.end(), _uvs.begin() + static_cast<std::ptrdiff_t>(mesh->uv.size()), _uvs.end());
    mesh->triangles.insert(mesh->triangles.end(), _tris.begin() + static_cast<std::ptrdiff_t>(oldTris),
                           _tris.end());
    mesh->subMeshes.clear();
    if (firstVertex == 0) {
        mesh->RecalculateBounds();
    } else {
        for (std::size_t i = firstVertex; i < _vertices.size(); ++i) mesh->bounds.Encapsulate(_vertices[i]);
    }
    RecalculateNormalsFrom(*mesh, firstVertex, firstIndex);
}

Engine::Mesh* PinchDraw::DrawState::FinishLine() {
    Engine::Mesh* mesh = _mesh.Get();
    if (mesh) mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Zyvo::Tools
