#include "app/shell/util/Utf8Text.hpp"

#include "core/Utf8.hpp"

namespace Zyvo::Shell {
namespace {

// Length of the sequence starting with this byte; 1 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point at `at`; `length` receives the bytes it spans. An invalid sequence is one byte and
// decodes to no letter (a value that no case mapping touches).
char32_t Decode(std::string_view text, std::size_t at, std::size_t& length) {
    auto lead = static_cast<unsigned char>(text[at]);
    length = SequenceLength(lead);
    if (length == 1 || at + length > text.size()) {
        length = 1;
        return lead < 0x80 ? lead : 0xFFFFFFFF;
    }
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            length = 1;
            return 0xFFFFFFFF;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    return value;
}

char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    return c;
}

template <class Map>
std::string MapText(std::string_view text, Map map, std::size_t limit) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t n = 0; at < text.size() && n < limit; ++n) {
        std::size_t length = 0;
        char32_t c = Decode(text, at, length);
        if (c == 0xFFFFFFFF) {
            out.append(text.substr(at, length));
        } else {
            AppendUtf8(map(c), out);
        }
        at += length;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

std::string ToUpperText(std::string_view text) { return MapText(text, Upper, std::string_view::npos); }
std::string ToLowerText(std::string_view text) { return MapText(text, Lower, std::string_view::npos); }
std::string UpperFirstCodePoint(std::string_view text) { return MapText(text, Upper, 1); }

bool RemoveLastCodePoint(std::string& text) {
    if (text.empty()) return false;
    std::size_t at = text.size() - 1;
    // Step back over continuation bytes, at most three, to the lead byte of a valid sequence.
    std::size_t back = 0;
    while (back < 3 && at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) {
        --at;
        ++back;
    }
    std::size_t length = 0;
    Decode(text, at, length);
    if (at + length != text.size()) at = text.size() - 1;  // not one well-formed sequence: drop one byte
    text.erase(at);
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        std::size_t length = 0;
        Decode(text, at, length);
        at += length;
    }
    return count;
}

}  // namespace Zyvo::Shell
