// The exact decimal and the date-time that keeps what was written.

#include <gtest/gtest.h>

#include "isa95/b2mml/DateTime.hpp"
#include "isa95/b2mml/Decimal.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

TEST(Decimal, KeepsTheDigitsItWasGiven) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"12", "12"},
        {"-12.50", "-12.50"},
        {"0.1000000000000000000000000001", "0.1000000000000000000000000001"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"1e3", "1000"},
        {"1.5E+3", "1500"},
        {"25e-3", "0.025"},
        {"0.0", "0.0"},
        {"+7", "7"},
        {"007.5", "7.5"},
    };
    for (auto [text, written] : cases) {
        auto value = Decimal::Parse(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->ToString(), written) << text;
        EXPECT_EQ(Decimal::Parse(value->ToString()), value) << text;
    }
    EXPECT_EQ(Decimal(-42).ToString(), "-42");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_DOUBLE_EQ(Decimal::Parse("0.25")->ToDouble(), 0.25);
}

TEST(Decimal, RejectsAnythingButANumber) {
    for (std::string_view text : {"", "-", ".5", "5.", "1,5", "1 000", " 1", "1 ", "1.2.3", "0x10", "1e",
                                  "1e+", "NaN", "Infinity", "1.5kg", "1e1000000000"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
    std::string longest(Decimal::MaxDigits, '9');
    EXPECT_TRUE(Decimal::Parse(longest));
    EXPECT_FALSE(Decimal::Parse(longest + "9"));
    EXPECT_FALSE(Decimal::Parse("1e200"));
}

TEST(Decimal, EqualityIsNumeric) {
    EXPECT_EQ(*Decimal::Parse("1.0"), *Decimal::Parse("1"));
    EXPECT_EQ(*Decimal::Parse("-0.00"), Decimal());
    EXPECT_EQ(*Decimal::Parse("2.50"), *Decimal::Parse("25e-1"));
    EXPECT_NE(*Decimal::Parse("0.1000000000000000000000000001"), *Decimal::Parse("0.1"));
    EXPECT_NE(*Decimal::Parse("-1"), *Decimal::Parse("1"));
}

TEST(DateTime, WritesBackWhatWasRead) {
    struct Case {
        std::string_view Text;
        DateTimeKind Kind;
        int Offset;
        int Digits;
    };
    const Case cases[] = {
        {"2024-05-01T08:30:00", DateTimeKind::Unspecified, 0, 0},
        {"2024-05-01T08:30:00Z", DateTimeKind::Utc, 0, 0},
        {"2024-05-01T08:30:00+02:00", DateTimeKind::Offset, 120, 0},
        {"2024-05-01T08:30:00-09:30", DateTimeKind::Offset, -570, 0},
        {"2024-05-01T08:30:00.5Z", DateTimeKind::Utc, 0, 1},
        {"2024-05-01T08:30:00.500+00:00", DateTimeKind::Offset, 0, 3},
        {"2024-02-29T23:59:59.9999999", DateTimeKind::Unspecified, 0, 7},
        {"0001-01-01T00:00:00", DateTimeKind::Unspecified, 0, 0},
        {"9999-12-31T23:59:59.9999999Z", DateTimeKind::Utc, 0, 7},
    };
    for (const Case& c : cases) {
        auto value = DateTime::Parse(c.Text);
        ASSERT_TRUE(value) << c.Text;
        EXPECT_EQ(value->ToString(), c.Text);
        EXPECT_EQ(value->Kind(), c.Kind) << c.Text;
        EXPECT_EQ(value->OffsetMinutes(), c.Offset) << c.Text;
        EXPECT_EQ(value->FractionDigits(), c.Digits) << c.Text;
    }
    // More than seven fraction digits are cut to the tick.
    EXPECT_EQ(DateTime::Parse("2024-05-01T08:30:00.123456789Z")->ToString(), "2024-05-01T08:30:00.1234567Z");
    EXPECT_EQ(DateTime::Parse("2024-05-01T08:30:00.0")->Ticks(),
              DateTime::Parse("2024-05-01T08:30:00")->Ticks());
    EXPECT_NE(DateTime::Parse("2024-05-01T08:30:00.0"), DateTime::Parse("2024-05-01T08:30:00"));
}

TEST(DateTime, RejectsInvalidDatesAndForms) {
    for (std::string_view text :
         {"", "2024-05-01", "2024-05-01 08:30:00", "2024-13-01T00:00:00", "2023-02-29T00:00:00",
          "2024-04-31T00:00:00", "2024-05-01T24:00:00", "2024-05-01T08:60:00", "2024-05-01T08:30:60",
          "0000-01-01T00:00:00", "2024-05-01T08:30:00.", "2024-05-01T08:30:00+15:00",
          "2024-05-01T08:30:00+0200", "2024-05-01T08:30:00Zjunk", "24-05-01T08:30:00",
          "2024-05-01t08:30:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    EXPECT_FALSE(DateTime::FromTicks(0, DateTimeKind::Offset, 15 * 60));
    EXPECT_FALSE(DateTime::FromTicks(0, DateTimeKind::Utc, 0, 8));

    // Fraction digits that cannot say the whole fraction would lose it on the way out.
    constexpr std::int64_t noon = 12 * 3600 * DateTime::TicksPerSecond;
    const std::pair<std::int64_t, int> digits[] = {{1'234'567, 6}, {1'000'001, 3}, {5, 0}, {1'230'000, 2}};
    for (auto [fraction, count] : digits) {
        EXPECT_FALSE(DateTime::FromTicks(noon + fraction, DateTimeKind::Utc, 0, count)) << fraction;
    }
    const std::pair<std::int64_t, std::string_view> fits[] = {
        {1'234'567, "0001-01-01T12:00:00.1234567Z"},
        {1'230'000, "0001-01-01T12:00:00.123Z"},
        {0, "0001-01-01T12:00:00Z"},
    };
    for (auto [fraction, text] : fits) {
        int count = static_cast<int>(text.size()) - 21;  // the digits after the point
        auto value = DateTime::FromTicks(noon + fraction, DateTimeKind::Utc, 0, count < 0 ? 0 : count);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->ToString(), text);
        EXPECT_EQ(DateTime::Parse(text), value);
    }
}

TEST(DateTime, ConvertsToAndFromUtc) {
    auto offset = DateTime::Parse("2024-05-01T10:30:00+02:00");
    auto utc = DateTime::Parse("2024-05-01T08:30:00Z");
    EXPECT_EQ(offset->ToUtc(), utc->ToUtc());
    EXPECT_NE(offset, utc);
    auto now = std::chrono::system_clock::now();
    DateTime stamped = DateTime::FromUtc(now);
    EXPECT_EQ(stamped.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(stamped.ToUtc(), std::chrono::floor<DateTime::Ticks100ns>(now));
    EXPECT_EQ(DateTime::FromUtc(std::chrono::system_clock::time_point()).ToString(), "1970-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::FromTicks(DateTime::TicksPerSecond / 4)->ToString(), "0001-01-01T00:00:00.25");
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
