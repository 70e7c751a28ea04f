#include "engine/graphics/TextMesh.hpp"

#include <sstream>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include "engine/Transform.hpp"
#include "engine/graphics/RenderContext.hpp"

namespace Zyvo::Engine {
namespace {

// The stroke font's line is 12 of its units high.
constexpr float FontLine = 12.0f;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

float Width(std::string line) { return static_cast<float>(stb_easy_font_width(line.data())); }

}  // namespace

float TextMesh::Scale() const { return characterSize * static_cast<float>(fontSize > 0 ? fontSize : 13) / 10.0f / FontLine; }

Vector2 TextMesh::Size() const {
    float width = 0;
    std::vector<std::string> lines = Lines(text);
    for (const std::string& line : lines) width = std::max(width, Width(line));
    return {width * Scale(), static_cast<float>(lines.size()) * FontLine * lineSpacing * Scale()};
}

// The block's upper-left corner relative to the origin.
Vector2 TextMesh::Origin(Vector2 size) const {
    int a = static_cast<int>(anchor);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    return {-fx * size.x, fy * size.y};
}

Bounds TextMesh::GetBounds() const {
    Vector2 size = Size(), corner = Origin(size);
    const Transform& t = GetTransform();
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
    std::vector<std::string> lines = Lines(text);
    Mesh glyphs;
    std::vector<char> buffer;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        float indent = alignment == TextAlignment::Left ? 0 : (size.x / scale - Width(line)) * (alignment == TextAlignment::Center ? 0.5f : 1.0f);
        buffer.assign(line.size() * 270 + 64, 0);
        unsigned char white[4] = {255, 255, 255, 255};
        int quads = stb_easy_font_print(indent, static_cast<float>(i) * FontLine * lineSpacing, line.data(), white,
                                        buffer.data(), static_cast<int>(buffer.size()));
        const auto* v = reinterpret_cast<const float*>(buffer.data());
        for (int q = 0; q < quads; ++q) {
            int k = static_cast<int>(glyphs.vertices.size());
            for (int c = 0; c < 4; ++c) {
                const float* p = v + (q * 4 + c) * 4;
                glyphs.vertices.push_back({corner.x + p[0] * scale, corner.y - p[1] * scale, 0});
            }
            glyphs.triangles.insert(glyphs.triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
        }
    }
    RenderContext::Surface surface = RenderContext::Resolve(SharedMaterial(), PropertyBlockFor(0));
    surface.color = surface.color * color;
    surface.texture = nullptr;
    surface.lit = false;
    surface.cull = CullMode::Off;
    context.DrawMesh(glyphs, 0, GetTransform().LocalToWorldMatrix(), surface);
}

}  // namespace Zyvo::Engine
