/*
 * Checks the codecs that turn one field of a telegram into a value and back, together with the
 * factory that creates them from keywords. A codec reads or writes at an offset and returns the
 * offset after the field, which is how successive fields find their place. The tests pin exact
 * bytes, the returned offsets and the exception type for each kind of bad input. Written and
 * ReadBack below run a codec at offset 0, and most checks go through them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/BinaryIntCodecs.hpp"
#include "simulation/connectivity/messages/ByteCodecs.hpp"
#include "simulation/connectivity/messages/HexCodecs.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"
#include "simulation/connectivity/messages/TextCodecs.hpp"

using namespace Zyvo::Util::Messages;
using Bytes = std::vector<std::uint8_t>;

namespace {
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Returns the whole buffer, not just the part written. It is prefilled with 0xEE, so a byte the
// codec leaves alone shows up in the comparison. The size has to suit the field, since codecs
// refuse to write past the end.
Bytes Written(IFormatedReaderWriter& codec, const FieldValue& value, std::size_t size, int* end = nullptr) {
    Bytes data(size, 0xEE);
    int at = codec.Write(data, 0, value);
    if (end != nullptr) *end = at;
    return data;
}

FieldValue ReadBack(IFormatedReaderWriter& codec, const Bytes& data, int* end = nullptr) {
    FieldValue value;
    int at = codec.Read(data, 0, value);
    if (end != nullptr) *end = at;
    return value;
}
}  // namespace

TEST(BinaryIntCodecTest, ByteOrdersOnTheWire) {
    DWORDToInt dword;
    FourByteToInt four;
    // 25687412 is 0x0187F574. The DWORD codec puts the low word first but keeps each word
    // big-endian, giving F5 74 01 87, while FourByteToInt below is big-endian throughout, giving
    // 01 87 F5 74.
    EXPECT_EQ(Written(dword, 25687412, 4), (Bytes{0xF5, 0x74, 0x01, 0x87}));
    EXPECT_EQ(Written(dword, -1, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Written(dword, 65536, 4), (Bytes{0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(ReadBack(dword, Bytes{0xFF, 0xFF, 0xFF, 0xFF}), FieldValue(-1));
    EXPECT_EQ(Written(four, 25687412, 4), (Bytes{0x01, 0x87, 0xF5, 0x74}));
    EXPECT_TRUE(dword.Test());
    EXPECT_TRUE(four.Test());

    ThreeByteToInt three;
    // Three bytes are not sign-extended: FF FF FF is 16777215, whereas four such bytes read as -1
    // above.
    EXPECT_EQ(ReadBack(three, Bytes{0xFF, 0xFF, 0xFF}), FieldValue(16777215));
    SmallEndianTwoByteToInt little;
    EXPECT_EQ(Written(little, 0x1234, 2), (Bytes{0x34, 0x12}));
    TwoByteToInt two;
    // Binary codecs keep the low bytes of a number that is too wide, so 0x12345 becomes 0x2345
    // without an error. The hex codecs throw in that case.
    EXPECT_EQ(Written(two, 0x12345, 2), (Bytes{0x23, 0x45}));
    EXPECT_TRUE(two.Test());

    int end = 0;
    OneByteToChar one;
    EXPECT_EQ(ReadBack(one, Bytes{0x41}, &end), FieldValue(u'A'));
    EXPECT_EQ(end, 1);
    // An int is not accepted for a char field, even though 65 is the code of 'A'.
    EXPECT_THROW(Written(one, 65, 1), Zyvo::Util::InvalidCastException);
}

TEST(BinaryIntCodecTest, ConversionOfWhatIsWritten) {
    FourByteToInt four;
    // Fractions are cut towards zero, so -7.9 is written as -7 and not as -8.
    EXPECT_EQ(Written(four, 7.9, 4), Written(four, 7, 4));
    EXPECT_EQ(Written(four, -7.9, 4), Written(four, -7, 4));
    // A 64-bit integer is cut to its low 32 bits, here 5, while the double 3e10 further down is an
    // overflow error.
    EXPECT_EQ(Written(four, std::int64_t{0x1'0000'0005}, 4), Written(four, 5, 4));
    EXPECT_EQ(Written(four, "42", 4), Written(four, 42, 4));
    EXPECT_EQ(Written(four, std::uint8_t{9}, 4), Written(four, 9, 4));
    EXPECT_EQ(Written(four, Decimal{12.5}, 4), Written(four, 12, 4));
    EXPECT_THROW(Written(four, "4x", 4), Zyvo::FormatException);
    // A float is refused although a double is converted, so the exact type held by the FieldValue
    // matters.
    EXPECT_THROW(Written(four, 1.5f, 4), Zyvo::Util::NotImplementedException);
    EXPECT_THROW(Written(four, FieldValue(), 4), Zyvo::Util::NotImplementedException);
    EXPECT_THROW(Written(four, 3e10, 4), Zyvo::Util::OverflowException);
}

TEST(BinaryIntCodecTest, PastTheEndIsARangeErrorAndTouchesNothing) {
    FourByteToInt four;
    Bytes data{1, 2, 3};
    FieldValue value;
    EXPECT_THROW(four.Read(data, 0, value), Zyvo::Util::IndexOutOfRangeException);
    EXPECT_THROW(four.Read(data, -1, value), Zyvo::Util::IndexOutOfRangeException);
    // The range is checked before the first byte is stored; otherwise the comparison below would
    // find the buffer half overwritten.
    EXPECT_THROW(four.Write(data, 0, 5), Zyvo::Util::IndexOutOfRangeException);
    EXPECT_EQ(data, (Bytes{1, 2, 3}));
}

TEST(HexCodecTest, EitherCaseInUpperCaseOutAndOverflowIsAnError) {
    TwoHexByteToInt two;
    EXPECT_EQ(ReadBack(two, Text("ff")), FieldValue(255));
    EXPECT_EQ(ReadBack(two, Text("FF")), FieldValue(255));
    EXPECT_EQ(Written(two, 171, 2), Text("AB"));
    EXPECT_THROW(ReadBack(two, Text("G1")), Zyvo::FormatException);

    // A value that does not fit would leave the field unwritten and shift the telegram: it is an error.
    Bytes data = Text("..");
    // Two hex digits reach 255, and 300 is 0x12C, which needs three.
    EXPECT_THROW(two.Write(data, 0, 300), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(two.Write(data, 0, -1), Zyvo::ArgumentOutOfRangeException);
    EXPECT_EQ(data, Text(".."));

    ThreeHexByteToInt three;
    FourHexByteToInt four;
    EXPECT_EQ(ReadBack(three, Text("FFF")), FieldValue(4095));
    EXPECT_EQ(ReadBack(four, Text("1234")), FieldValue(0x1234));
    EXPECT_THROW(Written(three, 4096, 3), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(Written(four, 65536, 4), Zyvo::ArgumentOutOfRangeException);
    EXPECT_TRUE(two.Test());
    EXPECT_TRUE(three.Test());
    EXPECT_TRUE(four.Test());
}

TEST(TextCodecTest, FixedSizedIntZeroFillsAndRefusesWrongLengths) {
    FixedSizedInt codec(4);
    EXPECT_EQ(Written(codec, 12, 4), Text("0012"));
    try {
        Written(codec, 12345, 4);
        FAIL();
    } catch (const Zyvo::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Error encoding 12345 length different fro size 4");
    }
    // Negative numbers are refused here on writing, although " -42" is accepted on reading.
    EXPECT_THROW(Written(codec, -12, 4), Zyvo::InvalidOperationException);
    EXPECT_THROW(Written(codec, 12.0, 4), Zyvo::Util::InvalidCastException);
    EXPECT_EQ(ReadBack(codec, Text(" -42")), FieldValue(-42));
    // Text that is no number reads as 0 instead of throwing, unlike in the hex and separator
    // codecs.
    EXPECT_EQ(ReadBack(codec, Text("abcd")), FieldValue(0));
    EXPECT_TRUE(codec.Test());
}

TEST(TextCodecTest, FixedSizedFloatIsCultureInvariant) {
    // Width 7 with 2 decimals leaves four integer digits: 4 + 1 for the point + 2.
    FixedSizedFloat codec(7, 2);
    EXPECT_EQ(codec.Pattern(), "0000.00");
    EXPECT_EQ(Written(codec, 3.14159f, 7), Text("0003.14"));
    // The float nearest to 2.675 lies slightly below it, at about 2.67499995, so rounding its
    // exact binary value would give 2.67. The expected 2.68 requires rounding the decimal form.
    EXPECT_EQ(Written(codec, 2.675f, 7), Text("0002.68"));
    // Rounding carries this to 10000.00, which has 8 characters, so the length must be checked
    // after formatting.
    EXPECT_THROW(Written(codec, 9999.995f, 7), Zyvo::InvalidOperationException);
    EXPECT_EQ(ReadBack(codec, Text("0003.14")), FieldValue(3.14f));
    // The fallback for unreadable text is the integer 0, not a float zero.
    EXPECT_EQ(ReadBack(codec, Text("letters")), FieldValue(0));
    try {
        Written(codec, -3.0f, 7);
        FAIL();
    } catch (const Zyvo::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Error encoding -0003.00 length 8 different from size 7");
    }
    EXPECT_THROW(Written(codec, 3.0, 7), Zyvo::Util::InvalidCastException);
    FixedSizedFloat wide(15, 3);
    EXPECT_TRUE(wide.Test());
    EXPECT_FALSE(codec.Test());
}

TEST(TextCodecTest, StringsFixedPaddedAndToTheEnd) {
    FixedSizedString fixed(5);
    EXPECT_EQ(Written(fixed, "ab", 5), Text("ab   "));
    EXPECT_EQ(ReadBack(fixed, Text("ab   ")), FieldValue("ab   "));
    // Byte 0xE9 becomes the character U+00E9, which is the two bytes C3 A9 in UTF-8. The literal
    // is split because the "b" after \xA9 would otherwise be taken as a further hex digit.
    EXPECT_EQ(ReadBack(fixed, Bytes{'a', 0xE9, 'b', ' ', ' '}), FieldValue("a\xC3\xA9"
                                                                           "b  "));
    // Text that does not fit is an error rather than a silently blank field.
    EXPECT_THROW(Written(fixed, "abcdef", 5), Zyvo::InvalidOperationException);

    // With true the padding goes in front of the text, with false behind it; reading strips it
    // from that same side.
    FixedSizedPaddedString right(6, '.', true);
    FixedSizedPaddedString left(6, '.', false);
    EXPECT_EQ(Written(right, "ab", 6), Text("....ab"));
    EXPECT_EQ(ReadBack(right, Text("....ab")), FieldValue("ab"));
    EXPECT_EQ(Written(left, "ab", 6), Text("ab...."));
    EXPECT_EQ(ReadBack(left, Text("ab....")), FieldValue("ab"));
    EXPECT_THROW(Written(left, "abcdefg", 6), Zyvo::InvalidOperationException);

    StringToTheEnd rest;
    int end = 0;
    EXPECT_EQ(ReadBack(rest, Text("hello"), &end), FieldValue("hello"));
    EXPECT_EQ(end, 5);
    Written(rest, 42, 5, &end);
    // The number is written as its text "42", so the offset stops at 2 and the rest of the buffer
    // is not part of the field.
    EXPECT_EQ(end, 2);
}

TEST(TextCodecTest, SeparatedFields) {
    IntBeforeSeparator number(';');
    int end = 0;
    EXPECT_EQ(ReadBack(number, Text("42;7"), &end), FieldValue(42));
    // The offset is past the separator, so the next field starts at the 7.
    EXPECT_EQ(end, 3);
    EXPECT_THROW(ReadBack(number, Text("42")), Zyvo::Util::IndexOutOfRangeException);
    EXPECT_THROW(ReadBack(number, Text("4x;")), Zyvo::FormatException);
    EXPECT_EQ(Written(number, 124, 4, &end), Text("124;"));
    EXPECT_TRUE(number.Test());

    StringBeforeSeparator text(';');
    // Bytes above 0x7F are not decoded here: 0xC3 reads as a question mark, unlike in
    // FixedSizedString.
    EXPECT_EQ(ReadBack(text, Bytes{'a', 0xC3, ';'}, &end), FieldValue("a?"));
    EXPECT_EQ(end, 3);
    EXPECT_EQ(Written(text, "ab", 3, &end), Text("ab;"));
    EXPECT_EQ(Written(text, "\xC3\xA9", 2, &end), (Bytes{0, 0}));
    // The separator is '.' after Test(), no longer the ';' given to the constructor, so checks
    // that rely on ';' have to come before this call.
    EXPECT_TRUE(text.Test());
    EXPECT_EQ(text.Separator(), '.');

    PaddedStringToInt padded;
    EXPECT_EQ(ReadBack(padded, Text("  42  "), &end), FieldValue(42));
    // Reading stops after the digits, at 4; the two trailing spaces are left to whatever reads
    // next.
    EXPECT_EQ(end, 4);
    EXPECT_THROW(ReadBack(padded, Text("    ")), Zyvo::FormatException);
    EXPECT_THROW(Written(padded, 1, 4), Zyvo::Util::NotImplementedException);
}

TEST(ByteCodecTest, RunsOfBytes) {
    int end = 0;
    VABytesToTheEnd va;
    // The three bytes are framed by "VA" on both sides: 2 + 3 + 2 = 7.
    Bytes framed = Written(va, Bytes{1, 2, 3}, 7, &end);
    EXPECT_EQ(framed, (Bytes{'V', 'A', 1, 2, 3, 'V', 'A'}));
    EXPECT_EQ(end, 7);
    EXPECT_EQ(ReadBack(va, framed, &end), FieldValue(Bytes{1, 2, 3}));
    EXPECT_EQ(end, 7);
    // Three bytes cannot hold both markers, so the lone 'V' must not be taken as the closing one.
    EXPECT_THROW(ReadBack(va, Bytes{'V', 'A', 'V'}), Zyvo::Util::IndexOutOfRangeException);

    BytesToTheEnd rest;
    EXPECT_EQ(ReadBack(rest, Bytes{4, 5}, &end), FieldValue(Bytes{4, 5}));
    EXPECT_THROW(Written(rest, "text", 4), Zyvo::Util::InvalidCastException);

    FixedByteArray fixed(2);
    EXPECT_EQ(ReadBack(fixed, Bytes{4, 5, 6}, &end), FieldValue(Bytes{4, 5}));
    EXPECT_EQ(end, 2);

    FixedSizeIgnore ignore(2);
    Bytes data{7, 8};
    // Writing only moves the offset by the size. It accepts an empty value and leaves the buffer
    // as it was.
    EXPECT_EQ(ignore.Write(data, 0, FieldValue()), 2);
    EXPECT_EQ(data, (Bytes{7, 8}));
    EXPECT_EQ(ReadBack(ignore, data), FieldValue(0));
    // A short buffer is an incomplete field, not one that ends past the data.
    EXPECT_THROW(ReadBack(ignore, Bytes{7}), Zyvo::Util::IndexOutOfRangeException);
}

TEST(ReaderWriterFactoryTest, KeywordsAndTheirParameters) {
    ReaderWriterFactory factory;
    // Parameters may stand before or after the keyword. Unknown keywords, missing or unusable
    // parameters and an unclosed bracket give a null reader rather than an exception, so callers
    // have to test the result.
    struct Case {
        const char* keyword;
        bool known;
    } cases[] = {
        {"DWORDToInt", true},
        {"OneByteToChar", true},
        {"(4)FixedSizedInt", true},
        {"(7,2)FixedSizedFloat", true},
        {"(7,0)FixedSizedFloat", false},
        {"(6,0x20,true)FixedSizedPaddedString", true},
        {"(6,.,maybe)FixedSizedPaddedString", false},
        {"IntBeforeSeparator(;)", true},
        {"(;)StringBeforeSeparator", true},
        {"(0)FixedSizedString", false},
        {"FixedSizedInt", false},
        {"Nothing", false},
        {"(4FixedSizedInt", false},
        {"", false},
        {"IntBeforeSeparator(,)", true},
        {"IntBeforeSeparator()", false},
    };
    for (const Case& c : cases) EXPECT_EQ(factory.CreateReader(c.keyword) != nullptr, c.known) << c.keyword;

    // 0x2C is the comma. The hex form makes it usable as padding although commas also separate the
    // parameters.
    auto padded = factory.CreateReader("(4,0x2C,false)FixedSizedPaddedString");
    EXPECT_EQ(Written(*padded, "a", 4), Text("a,,,"));
}
