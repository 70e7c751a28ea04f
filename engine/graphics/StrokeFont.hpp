#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Engine {

// A small built-in stroke font (printable ASCII) for drawing text as quads: a line is LineHeight units high.
class StrokeFont {
public:
    static constexpr float LineHeight = 12.0f;
    static float Width(std::string_view line);
    // Adds the quads of one line to `mesh` (vertices and triangles), its top-left corner at `topLeft`, in
    // units times `scale`, y up.
    static void AppendLine(std::string_view line, Vector2 topLeft, float scale, Mesh& mesh);
    // The lines of a text split at '\n' (at least one).
    static std::vector<std::string> Lines(std::string_view text);
};

}  // namespace Zyvo::Engine
