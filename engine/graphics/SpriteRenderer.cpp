/*
 * Draws a sprite as a textured quad of two triangles, placed by the object's transform. Bounds and
 * drawing both start from the sprite's local bounds.
 */
#include "engine/graphics/SpriteRenderer.hpp"

#include "engine/Transform.hpp"
#include "engine/graphics/RenderContext.hpp"

namespace Zyvo::Engine {

Bounds SpriteRenderer::GetBounds() const {
    const Sprite* sprite = _sprite.Get();
    if (!sprite) return Renderer::GetBounds();
    Bounds local = sprite->GetBounds();
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    // Starts as a point and grows over all four corners. Two would not do: with a square turned 45
    // degrees, opposite corners can line up and give a box without width.
    Bounds world(m.MultiplyPoint3x4(local.Min()), Vector3::Zero());
    world.Encapsulate(m.MultiplyPoint3x4(local.Max()));
    world.Encapsulate(m.MultiplyPoint3x4({local.Min().x, local.Max().y, 0}));
    world.Encapsulate(m.MultiplyPoint3x4({local.Max().x, local.Min().y, 0}));
    return world;
}

void SpriteRenderer::Render(RenderContext& context) {
    const Sprite* sprite = _sprite.Get();
    if (!sprite) return;
    Bounds b = sprite->GetBounds();
    Vector3 lo = b.Min(), hi = b.Max();
    Rect uv = sprite->TextureUv();
    // Flipping swaps the uv edges and leaves the vertices in place: x 0.25 with width 0.5 gives u0
    // 0.75 and u1 0.25.
    float u0 = flipX ? uv.x + uv.width : uv.x, u1 = flipX ? uv.x : uv.x + uv.width;
    float v0 = flipY ? uv.y + uv.height : uv.y, v1 = flipY ? uv.y : uv.y + uv.height;
    Mesh quad;
    quad.vertices = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    quad.uv = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    quad.colors.assign(4, color);
    quad.triangles = {0, 1, 2, 0, 2, 3};
    RenderContext::Surface surface = RenderContext::Resolve(SharedMaterial(), PropertyBlockFor(0));
    // The sprite's own settings come after Resolve so that they override the material's texture,
    // lighting, blending and culling.
    surface.texture = sprite->GetTexture();
    surface.lit = false;
    surface.transparent = true;
    surface.cull = CullMode::Off;
    context.DrawMesh(quad, 0, GetTransform().LocalToWorldMatrix(), surface);
}

}  // namespace Zyvo::Engine
