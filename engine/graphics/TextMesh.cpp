/*
 * Measures and draws a block of text as quads from StrokeFont. Size measures the split lines,
 * Origin turns that size into the block's upper-left corner, and GetBounds and Render both start
 * from these two, so the bounds match the drawn block. Nothing is cached, so a changed field
 * counts from the next call.
 */
#include "engine/graphics/TextMesh.hpp"

#include "engine/Transform.hpp"
#include "engine/graphics/RenderContext.hpp"
#include "engine/graphics/StrokeFont.hpp"

namespace Zyvo::Engine {

float TextMesh::Scale() const {
    return characterSize * static_cast<float>(fontSize > 0 ? fontSize : 13) / 10.0f / StrokeFont::LineHeight;
}

Vector2 TextMesh::Size() const {
    float width = 0;
    std::vector<std::string> lines = StrokeFont::Lines(text);
    for (const std::string& line : lines) width = std::max(width, StrokeFont::Width(line));
    return {width * Scale(),
            static_cast<float>(lines.size()) * StrokeFont::LineHeight * lineSpacing * Scale()};
}

// The block's upper-left corner relative to the origin.
Vector2 TextMesh::Origin(Vector2 size) const {
    // Relies on TextAnchor listing rows of three from the top: MiddleRight is 5, so fx is 1, fy is
    // 0.5 and the corner is (-width, height / 2).
    int a = static_cast<int>(anchor);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    return {-fx * size.x, fy * size.y};
}

Bounds TextMesh::GetBounds() const {
    Vector2 size = Size(), corner = Origin(size);
    const Transform& t = GetTransform();
    // Takes all four corners, because under a rotation any of them can be an extreme.
    Bounds b(t.TransformPoint({corner.x, corner.y, 0}), Vector3::Zero());
    b.Encapsulate(t.TransformPoint({corner.x + size.x, corner.y - size.y, 0}));
    b.Encapsulate(t.TransformPoint({corner.x + size.x, corner.y, 0}));
    b.Encapsulate(t.TransformPoint({corner.x, corner.y - size.y, 0}));
    return b;
}

void TextMesh::Render(RenderContext& context) {
    if (text.empty()) return;
    Vector2 size = Size(), corner = Origin(size);
    float scale = Scale();
    std::vector<std::string> lines = StrokeFont::Lines(text);
    Mesh glyphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float indent = alignment == TextAlignment::Left
                           ? 0
                           : (size.x - StrokeFont::Width(lines[i]) * scale) *
                                 (alignment == TextAlignment::Center ? 0.5f : 1.0f);
        StrokeFont::AppendLine(lines[i],
                               {corner.x + indent, corner.y - static_cast<float>(i) * StrokeFont::LineHeight *
                                                                  lineSpacing * scale},
                               scale, glyphs);
    }
    // The material's colour still tints the text, but its texture is dropped: the glyph mesh gets
    // only vertices and triangles, no uv.
    RenderContext::Surface surface = RenderContext::Resolve(SharedMaterial(), PropertyBlockFor(0));
    surface.color = surface.color * color;
    surface.texture = nullptr;
    surface.lit = false;
    surface.cull = CullMode::Off;
    context.DrawMesh(glyphs, 0, GetTransform().LocalToWorldMatrix(), surface);
}

}  // namespace Zyvo::Engine
