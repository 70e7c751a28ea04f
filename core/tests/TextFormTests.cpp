/*
 * Checks number formatting and parsing against tables of exact texts, then the text form of Guid.
 * The double cases sit on both sides of the switch to scientific form and are also read back, so
 * each finite or infinite value must survive the round trip. The parsing table mixes accepted
 * forms with refused ones, for which the expected value is an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Guid.hpp"
#include "core/TextForm.hpp"

using namespace Zyvo;

TEST(TextForm, DoubleShortestRoundTripWithExponentRule) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0, "0"},
        {-0.0, "-0"},
        {100, "100"},
        {1e-7, "1E-07"},
        {0.0001, "0.0001"},
        {0.00005, "5E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {0.30000000000000004, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {12.5, "12.5"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToText(c.value), c.text) << c.text;
        // NaN is unequal to itself, so comparing it after the round trip would fail.
        if (!std::isnan(c.value)) {
            // Zero and negative zero compare equal, so the sign of "-0" is pinned by the text
            // comparison alone.
            EXPECT_EQ(*ParseDouble(ToText(c.value)), c.value) << c.text;
        }
    }
    // Exponent 6 is the last one a float writes in fixed form; the next line has exponent 7 and
    // switches.
    EXPECT_EQ(ToText(1234567.0f), "1234567");
    EXPECT_EQ(ToText(1e7f), "1E+07");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
}

TEST(TextForm, ParsingIsInvariantAndStrict) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0.5", 0.5},          {" 90 ", 90},
        {"+1.5e3", 1500},      {"-2", -2},
        {".5", 0.5},           {"1E-07", 1e-7},
        {"0,5", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt},    {"1.5x", std::nullopt},
        {"--1", std::nullopt}, {"+-1", std::nullopt},
        {"inf", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(*ParseDouble("-Infinity")));
    EXPECT_EQ(ParseInt32("42"), 42);
    EXPECT_EQ(ParseInt32("+7"), 7);
    EXPECT_EQ(ParseInt32("4.2"), std::nullopt);
    // Eleven nines exceed 32 bits, and overflow must give no value instead of a wrapped or clamped
    // one.
    EXPECT_EQ(ParseInt32("99999999999"), std::nullopt);
    EXPECT_EQ(ParseBool(" TRUE "), true);
    EXPECT_EQ(ParseBool("yes"), std::nullopt);
}

TEST(Guid, VersionFourTextAndParse) {
    Guid a = Guid::NewGuid();
    std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth, where
    // the variant bits 10 leave only 8, 9, a or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    for (char c : text) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    EXPECT_EQ(Guid::Parse(text), a);
    EXPECT_EQ(Guid::Parse(a.ToStringNoHyphens()), a);
    EXPECT_EQ(Guid::Parse("{" + text + "}"), a);
    EXPECT_EQ(Guid::Parse("not-a-guid"), std::nullopt);
    EXPECT_NE(Guid::NewGuid(), a);
}
