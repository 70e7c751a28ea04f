/*
 * Turns raw bytes of unknown Unicode encoding into UTF-8 text and cuts text streams into lines.
 * DecodeText looks at the leading bytes, drops a byte-order mark and hands the rest to one of
 * three decoders. The UTF-16 and UTF-32 decoders build code points and leave the rejection of bad
 * ones to the shared append helper, while the UTF-8 decoder checks sequences itself and copies
 * good ones unchanged. ForEachLine works on its own and does no decoding.
 */
#include "simulation/flow/TextDecoding.hpp"

#include <cstdint>

#include "core/Utf8.hpp"

namespace Zyvo::Util::IO {

namespace {

// Surrogate halves and values above U+10FFFF become U+FFFD here, so callers may pass whatever
// value they read.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    Zyvo::AppendUtf8(static_cast<char32_t>(cp), out);
}

std::string FromUtf16(std::span<const unsigned char> b, bool big) {
    std::string out;
    auto unit = [&](std::size_t i) -> std::uint32_t {
        return big ? (static_cast<std::uint32_t>(b[i]) << 8) | b[i + 1]
                   : (static_cast<std::uint32_t>(b[i + 1]) << 8) | b[i];
    };
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        std::uint32_t u = unit(i);
        // A high surrogate needs a complete low one after it: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = U+1F600. Without a partner it falls through and is replaced when appended.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
            std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    if (b.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string FromUtf32(std::span<const unsigned char> b, bool big) {
    std::string out;
    for (std::size_t i = 0; i + 3 < b.size(); i += 4) {
        // Widening to unsigned 32 bits comes before the shift, as a byte of 0x80 or more shifted
        // by 24 does not fit in an int.
        std::uint32_t cp = big ? (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) |
                                     (std::uint32_t{b[i + 2]} << 8) | b[i + 3]
                               : (std::uint32_t{b[i + 3]} << 24) | (std::uint32_t{b[i + 2]} << 16) |
                                     (std::uint32_t{b[i + 1]} << 8) | b[i];
        AppendUtf8(out, cp);
    }
    if (b.size() % 4 != 0) AppendUtf8(out, 0xFFFD);
    return out;
}

bool Starts(std::span<const unsigned char> b, std::initializer_list<unsigned char> mark) {
    if (b.size() < mark.size()) return false;
    std::size_t i = 0;
    for (unsigned char m : mark) {
        if (b[i++] != m) return false;
    }
    return true;
}

// Keeps well-formed UTF-8 and replaces every malformed sequence.
std::string CheckedUtf8(std::span<const unsigned char> b) {
    std::string out;
    out.reserve(b.size());
    for (std::size_t i = 0; i < b.size();) {
        unsigned char c = b[i];
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= b.size()) {
            AppendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cont = b[i + static_cast<std::size_t>(k)];
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Smallest code point for each length, which rejects overlong forms: C0 80 decodes to 0,
        // below 0x80.
        static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            AppendUtf8(out, 0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken lead byte
            // survives. A cut-off E2 82 at the end therefore gives two U+FFFD.
            ++i;
            continue;
        }
        out.append(reinterpret_cast<const char*>(&b[i]), static_cast<std::size_t>(extra) + 1);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

std::string DecodeText(std::span<const unsigned char> bytes) {
    // Must come before the UTF-16 test, because FF FE is also the start of this mark.
    if (Starts(bytes, {0xFF, 0xFE, 0x00, 0x00})) return FromUtf32(bytes.subspan(4), false);
    if (Starts(bytes, {0x00, 0x00, 0xFE, 0xFF})) return FromUtf32(bytes.subspan(4), true);
    if (Starts(bytes, {0xEF, 0xBB, 0xBF})) return CheckedUtf8(bytes.subspan(3));
    if (Starts(bytes, {0xFF, 0xFE})) return FromUtf16(bytes.subspan(2), false);
    if (Starts(bytes, {0xFE, 0xFF})) return FromUtf16(bytes.subspan(2), true);
    return CheckedUtf8(bytes);
}

void ForEachLine(std::istream& text, const std::function<void(const std::string&)>& handleline) {
    std::string line;
    // Peeking first means a final line end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    while (text.peek() != std::char_traits<char>::eof()) {
        line.clear();
        for (int c = text.get(); c != std::char_traits<char>::eof(); c = text.get()) {
            if (c == '\n') break;
            if (c == '\r') {
                if (text.peek() == '\n') text.get();
                break;
            }
            line += static_cast<char>(c);
        }
        handleline(line);
    }
}

}  // namespace Zyvo::Util::IO
