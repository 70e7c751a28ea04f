#pragma once

#include <vector>

#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Engine {

// A polyline drawn as a camera-facing strip whose width and colour run from the start values to the end
// values. Positions are in world space, or in the object's space when useWorldSpace is off. Unlit.
class LineRenderer : public Renderer {
    ZYVO_COMPONENT(LineRenderer, Renderer)
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f, endWidth = 1.0f, widthMultiplier = 1.0f;
    Color startColor = Color::White(), endColor = Color::White();

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points are at the origin; fewer drops the last ones.
    void SetPositionCount(int count);
    // Throws ArgumentOutOfRangeException for an index outside the positions.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return _positions; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;

private:
    Vector3 World(std::size_t i) const;
    std::vector<Vector3> _positions;
};

}  // namespace Zyvo::Engine
