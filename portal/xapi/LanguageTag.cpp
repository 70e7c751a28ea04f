#include "portal/xapi/LanguageTag.hpp"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/Text.hpp"

namespace Zyvo::Portal::Xapi {
namespace {

constexpr std::array<std::string_view, 17> kIrregular = {
    "en-gb-oed", "i-ami", "i-bnn", "i-default", "i-enochian", "i-hak",     "i-klingon", "i-lux",    "i-mingo",
    "i-navajo",  "i-pwn", "i-tao", "i-tay",     "i-tsu",      "sgn-be-fr", "sgn-be-nl", "sgn-ch-de"};

bool All(std::string_view text, int (*test)(int)) {
    for (unsigned char c : text)
        if (!test(c)) return false;
    return true;
}
bool Alpha(std::string_view s) {
    return All(s, [](int c) { return std::isalpha(c); });
}
bool Digits(std::string_view s) {
    return All(s, [](int c) { return std::isdigit(c); });
}

// "x" followed by at least one subtag; every subtag was already checked to be 1 to 8 letters or digits.
bool PrivateUse(const std::vector<std::string>& parts, std::size_t at) {
    return at < parts.size() && parts[at] == "x" && at + 1 < parts.size();
}

}  // namespace

bool IsLanguageTag(std::string_view tag) {
    std::string lower = ToLowerInvariant(tag);
    for (std::string_view irregular : kIrregular)
        if (lower == irregular) return true;
    std::vector<std::string> parts = Split(lower, '-');
    for (const std::string& part : parts) {
        if (part.empty() || part.size() > 8) return false;
        for (unsigned char c : part)
            if (c >= 0x80 || !std::isalnum(c)) return false;
    }
    if (PrivateUse(parts, 0)) return true;

    const std::size_t n = parts.size();
    std::size_t i = 0;
    // language: 2 or 3 letters with up to three extended subtags of 3 letters, or 4 to 8 letters
    if (!Alpha(parts[0]) || parts[0].size() < 2) return false;
    ++i;
    if (parts[0].size() <= 3)
        for (int extended = 0; extended < 3 && i < n && parts[i].size() == 3 && Alpha(parts[i]); ++extended)
            ++i;
    // script
    if (i < n && parts[i].size() == 4 && Alpha(parts[i])) ++i;
    // region: 2 letters or 3 digits
    if (i < n && ((parts[i].size() == 2 && Alpha(parts[i])) || (parts[i].size() == 3 && Digits(parts[i]))))
        ++i;
    // variants: 5 to 8 letters or digits, or a digit and 3 more
    while (i < n && (parts[i].size() >= 5 ||
                     (parts[i].size() == 4 && std::isdigit(static_cast<unsigned char>(parts[i][0])))))
        ++i;
    // extensions: a singleton other than "x", then subtags of 2 to 8
    while (i < n && parts[i].size() == 1 && parts[i] != "x") {
        ++i;
        std::size_t first = i;
        while (i < n && parts[i].size() >= 2) ++i;
        if (i == first) return false;
    }
    if (i == n) return true;
    return PrivateUse(parts, i);
}

}  // namespace Zyvo::Portal::Xapi
