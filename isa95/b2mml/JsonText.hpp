#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "isa95/b2mml/Json.hpp"

// Pieces of JSON text shared by the writer, the reader and the untyped items; not part of the public surface.
namespace Zyvo::Isa95::B2MML::v0600::JsonText {

// Appends `text` as a double-quoted JSON string: quote, backslash and control characters escaped, and the
// line and paragraph separators that break JavaScript readers.
void AppendString(std::string& out, std::string_view text);

// A piece of outside text fit for a message: quoted, escaped, and cut after a few dozen characters.
std::string Excerpt(std::string_view text);

// The compact, double-quoted form of one JSON value, checked as the reader checks text.
std::expected<std::string, JsonError> Canonical(std::string_view text, const JsonReadOptions& options = {});

// Appends a compact value (as Canonical gives it) indented like the writer's output, starting at `indent`.
void AppendIndented(std::string& out, std::string_view compact, int indent);

}  // namespace Zyvo::Isa95::B2MML::v0600::JsonText
