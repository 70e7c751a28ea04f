#pragma once

#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Engine {

// Draws the graphics of a camera or world-space canvas for the cameras that see it: each active graphic
// in hierarchy order (later ones on top), its quads in its colour times the canvas groups' alpha, blended,
// not culled. Canvases add it themselves. Overlay canvases are not drawn.
class CanvasView : public Renderer {
    ZYVO_COMPONENT(CanvasView, Renderer)
public:
    CanvasView() = default;
    CanvasView(const CanvasView&) = default;

    bool IsTransparent() const override { return true; }
    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;
};

}  // namespace Zyvo::Engine
