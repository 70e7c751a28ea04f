#include "engine/graphics/StrokeFont.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace Zyvo::Engine {

float StrokeFont::Width(std::string_view line) {
    std::string copy(line);
    return static_cast<float>(stb_easy_font_width(copy.data()));
}

void StrokeFont::AppendLine(std::string_view line, Vector2 topLeft, float scale, Mesh& mesh) {
    std::string copy(line);
    // About 270 bytes of quads per character at the most.
    std::vector<char> buffer(copy.size() * 270 + 64);
    unsigned char white[4] = {255, 255, 255, 255};
    int quads = stb_easy_font_print(0, 0, copy.data(), white, buffer.data(), static_cast<int>(buffer.size()));
    const auto* v = reinterpret_cast<const float*>(buffer.data());
    for (int q = 0; q < quads; ++q) {
        int k = static_cast<int>(mesh.vertices.size());
        for (int c = 0; c < 4; ++c) {
            const float* p = v + (q * 4 + c) * 4;
            mesh.vertices.push_back({topLeft.x + p[0] * scale, topLeft.y - p[1] * scale, 0});
        }
        mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
}

std::vector<std::string> StrokeFont::Lines(std::string_view text) {
    std::vector<std::string> lines{std::string()};
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

}  // namespace Zyvo::Engine
