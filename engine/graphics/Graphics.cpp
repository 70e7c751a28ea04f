#include "engine/graphics/Graphics.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "core/Exceptions.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Rasterizer.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Screen.hpp"

namespace Zyvo::Engine {
namespace {

struct PixelMatrix {
    float left, right, bottom, top;
};
std::optional<PixelMatrix> pixelMatrix;
std::vector<std::optional<PixelMatrix>> pixelStack;

RenderTexture& Target(RenderTexture* dest) { return dest ? *dest : *Screen::Framebuffer(); }

void Stretch(const Texture& source, RenderTexture& target, Vector2 scale, Vector2 offset, Color tint) {
    target.Create();
    Color32* out = target.ColorData();
    const int w = target.Width(), h = target.Height();
    for (int y = 0; y < h; ++y) {
        float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * scale.y + offset.y;
        for (int x = 0; x < w; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * scale.x + offset.x;
            Color c = source.Sample32(u, v).ToColor() * tint;
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32::From(c);
        }
    }
}

}  // namespace

void Graphics::Blit(const Texture& source, RenderTexture* dest) { Blit(source, dest, {1, 1}, {0, 0}); }

void Graphics::Blit(const Texture& source, RenderTexture* dest, Vector2 scale, Vector2 offset) {
    Stretch(source, Target(dest), scale, offset, Color::White());
}

void Graphics::Blit(const Texture& source, RenderTexture* dest, const Material& material) {
    Stretch(source, Target(dest), material.MainTextureScale(), material.MainTextureOffset(),
            material.GetMainColor());
}

void Graphics::CopyTexture(const Texture& source, RenderTexture& dest) {
    if (source.Width() != dest.Width() || source.Height() != dest.Height()) {
        throw ArgumentException("CopyTexture needs textures of the same size.");
    }
    dest.Create();
    std::copy(source.Pixels32().begin(), source.Pixels32().end(), dest.ColorData());
}

void Graphics::DrawTexture(const Rect& screenRect, const Texture& texture, const Material* material) {
    RenderTexture* active = RenderTexture::Active();
    RenderTexture& target = active ? *active : *Screen::Framebuffer();
    target.Create();
    const int w = target.Width(), h = target.Height();
    Vector2 p0 = GL::ToTarget({screenRect.x, screenRect.y}, w, h);
    Vector2 p1 = GL::ToTarget({screenRect.x + screenRect.width, screenRect.y + screenRect.height}, w, h);
    // The rectangle's corners in clip space; uv (0, 0) at its lower-left corner on the target.
    auto clip = [&](Vector2 p) {
        return Vector2(p.x / static_cast<float>(w) * 2 - 1, p.y / static_cast<float>(h) * 2 - 1);
    };
    Vector2 lo = clip({std::fmin(p0.x, p1.x), std::fmin(p0.y, p1.y)}),
            hi = clip({std::fmax(p0.x, p1.x), std::fmax(p0.y, p1.y)});
    Color tint = material ? material->GetMainColor() : Color::White();
    RasterVertex corners[4];
    const Vector2 at[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = {at[i].x, at[i].y, 0, 1};
        corners[i].color = tint;
        corners[i].u = uv[i].x;
        corners[i].v = uv[i].y;
    }
    RasterState state;
    state.texture = &texture;
    state.blend = true;
    state.depthTest = false;
    state.depthWrite = false;
    state.cull = CullMode::Off;
    Rasterizer rasterizer(target);
    rasterizer.DrawTriangle(corners[0], corners[1], corners[2], state);
    rasterizer.DrawTriangle(corners[0], corners[2], corners[3], state);
}

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    pixelMatrix = PixelMatrix{left, right, bottom, top};
}
void GL::LoadPixelMatrix() { pixelMatrix.reset(); }
void GL::PushMatrix() { pixelStack.push_back(pixelMatrix); }
void GL::PopMatrix() {
    if (pixelStack.empty()) return;
    pixelMatrix = pixelStack.back();
    pixelStack.pop_back();
}

Vector2 GL::ToTarget(Vector2 point, int width, int height) {
    if (!pixelMatrix) return point;
    const PixelMatrix& m = *pixelMatrix;
    float fx = m.right != m.left ? (point.x - m.left) / (m.right - m.left) : 0;
    float fy = m.top != m.bottom ? (point.y - m.bottom) / (m.top - m.bottom) : 0;
    return {fx * static_cast<float>(width), fy * static_cast<float>(height)};
}

}  // namespace Zyvo::Engine
