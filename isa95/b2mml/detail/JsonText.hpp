#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "isa95/b2mml/Json.hpp"

// Pieces of JSON text shared by the writer, the reader and the untyped items; not part of the public surface.
namespace Zyvo::Isa95::B2MML::v0600::JsonText {

// One UTF-8 sequence starting at a byte of 0x80 or above: its length when it is well formed, else the length
// of its maximal ill-formed part (at least 1), which a writer replaces by one U+FFFD.
struct Utf8Sequence {
    std::size_t Length;
    bool Valid;
};

inline Utf8Sequence ScanUtf8(const unsigned char* p, const unsigned char* end) noexcept {
    unsigned char lead = p[0];
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (p + i == end) return {i, false};
        unsigned char c = p[i];
        if (i == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return {i, false};
    }
    return {length, true};
}

// Appends `text` as a double-quoted JSON string: quote, backslash and control characters escaped, and the
// line and paragraph separators that break JavaScript readers. Each ill-formed UTF-8 part becomes U+FFFD, so
// the string always reads back.
void AppendString(std::string& out, std::string_view text);

// A piece of outside text fit for a message: quoted, escaped, and cut after a few dozen characters.
std::string Excerpt(std::string_view text);

// The compact, double-quoted form of one value of an item of any class, checked as the reader checks text:
// nulls among an object's members are left out, as reading treats them, and a null elsewhere is refused,
// since a written document never holds one.
std::expected<std::string, JsonError> Canonical(std::string_view text, const JsonReadOptions& options = {});

// Appends a compact value (as Canonical gives it) indented like the writer's output, starting at `indent`.
// Returns the deepest nesting of objects and arrays in it.
std::size_t AppendIndented(std::string& out, std::string_view compact, int indent);

}  // namespace Zyvo::Isa95::B2MML::v0600::JsonText
