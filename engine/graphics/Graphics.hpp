#pragma once

#include "engine/Rect.hpp"
#include "engine/Vector2.hpp"

namespace Zyvo::Engine {

class Material;
class RenderTexture;
class Texture;

// Immediate drawing into render textures: copies, blits with a scale and offset, and textured rectangles.
class Graphics {
public:
    // Fills `dest` (the screen's framebuffer when null) with `source` stretched over it.
    static void Blit(const Texture& source, RenderTexture* dest);
    // Each destination uv reads the source at uv x scale + offset; (1, -1) and (0, 1) flip it vertically.
    static void Blit(const Texture& source, RenderTexture* dest, Vector2 scale, Vector2 offset);
    // Tinted by the material's "_Color".
    static void Blit(const Texture& source, RenderTexture* dest, const Material& material);
    // Same-sized copy. Throws ArgumentException when the sizes differ.
    static void CopyTexture(const Texture& source, RenderTexture& dest);
    // Draws the texture, tinted by the material's "_Color" and blended by alpha, into the active render
    // texture (the screen's framebuffer when none is active). The rectangle is in pixels from the
    // bottom-left, or in the units of the pixel matrix loaded with GL::LoadPixelMatrix.
    static void DrawTexture(const Rect& screenRect, const Texture& texture,
                            const Material* material = nullptr);
};

// The pixel matrix that DrawTexture uses.
class GL {
public:
    // left, right, bottom, top: the coordinates of the target's edges.
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    // Pixels from the bottom-left.
    static void LoadPixelMatrix();
    static void PushMatrix();
    static void PopMatrix();
    // Maps a point of the pixel matrix to target pixels (from the bottom-left) for a target of that size.
    static Vector2 ToTarget(Vector2 point, int width, int height);
};

}  // namespace Zyvo::Engine
