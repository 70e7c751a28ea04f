#pragma once

#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Engine {

// Draws the graphics of a canvas: each active graphic in hierarchy order (later ones on top), its quads in
// its colour times the canvas groups' alpha, blended, not culled. Cameras draw camera and world-space
// canvases; overlay canvases are drawn over the screen after the cameras when screen rendering is on.
// Canvases add it themselves.
class CanvasView : public Renderer {
    ZYVO_COMPONENT(CanvasView, Renderer)
public:
    CanvasView() = default;
    CanvasView(const CanvasView&) = default;

    bool IsTransparent() const override { return true; }
    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;
    // Draws the canvas's graphics whatever its mode.
    void DrawGraphics(RenderContext& context);
    // Every overlay canvas over the screen's framebuffer, lowest sorting order first.
    static void DrawOverlays();

    void OnEnable() override;
};

}  // namespace Zyvo::Engine
