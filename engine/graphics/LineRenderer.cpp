/*
 * Stores the points of a line and, on each render, builds a temporary strip mesh turned toward the
 * camera. Points pass through World, which applies the transform when they are local, so bounds
 * and drawing agree on where the line lies.
 */
#include "engine/graphics/LineRenderer.hpp"

#include "core/Exceptions.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/RenderContext.hpp"

namespace Zyvo::Engine {

// A negative count is taken as zero.
void LineRenderer::SetPositionCount(int count) {
    _positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeException::For("The line position index is out of range.");
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeException::For("The line position index is out of range.");
    return _positions[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::World(std::size_t i) const {
    return useWorldSpace ? _positions[i] : GetTransform().TransformPoint(_positions[i]);
}

Bounds LineRenderer::GetBounds() const {
    if (_positions.empty()) return Renderer::GetBounds();
    Bounds b(World(0), Vector3::Zero());
    for (std::size_t i = 1; i < _positions.size(); ++i) b.Encapsulate(World(i));
    // The points alone have no thickness, so the box grows by the widest end.
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void LineRenderer::Render(RenderContext& context) {
    std::size_t n = _positions.size();
    // A line needs two points; this also keeps the division by points.size() - 1 below from being
    // by zero.
    if (n < 2) return;
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(World(i));
    if (loop) points.push_back(points.front());
    Mesh strip;
    Vector3 eye = context.CameraPosition();
    for (std::size_t i = 0; i < points.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // Inner points use the direction between their two neighbours, end points that of their
        // single segment.
        Vector3 tangent =
            (points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]).Normalized();
        Vector3 side = Vector3::Cross(tangent, eye - points[i]).Normalized();
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier * 0.5f;
        strip.vertices.push_back(points[i] - side * half);
        strip.vertices.push_back(points[i] + side * half);
        Color c = Color::Lerp(startColor, endColor, t);
        strip.colors.insert(strip.colors.end(), {c, c});
        if (i + 1 < points.size()) {
            // Each point adds two vertices, so segment 1 starts at k = 2 and gives triangles 2, 3,
            // 5 and 2, 5, 4.
            int k = static_cast<int>(i * 2);
            strip.triangles.insert(strip.triangles.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    RenderContext::Surface surface = RenderContext::Resolve(SharedMaterial(), PropertyBlockFor(0));
    // The strip carries no normals to light it with.
    surface.lit = false;
    surface.cull = CullMode::Off;
    context.DrawMesh(strip, 0, Matrix4x4::Identity(), surface);
}

}  // namespace Zyvo::Engine
