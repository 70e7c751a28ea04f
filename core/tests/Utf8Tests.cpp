/*
 * Checks the UTF-8 encoder at the first and last code point of each length from one to four bytes,
 * and with zero.
 */
#include <gtest/gtest.h>

#include "core/Utf8.hpp"

using namespace Zyvo;

TEST(Utf8, AppendsEachLengthAtItsBoundaries) {
    struct Case {
        char32_t c;
        const char* bytes;
    } cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        // Starting from "x" shows that bytes are appended and the existing text is kept.
        std::string out = "x";
        AppendUtf8(c.c, out);
        EXPECT_EQ(out, std::string("x") + c.bytes) << std::hex << static_cast<unsigned>(c.c);
    }
}

TEST(Utf8, NulIsOneByte) {
    std::string out;
    AppendUtf8(0, out);
    // The size is checked because a zero byte would end a C string comparison early.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], '\0');
}
