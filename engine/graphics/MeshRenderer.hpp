#pragma once

#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Engine {

// Draws the mesh of the object's mesh filter, sub-mesh i with material slot i (the last slot for the
// sub-meshes beyond).
class MeshRenderer : public Renderer {
    ZYVO_COMPONENT(MeshRenderer, Renderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;
};

}  // namespace Zyvo::Engine
