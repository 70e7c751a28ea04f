/*
 * Strips rich-text tags, estimates the text's size and builds its glyph mesh. PlainText feeds the
 * size estimates and the mesh alike, so tags add neither width nor strokes. The estimates use
 * fixed ratios of the font size, while the mesh takes its measures from StrokeFont.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>

#include "engine/graphics/StrokeFont.hpp"

namespace Zyvo::Engine {

std::string Text::PlainText() const {
    if (!supportRichText) return _text;
    std::string plain;
    plain.reserve(_text.size());
    for (std::size_t i = 0; i < _text.size(); ++i) {
        if (_text[i] == '<') {
            std::size_t close = _text.find('>', i);
            // Without a closing bracket the tag is empty, matches nothing, and the '<' is kept as
            // text.
            std::string_view tag =
                std::string_view(_text).substr(i + 1, close == std::string::npos ? 0 : close - i - 1);
            bool known = tag.starts_with("b") || tag.starts_with("/b") || tag.starts_with("i") ||
                         tag.starts_with("/i") || tag.starts_with("color") || tag.starts_with("/color") ||
                         tag.starts_with("size") || tag.starts_with("/size");
            if (close != std::string::npos && known) {
                // The loop's increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        plain.push_back(_text[i]);
    }
    return plain;
}

namespace {
// Lengths in code points of each line.
std::vector<std::size_t> LineLengths(const std::string& text) {
    // Starts with one line, so even empty text has an element for max_element to find.
    std::vector<std::size_t> lines{0};
    for (unsigned char c : text) {
        if (c == '\n') {
            lines.push_back(0);
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are skipped, so a two-byte letter counts once.
            ++lines.back();
        }
    }
    return lines;
}
}  // namespace

float Text::PreferredWidth() const {
    std::vector<std::size_t> lines = LineLengths(PlainText());
    return static_cast<float>(*std::max_element(lines.begin(), lines.end())) * fontSize * 0.5f;
}

float Text::PreferredHeight() const {
    return static_cast<float>(LineLengths(PlainText()).size()) * fontSize * 1.15f * lineSpacing;
}

void Text::PopulateMesh(Mesh& mesh) const {
    std::vector<std::string> lines = StrokeFont::Lines(PlainText());
    Rect r = GetRectTransform().GetRect();
    float scale = static_cast<float>(fontSize) * 0.8f / 7.0f;
    float lineHeight = StrokeFont::LineHeight * scale * lineSpacing;
    int a = static_cast<int>(alignment);
    // Splits the alignment index into column and row: index 4 gives 0.5 and 0.5, the centre both
    // ways.
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // A row factor of 0 starts at the top edge; 1 rests the block on the bottom.
    float top = r.YMax() - (r.height - blockHeight) * fy;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float width = StrokeFont::Width(lines[i]) * scale;
        StrokeFont::AppendLine(lines[i],
                               {r.XMin() + (r.width - width) * fx, top - lineHeight * static_cast<float>(i)},
                               scale, mesh);
    }
    // Keeps the uv array as long as the vertex array.
    mesh.uv.resize(mesh.vertices.size());
}

}  // namespace Zyvo::Engine
