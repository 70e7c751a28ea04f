/*
 * Builds an open tube mesh around a line of points. CalcNormals gives each point a tangent and a
 * normal that turns no more than the path does; CreateMesh places a ring of vertices in each such
 * frame and joins neighbouring rings with triangles.
 */
#include "app/tools/CylinderGenerator.hpp"

#include <cmath>
#include <numbers>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"

namespace Zyvo::Tools {
namespace {

using Engine::Vector3;

// A vector too short to have a usable direction becomes zero instead of being divided by almost
// nothing.
Vector3 Unit(Vector3 v) {
    float m = v.Magnitude();
    return m > 0.00001f ? v / m : Vector3::Zero();
}

// Below this a step or turn is taken as none.
constexpr float kTiny = 1e-12f;

}  // namespace

std::vector<CylinderGenerator::PathVertex> CylinderGenerator::CalcNormals(std::span<const Vector3> P) {
    const std::size_t n = P.size();
    if (n < 2) throw ArgumentException("A tube needs at least two points.");
    std::vector<PathVertex> frames(n);
    frames[0].tangent = Unit(P[1] - P[0]);
    // A start direction within 60 degrees of up takes (0, 0, -1) as its reference, because up
    // would be nearly parallel to it. A tangent of (0, 1, 0) gives the normal (1, 0, 0).
    Vector3 r = Vector3::Dot(frames[0].tangent, Vector3::Up()) > 0.5f ? Vector3(0, 0, -1) : Vector3::Up();
    frames[0].normal = Unit(Vector3::Cross(r, frames[0].tangent));
    for (std::size_t i = 1; i < n; ++i) {
        // Inner points average the unit directions of both segments, so a long segment weighs no
        // more than a short one; the last point has only the segment before it.
        frames[i].tangent =
            i + 1 < n ? Unit(Unit(P[i + 1] - P[i]) + Unit(P[i] - P[i - 1])) : Unit(P[i] - P[i - 1]);
        Vector3 step = P[i] - P[i - 1];
        float stepSq = Vector3::Dot(step, step);
        if (stepSq > kTiny) {
            // First reflection, across the plane halfway along the step: it carries the reference
            // and the previous tangent over to this point.
            Vector3 rL = r - (2 / stepSq) * Vector3::Dot(step, r) * step;
            Vector3 tL =
                frames[i - 1].tangent - (2 / stepSq) * Vector3::Dot(step, frames[i - 1].tangent) * step;
            Vector3 turn = frames[i].tangent - tL;
            float turnSq = Vector3::Dot(turn, turn);
            // The second reflection takes the carried tangent onto the new one, and the reference
            // with it. Two reflections make a rotation, so on a straight run the reference comes
            // out unchanged.
            r = turnSq > kTiny ? rL - (2 / turnSq) * Vector3::Dot(turn, rL) * turn : rL;
        }
        frames[i].normal = Unit(Vector3::Cross(r, frames[i].tangent));
    }
    return frames;
}

Engine::Mesh& CylinderGenerator::CreateMesh(Engine::Mesh* mesh, std::span<const Vector3> points, int R,
                                            float thickness) {
    if (!mesh) {
        mesh = &Engine::Assets::Create<Engine::Mesh>();
    } else {
        mesh->Clear();
    }
    if (points.size() < 2 || R < 1) return *mesh;
    const auto frames = CalcNormals(points);
    std::vector<Vector3> vertices;
    vertices.reserve(points.size() * static_cast<std::size_t>(R));
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector3 N = frames[i].normal, B = Unit(Vector3::Cross(N, frames[i].tangent));
        for (int k = 0; k < R; ++k) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(R);
            // With R = 4 the ring runs +B, +N, -B, -N.
            vertices.push_back(points[i] + N * (std::sin(a) * thickness) + B * (std::cos(a) * thickness));
        }
    }
    std::vector<int> triangles;
    triangles.reserve((points.size() - 1) * static_cast<std::size_t>(R) * 6);
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        for (int k = 0; k < R; ++k) {
            int first = i * R + k;
            // The last vertex of a ring joins back to its first. With R = 4, i = 0 and k = 3, the
            // triangles are (3, 0, 7) and (0, 4, 7).
            int second = k == R - 1 ? i * R : first + 1;
            triangles.insert(triangles.end(), {first, second, first + R, second, second + R, first + R});
        }
    }
    // Beyond 65535 vertices, 16-bit indices no longer suffice.
    if (vertices.size() > 65535) mesh->SetIndexFormat(Engine::IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return *mesh;
}

}  // namespace Zyvo::Tools
