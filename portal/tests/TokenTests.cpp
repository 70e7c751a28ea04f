/*
 * Tests the launch-token code from the bottom up: the base64url codec, then JsonWebToken, which
 * signs and checks HS256 tokens under a key it is given, then JWT_Helper, which fetches the key
 * itself. The lower layer reports a failed decode as an error value with a Failure kind, while
 * JWT_Helper gives back an empty result and logs an exception. Where a time limit matters the time
 * comes from a ManualWallClock, passed in directly or set on JWT_Helper. The fixture stores a
 * secret before each JWT_Helper test, and some tests then replace it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "PortalTestSupport.hpp"
#include "platform/android/JavaClass.hpp"
#include "portal/Base64Url.hpp"
#include "portal/Hs256.hpp"
#include "portal/JWT_Helper.hpp"
#include "portal/JsonWebToken.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;
using namespace std::chrono;

TEST(Base64UrlCodec, EncodesWithoutPaddingAndDecodesStrictly) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // The last case reaches the two characters in which this alphabet differs from plain base64:
    // bytes FB FF split into the six-bit values 62, 63 and 60, written "-", "_" and "8".
    for (const Case& c :
         {Case{"", ""}, Case{"f", "Zg"}, Case{"fo", "Zm8"}, Case{"foo", "Zm9v"}, Case{"\xfb\xff", "-_8"}}) {
        EXPECT_EQ(Base64UrlEncode(std::string_view(c.text)), c.encoded);
        auto decoded = Base64UrlDecode(c.encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.text);
    }
    // Each text breaks one rule: padding, a lone character that carries only six bits, "+" and "/"
    // from the plain alphabet, a space, and "Zh", whose last four bits are 0001 although a single
    // byte leaves them unused. Accepting it would give the byte "f" a second spelling beside "Zg".
    for (const char* bad : {"Zg==", "Z", "Zm+v", "Zm/v", "Zm 9v", "Zh"})
        EXPECT_FALSE(Base64UrlDecode(bad)) << bad;
}

// RFC 7515 appendix A.1: an HS256 token under a byte key.
constexpr const char* kRfcToken =
    "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9."
    "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ."
    "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
// This is base64url text and has to be decoded to bytes before it can serve as the key.
constexpr const char* kRfcKey =
    "AyM1SysPpbyDfgZld3umj1qzKObwVMkoqQ-EstJQLr_T-1qS0gZH75aKtMN3Yj0iPS4hcgUuTwjAzZr1Z9CAow";

TEST(JsonWebTokenCodec, VerifiesTheRfcExampleBeforeItsExpiry) {
    auto key = Base64UrlDecode(kRfcKey);
    ASSERT_TRUE(key);
    // The token expires at 1300819380. One second earlier it is accepted and at that very second
    // it is refused, so the expiry time itself lies outside the valid span.
    ManualWallClock before(system_clock::time_point(seconds(1300819379)));
    auto payload = JsonWebToken::DecodeHs256(kRfcToken, *key, before);
    ASSERT_TRUE(payload) << payload.error().Message;
    EXPECT_EQ((*payload)["iss"], "joe");
    EXPECT_EQ((*payload)["http://example.com/is_root"], true);

    ManualWallClock atExpiry(system_clock::time_point(seconds(1300819380)));
    auto expired = JsonWebToken::DecodeHs256(kRfcToken, *key, atExpiry);
    ASSERT_FALSE(expired);
    EXPECT_EQ(JsonWebToken::FailureOf(expired.error()), JsonWebToken::Failure::Expired);
    EXPECT_EQ(expired.error().Message, "Token has expired");
}

TEST(JsonWebTokenCodec, RefusesTokensThatAreNotSignedHs256) {
    std::vector<std::uint8_t> key{1, 2, 3};
    const std::string payload = Base64UrlEncode(std::string_view(R"({"a":1})"));
    // Signs whatever header it gets with the right key, so a refusal of the header cases cannot
    // come from the signature. The signature covers the encoded header, the dot and the encoded
    // payload.
    auto signedWith = [&](std::string_view header) {
        std::string input = Base64UrlEncode(header) + "." + payload;
        return input + "." + Base64UrlEncode(HmacSha256(key, input));
    };
    struct Case {
        std::string token;
        JsonWebToken::Failure failure;
    };
    // An HS256 signature is 32 bytes, or 43 characters. The extra "x" makes 44, which still
    // decodes, so the signature is wrong but the form is not. Cutting at 30 leaves a 20-character
    // header, a dot and 9 characters of payload, so the third part is missing. The algorithm name
    // must match in case, whereas the check after the loop accepts the type in lower case.
    const Case cases[] = {
        // RFC 7519 section 6.1, the unsecured token.
        {"eyJhbGciOiJub25lIn0."
         "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290"
         "Ijp0cnVlfQ.",
         JsonWebToken::Failure::UnsupportedAlgorithm},
        {signedWith(R"({"alg":"none"})"), JsonWebToken::Failure::UnsupportedAlgorithm},
        {signedWith(R"({"alg":"HS512"})"), JsonWebToken::Failure::UnsupportedAlgorithm},
        {signedWith(R"({"alg":"hs256"})"), JsonWebToken::Failure::UnsupportedAlgorithm},
        {signedWith(R"({"typ":"JWT"})"), JsonWebToken::Failure::UnsupportedAlgorithm},
        {signedWith(R"({"alg":"HS256","typ":"JOSE+JSON"})"), JsonWebToken::Failure::UnsupportedAlgorithm},
        {signedWith(R"({"alg":"HS256","typ":"JWT"})") + "x", JsonWebToken::Failure::InvalidSignature},
        {signedWith(R"({"alg":"HS256"})").substr(0, 30), JsonWebToken::Failure::Malformed},
        {"", JsonWebToken::Failure::Malformed},
        {"a.b", JsonWebToken::Failure::Malformed},
        {"a.b.c.d", JsonWebToken::Failure::Malformed},
        {"!!.e30.", JsonWebToken::Failure::Malformed},
    };
    for (const Case& c : cases) {
        auto result = JsonWebToken::DecodeHs256(c.token, key);
        ASSERT_FALSE(result) << c.token;
        EXPECT_EQ(JsonWebToken::FailureOf(result.error()), c.failure)
            << c.token << ": " << result.error().Message;
    }
    EXPECT_TRUE(JsonWebToken::DecodeHs256(signedWith(R"({"alg":"HS256","typ":"jwt"})"), key));
    // An empty key gives an error value when decoding, even for a correctly signed token, but an
    // exception when encoding.
    EXPECT_EQ(
        JsonWebToken::FailureOf(JsonWebToken::DecodeHs256(signedWith(R"({"alg":"HS256"})"), {}).error()),
        JsonWebToken::Failure::EmptyKey);
    EXPECT_THROW(JsonWebToken::EncodeHs256(Json::object(), {}), ArgumentException);
}

TEST(JsonWebTokenCodec, ChecksTimeClaimsAfterTheSignature) {
    std::vector<std::uint8_t> key{'k'};
    ManualWallClock clock(system_clock::time_point(seconds(1'700'000'000)));
    struct Case {
        Json payload;
        std::optional<JsonWebToken::Failure> failure;
    };
    // There is no leeway around the clock's 1'700'000'000. An exp equal to now has expired, while
    // half a second more is still valid, so fractions count; an nbf equal to now is valid. A claim
    // that is present but null or text is an error and is not treated as missing.
    const Case cases[] = {
        {{{"exp", 1'700'000'000 - 60}}, JsonWebToken::Failure::Expired},
        {{{"exp", 1'700'000'000}}, JsonWebToken::Failure::Expired},
        {{{"exp", 1'700'000'000.5}}, std::nullopt},
        {{{"nbf", 1'700'000'060}}, JsonWebToken::Failure::NotYetValid},
        {{{"nbf", 1'700'000'000}}, std::nullopt},
        {{{"exp", "soon"}}, JsonWebToken::Failure::InvalidTimeClaim},
        {{{"nbf", nullptr}}, JsonWebToken::Failure::InvalidTimeClaim},
        {Json::array({1}), JsonWebToken::Failure::PayloadNotObject},
    };
    for (const Case& c : cases) {
        // Encoding does not reject these payloads, so each one carries a good signature and only
        // the decoding step can refuse it.
        auto result = JsonWebToken::DecodeHs256(JsonWebToken::EncodeHs256(c.payload, key), key, clock);
        if (c.failure) {
            ASSERT_FALSE(result) << c.payload.dump();
            EXPECT_EQ(JsonWebToken::FailureOf(result.error()), *c.failure) << c.payload.dump();
        } else {
            EXPECT_TRUE(result) << c.payload.dump();
        }
    }
}

class LaunchToken : public Testing::PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        Engine::StoredSettings::SetString("ZyvoJwtSecret", "shared-secret-for-tests");
    }
    void TearDown() override {
        // The helper is given a pointer to a clock that lives in a test's body; without this reset
        // a later test could read a clock that is gone.
        JWT_Helper::SetClock(nullptr);
        PortalTest::TearDown();
    }
};

TEST_F(LaunchToken, RoundTripKeepsMemberOrderAndIsDeterministic) {
    Json payload = Json::parse(R"({"z":1,"LobbyApplicationID":"com.zyvo.lobby","a":{"y":[1,2],"b":null}})");
    auto token = JWT_Helper::EncodeToken(payload);
    ASSERT_TRUE(token);
    EXPECT_EQ(JWT_Helper::EncodeToken(payload), token);
    auto decoded = JWT_Helper::DecodeToken(*token);
    ASSERT_TRUE(decoded);
    // Comparing the text and not the values makes member order count: sorted names would put "z"
    // last, while here it comes first.
    EXPECT_EQ(decoded->dump(), payload.dump());
    EXPECT_FALSE(decoded->contains("exp"));
}

TEST_F(LaunchToken, FailuresAreLoggedWithoutSecretOrPayload) {
    Json payload = {{"PlayerLoginToken", "9876"}};
    auto token = JWT_Helper::EncodeToken(payload);
    ASSERT_TRUE(token);

    Engine::StoredSettings::SetString("ZyvoJwtSecret", "another-secret");
    EXPECT_FALSE(JWT_Helper::DecodeToken(*token));
    EXPECT_EQ(Console().Count(LogType::Exception, "Token has invalid signature"), 1u);

    Engine::StoredSettings::SetString("ZyvoJwtSecret", "shared-secret-for-tests");
    ManualWallClock clock(system_clock::time_point(seconds(1'700'000'000)));
    JWT_Helper::SetClock(&clock);
    EXPECT_FALSE(JWT_Helper::DecodeToken(*JWT_Helper::EncodeToken({{"exp", 1'700'000'000 - 60}})));
    EXPECT_EQ(Console().Count(LogType::Exception, "Token has expired"), 1u);
    // A token that is not valid yet is logged with the invalid-signature text, so that count rises
    // from 1 to 2.
    EXPECT_FALSE(JWT_Helper::DecodeToken(*JWT_Helper::EncodeToken({{"nbf", 1'700'000'060}})));
    EXPECT_EQ(Console().Count(LogType::Exception, "Token has invalid signature"), 2u);
    EXPECT_FALSE(JWT_Helper::DecodeToken(""));
    EXPECT_FALSE(JWT_Helper::DecodeToken("no-dots-here"));

    // Taken after all the failures above, so it covers each of them. The search uses only the tail
    // of the first secret, which also catches a partly printed one.
    std::string log = LogText();
    EXPECT_EQ(log.find("9876"), std::string::npos);
    EXPECT_EQ(log.find("secret-for-tests"), std::string::npos);
    EXPECT_EQ(log.find("another-secret"), std::string::npos);
}

TEST_F(LaunchToken, NoSecretOrNoPluginGivesNone) {
    ::unsetenv("ZYVO_JWT_SECRET");
    Engine::StoredSettings::SetString("ZyvoJwtSecret", "");
    EXPECT_FALSE(JWT_Helper::EncodeToken({{"a", 1}}));
    EXPECT_FALSE(JWT_Helper::DecodeToken(kRfcToken));
    EXPECT_EQ(Console().Count(LogType::Exception, "no launch-token secret"), 2u);
}

TEST_F(LaunchToken, SecretMayComeFromTheEnvironment) {
    Engine::StoredSettings::SetString("ZyvoJwtSecret", "");
    ::setenv("ZYVO_JWT_SECRET", "from-the-environment", 1);
    auto token = JWT_Helper::EncodeToken({{"a", 1}});
    ::unsetenv("ZYVO_JWT_SECRET");
    // The variable is removed before this check, because a failing ASSERT returns at once and
    // would leave it set for later tests.
    ASSERT_TRUE(token);
    // The bytes of the text are the key as they stand, with no base64 step. Decoding with
    // JsonWebToken proves this without going through the helper.
    auto key = AsBytes("from-the-environment");
    EXPECT_TRUE(JsonWebToken::DecodeHs256(*token, key));
}

TEST_F(LaunchToken, MissingPluginGivesNone) {
    // The stored secret is still set, yet both calls fail, because the helper reaches it through
    // this plugin class.
    Platform::Android::JavaClass::Unregister(Platform::Android::KeysPluginClassName);
    EXPECT_FALSE(JWT_Helper::EncodeToken({{"a", 1}}));
    EXPECT_FALSE(JWT_Helper::DecodeToken(kRfcToken));
    EXPECT_EQ(Console().Count(LogType::Exception, "ClassNotFoundException"), 2u);
}

TEST_F(LaunchToken, EmptySecretFromThePluginIsRefused) {
    // Registers a plugin whose static getInstance hands out an object with an empty getJwtSecret
    // result. The lambda holds its own shared pointer, so that object lives as long as the method
    // does.
    auto statics = Platform::Android::JavaClass::Register(Platform::Android::KeysPluginClassName);
    auto plugin = std::make_shared<Platform::Android::JavaObject>("keys");
    plugin->DefineMethod("getJwtSecret",
                         [](auto&, auto) -> Platform::Android::JavaValue { return std::string(); });
    statics->DefineMethod("getInstance",
                          [plugin](auto&, auto) -> Platform::Android::JavaValue { return plugin; });
    EXPECT_FALSE(JWT_Helper::EncodeToken({{"a", 1}}));
    EXPECT_EQ(Console().Count(LogType::Exception, "secret is empty"), 1u);
}

// PyJWT reads our tokens and we read its tokens.
TEST_F(LaunchToken, InteroperatesWithPyJwt) {
    const std::string secret = "shared-secret-for-tests";
    Json payload =
        Json::parse(R"({"LobbyApplicationID":"com.zyvo.lobby","SessionID":"s-1","Args":{"n":[1,"two"]}})");
    auto ours = JWT_Helper::EncodeToken(payload);
    ASSERT_TRUE(ours);
    auto read =
        Testing::RunProcess({"/usr/bin/python3", "-c",
                             "import jwt, json, sys\n"
                             "print(json.dumps(jwt.decode(sys.argv[2], sys.argv[1], algorithms=['HS256'])))",
                             secret, *ours});
    ASSERT_EQ(read.exitCode, 0) << read.output;
    EXPECT_EQ(Json::parse(read.output), payload);

    // Printing with end='' matters: a newline after the token would become part of its signature
    // text.
    auto theirs = Testing::RunProcess(
        {"/usr/bin/python3", "-c",
         "import jwt, json, sys\n"
         "print(jwt.encode(json.loads(sys.argv[2]), sys.argv[1], algorithm='HS256'), end='')",
         secret, payload.dump()});
    ASSERT_EQ(theirs.exitCode, 0) << theirs.output;
    auto decoded = JWT_Helper::DecodeToken(theirs.output);
    ASSERT_TRUE(decoded) << LogText();
    EXPECT_EQ(*decoded, payload);

    auto forged = Testing::RunProcess(
        {"/usr/bin/python3", "-c",
         "import jwt, sys\nprint(jwt.encode({'a': 1}, 'wrong', algorithm='HS256'), end='')"});
    // Without this check a script that failed to run would give no usable token, and the refusal
    // below would prove nothing about the key.
    ASSERT_EQ(forged.exitCode, 0);
    EXPECT_FALSE(JWT_Helper::DecodeToken(forged.output));
}

}  // namespace
}  // namespace Zyvo::Portal
