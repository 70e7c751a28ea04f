/*
 * Checks that an Error brings its kind, message and causing exception through std::expected, and
 * that the argument exceptions report the right parameter name and text. The first test takes its
 * failure from Parse and then builds an Error from plain text; the second runs a table of
 * exceptions through the same two comparisons.
 */
#include <gtest/gtest.h>

#include <expected>

#include "core/Error.hpp"
#include "core/Exceptions.hpp"

namespace Zyvo {
namespace {

std::expected<int, Error> Parse(bool good) {
    if (!good) return Fail(Error::Of(ErrorKind::InvalidInput, FormatException("not a number")));
    return 7;
}

TEST(ErrorTests, CarriesKindTextAndCause) {
    auto bad = Parse(false);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().Kind, ErrorKind::InvalidInput);
    EXPECT_EQ(bad.error().Message, "not a number");
    EXPECT_TRUE(bad.error().Holds<FormatException>());
    // Holds also matches a base class of the stored exception, but not the unrelated IOException.
    EXPECT_TRUE(bad.error().Holds<Exception>());
    EXPECT_FALSE(bad.error().Holds<IOException>());
    EXPECT_EQ(Parse(true).value(), 7);

    // An Error made from bare text has no exception behind it, so Holds is false even for
    // std::exception.
    Error plain = std::string("text only");
    EXPECT_EQ(plain.Kind, ErrorKind::Unknown);
    EXPECT_EQ(plain.ToString(), "text only");
    EXPECT_FALSE(plain.Exception);
    EXPECT_FALSE(plain.Holds<std::exception>());
}

// Every argument error names its parameter first, whichever class it is.
TEST(ErrorTests, ArgumentFactoriesTakeTheParameterFirst) {
    struct Case {
        // An ArgumentException held by value keeps only the base part of what initializes it, so
        // name and text must live there.
        ArgumentException error;
        std::string param, text;
    } cases[] = {
        {ArgumentException::For("key", "An extension with that key exists."), "key",
         "An extension with that key exists."},
        {ArgumentNullException::For("mesh"), "mesh", "Value cannot be null."},
        {ArgumentNullException::For("mesh", "No mesh given!"), "mesh", "No mesh given!"},
        {ArgumentOutOfRangeException::For("index"), "index",
         "Specified argument was out of the range of valid values."},
        {ArgumentOutOfRangeException::For("index", "Index was out of range."), "index",
         "Index was out of range."},
        {ArgumentException("no parameter"), "", "no parameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.error.ParamName(), c.param);
        EXPECT_EQ(c.error.Message(), c.text);
    }
    EXPECT_THROW(throw ArgumentNullException::For("x"), ArgumentException);
}

}  // namespace
}  // namespace Zyvo
