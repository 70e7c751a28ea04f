#include "core/Guid.hpp"

#include <random>

namespace Zyvo {
namespace {

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Hex(const std::array<std::uint8_t, 16>& bytes, bool hyphens) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0xF]);
    }
    return out;
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    std::uint64_t a = Generator()();
    std::uint64_t b = Generator()();
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(a >> (8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    bool grouped = text.size() == 36;
    if (!grouped && text.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (grouped && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[at] != '-') return std::nullopt;
            ++at;
        }
        int high = HexValue(text[at]);
        int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
        at += 2;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const { return Hex(_bytes, true); }
std::string Guid::ToStringNoHyphens() const { return Hex(_bytes, false); }

std::string NewGuidText() { return Guid::NewGuid().ToString(); }

}  // namespace Zyvo
