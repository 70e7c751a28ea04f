#include "engine/graphics/StrokeFont.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace Zyvo::Engine {
namespace {

// The font draws printable ASCII only and reads past its table on any other byte, so UTF-8 text is folded
// first: an accented Latin letter to its plain letter, a tab to a space, anything else to '?'.
std::string Printable(std::string_view text) {
    // U+00C0 to U+00FF.
    static constexpr std::string_view Latin1 =
        "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
    static_assert(Latin1.size() == 64);
    auto continuation = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(byte == '\t' ? ' ' : byte >= 32 && byte < 127 ? static_cast<char>(byte) : '?');
            ++i;
            continue;
        }
        // One '?' or letter for a whole sequence; a stray continuation byte stands alone.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char shown = '?';
        if (length == 2 && continuation(i + 1)) {
            const unsigned code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (code >= 0xC0) shown = Latin1[code - 0xC0];
        }
        out.push_back(shown);
        ++i;
        for (std::size_t k = 1; k < length && continuation(i); ++k) ++i;
    }
    return out;
}

}  // namespace

float StrokeFont::Width(std::string_view line) {
    std::string copy = Printable(line);
    return static_cast<float>(stb_easy_font_width(copy.data()));
}

void StrokeFont::AppendLine(std::string_view line, Vector2 topLeft, float scale, Mesh& mesh) {
    std::string copy = Printable(line);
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
