/*
 * Checks that xAPI statements built from a launch statement carry the right identity, address,
 * time, score and extensions, and that unusable input is refused with an exception. The fixture
 * installs a fixed clock shared by the factory, so timestamps are repeatable and whole statements
 * can be compared with a stored golden file. Built statements are also passed to an independent
 * xAPI validator, which is itself shown two faults to prove it notices them. The later tests need
 * no fixture: they read addresses, ids and roles back out of launch statements and check the text
 * form of the machine's hardware address.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "PortalTestSupport.hpp"
#include "core/Exceptions.hpp"
#include "portal/ParameterKeys.hpp"
#include "portal/XapiExtensions.hpp"
#include "portal/XapiStatementFactory.hpp"
#include "portal/XapiVocabulary.hpp"
#include "testing/backends/XapiValidator.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;
using Xapi::Statement;
using Factory = XapiStatementFactory;

// The path is rooted in the source tree through a compile-time macro, so the result does not
// depend on the working directory, and an update run rewrites the checked-in file itself.
const std::filesystem::path kGolden =
    std::filesystem::path(ZYVO_SOURCE_DIR) / "portal/tests/golden/statements.json";

// Holds one factory over the standard launch statement plus the clock it reads. The clock is
// registered through a static setter, so it is state shared by every factory, including those a
// test constructs for itself.
class StatementFactory : public Testing::PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        // 2024-03-05 13:07:09.120 UTC, an hour east of it.
        clock.Set(WallClock::TimePoint(std::chrono::milliseconds(1709644029120)));
        clock.SetOffset(std::chrono::minutes(60));
        // The factory class keeps a bare pointer to this member. It is registered after the time
        // and offset are set, and must be cleared before the fixture is destroyed.
        Factory::SetClock(&clock);
    }
    void TearDown() override {
        // Clearing the pointer here, while the clock member still exists, keeps later tests from
        // reading a destroyed object.
        Factory::SetClock(nullptr);
        PortalTest::TearDown();
    }

    ManualWallClock clock;
    // Constructed before SetUp runs, thus before the manual clock is installed. Expected
    // timestamps still hold because the time is read when a statement is built, not when the
    // factory is.
    Factory factory{Testing::LaunchStatement(), "session-1", "device-1"};
};

TEST_F(StatementFactory, EveryStatementMatchesItsGoldenJsonAndIsValidXapi) {
    World().Step(6, 0.2);  // the step statement carries the engine's time: 1.2 s
    ExtensionPairs scoring{{"https://vocab.zyvo.example/xapi/extensions/attempts", "2"}};
    // The names are the keys in the golden file. They must be unique: a repeated name would
    // overwrite its predecessor in the JSON object and make the size check below fail.
    std::vector<std::pair<std::string, Statement>> built = {
        {"initialized", factory.CreateInitialisedStatement()},
        {"completed", factory.CreateCompletedStatement()},
        {"completed with score", factory.CreateCompletedStatement(Factory::CreateScore(0.75f), true)},
        {"suspended", factory.CreateSuspendedStatement()},
        {"resumed", factory.CreateResumedStatement()},
        {"terminated", factory.CreateTerminatedStatement()},
        {"failed", factory.CreateFailedStatement(Factory::CreateScore(0.3f))},
        {"passed", factory.CreatePassedStatement(Factory::CreateScore(0.9f))},
        {"requested", factory.CreateRequestedStatement()},
        {"continued", factory.CreatePingStatement()},
        {"scoring", factory.CreateScoringStatement(Factory::CreateScore(0.5f), &scoring)},
        {"step started", factory.CreateStepStartedStatement("Open the valve", "en-US",
                                                            Factory::CreateScore(0.03f), "step-1")},
        {"compound experienced",
         factory.CreateCompoundExperiencedStatement("Check the seal", "nl-BE", true,
                                                    Factory::CreateScore(0.29f), &scoring, "step-2")},
    };
    Json actual = Json::object();
    std::vector<Json> all;
    for (const auto& [name, statement] : built) {
        actual[name] = statement.ToJson();
        all.push_back(statement.ToJson());
    }
    // With the variable set, the golden file is overwritten from the current output and then read
    // back, so the comparison proves nothing in that run; inspect the diff instead. The temporary
    // stream closes at the end of this statement, which flushes the file before it is opened for
    // reading.
    if (std::getenv("ZYVO_UPDATE_GOLDEN")) std::ofstream(kGolden) << actual.dump(2) << "\n";
    std::ifstream in(kGolden);
    // A fatal check, because parsing a stream that failed to open would only hide the real cause,
    // the missing path.
    ASSERT_TRUE(in) << kGolden;
    Json golden = Json::parse(in);
    for (const auto& [name, statement] : built) EXPECT_EQ(actual[name].dump(2), golden[name].dump(2)) << name;
    // The loop above visits built statements only, so this count is what catches a golden entry
    // whose statement is no longer built.
    EXPECT_EQ(golden.size(), built.size());

    auto problems = Zyvo::Testing::ValidateXapiStatements(all);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StatementFactory, SessionStatementsReuseTheLaunchActivityAndTheDefaultExtensions) {
    Statement launch = Testing::LaunchStatement();
    for (const Statement& s : {factory.CreateInitialisedStatement(), factory.CreateTerminatedStatement(),
                               factory.CreatePingStatement()}) {
        EXPECT_EQ(s.actor, launch.actor);
        EXPECT_EQ(s.object, launch.object);
        ASSERT_TRUE(s.context);
        EXPECT_EQ(s.context->registration, launch.context->registration);
        EXPECT_EQ(s.context->contextActivities->category.at(0).id, Vocabulary::Cmi5Category);
        Json extensions = s.ToJson()["context"]["extensions"];
        EXPECT_EQ(
            extensions.dump(),
            Json({{Factory::S_SessionID_URI, "session-1"}, {Factory::S_DeviceID_URI, "device-1"}}).dump());
        EXPECT_EQ(s.timestamp, "2024-03-05T14:07:09.120+01:00");
        // The factory leaves the statement id unset.
        EXPECT_FALSE(s.id);
    }
    Statement step = factory.CreateStepStartedStatement("x", "en-US", Factory::CreateScore(0.5f), "s");
    // The launch statement's full application id is com.zyvo.trainer.oculus, yet the step address
    // uses com.zyvo.trainer, followed by the step id.
    EXPECT_EQ(step.ObjectActivity()->id, "https://vocab.zyvo.example/xapi/instructions/com.zyvo.trainer/s");
    // Unlike the session statements, a step has no category, and it names the launch activity as
    // its parent instead of its object.
    EXPECT_TRUE(step.context->contextActivities->category.empty());
    EXPECT_EQ(step.context->contextActivities->parent.at(0), *launch.ObjectActivity());
    // Building changes nothing of the factory's own map.
    EXPECT_EQ(factory.DefaultContextExtensions.size(), 2u);
}

TEST_F(StatementFactory, ScoresKeepTheirDecimalValueAndRefuseValuesOutsideOneToZero) {
    // Expected values are doubles while the input is a float, and they are compared exactly.
    // Plainly widening 0.29f gives about 0.28999999, which would fail against 0.29, so the factory
    // has to recover the short decimal value. The raw score is that value times 100, here 29.
    struct Case {
        float value;
        double scaled;
        double raw;
        bool success;
    };
    for (Case c : {Case{0.75f, 0.75, 75, true}, Case{0.1f, 0.1, 10, false}, Case{0.29f, 0.29, 29, false},
                   Case{0.5f, 0.5, 50, true}, Case{0.49f, 0.49, 49, false}, Case{0.0f, 0, 0, false},
                   Case{1.0f, 1, 100, true}}) {
        Xapi::Score score = Factory::CreateScore(c.value);
        EXPECT_EQ(score.scaled, c.scaled) << c.value;
        EXPECT_EQ(score.raw, c.raw) << c.value;
        EXPECT_EQ(score.min, 0.0);
        EXPECT_EQ(score.max, 100.0);
        Xapi::Result result = Factory::CreateScoreResult(score);
        // Success starts at one half inclusive: 0.5 succeeds and 0.49 does not.
        EXPECT_EQ(result.success, c.success) << c.value;
        // A score result never claims completion, not even at 1.0.
        EXPECT_EQ(result.completion, false);
    }
    // NaN needs its own case because every ordered comparison with it is false, so a check written
    // as "below 0 or above 1" would let it through.
    for (float bad : {-0.01f, 1.01f, NAN, INFINITY})
        EXPECT_THROW(Factory::CreateScore(bad), ArgumentOutOfRangeException) << bad;
}

// Nothing the factory builds is a statement a record store must refuse.
TEST_F(StatementFactory, IrisLanguageTagsAndScoresAreCheckedWhereTheyAreBuilt) {
    struct IriCase {
        const char* suffix;
        const char* tail;
    };
    std::vector<Json> built;
    // Characters not allowed in an address are percent-encoded, non-ASCII ones byte by byte in
    // UTF-8, while the slash stays a separator. A percent sign that starts a valid escape is kept,
    // so "a%20b" is not encoded twice, but the lone one in "100%" becomes "%25". The literal for
    // "m\xC3\xBC" is split because "de" would otherwise be read as more hex digits.
    for (IriCase c : {IriCase{"step 2/part a", "step%202/part%20a"}, IriCase{"s?1#2", "s%3F1%232"},
                      IriCase{"m\xC3\xBC"
                              "de",
                              "m%C3%BCde"},
                      IriCase{"100%", "100%25"}, IriCase{"a%20b;v=1", "a%20b;v=1"}}) {
        Statement step =
            factory.CreateStepStartedStatement("x", "en-US", Factory::CreateScore(0.5f), c.suffix);
        EXPECT_EQ(step.ObjectActivity()->id,
                  std::string("https://vocab.zyvo.example/xapi/instructions/com.zyvo.trainer/") + c.tail);
        built.push_back(step.ToJson());
    }
    EXPECT_EQ(Factory::GetActivityUri("a b"), "https://vocab.zyvo.example/api/v1/a%20b");
    auto problems = Zyvo::Testing::ValidateXapiStatements(built);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The validator itself sees what the factory no longer writes.
    Json spaced = built.front();
    spaced["object"]["id"] = "https://vocab.zyvo.example/xapi/instructions/com.zyvo.trainer/step 2";
    spaced["object"]["definition"]["name"] = Json{{"English (UK)", "x"}};
    // Two problems are expected, one for the space in the id and one for the malformed language
    // key.
    EXPECT_EQ(Zyvo::Testing::ValidateXapiStatements({spaced}).size(), 2u);

    // Accepted shapes include script, region, variant, extended language, extension and
    // private-use parts, plus irregular registered tags such as "i-klingon". Letter case does not
    // matter.
    for (const char* tag : {"en", "en-US", "nl-BE", "zh-Hant-TW", "de-CH-1996", "sr-Latn-RS", "zh-yue-HK",
                            "x-klingon", "en-a-bbb-x-a-ccc", "sgn-BE-FR", "i-klingon", "EN-us"})
        EXPECT_NO_THROW(factory.CreateStepStartedStatement("x", tag, Factory::CreateScore(0.5f), "s")) << tag;
    // Refused are underscores, empty parts, a single-letter part with nothing after it, parts
    // longer than eight characters, and non-ASCII letters.
    for (const char* tag : {"English (UK)", "en_US", "", "e", "en-", "-en", "en--US", "123", "en-x", "en-a",
                            "toolongtag", "en-US-x-toolongtag", "\xC3\xA9n"})
        EXPECT_THROW(factory.CreateStepStartedStatement("x", tag, Factory::CreateScore(0.5f), "s"),
                     ArgumentException)
            << tag;

    // The score fields are given in the order scaled, raw, min, max, and an unset one is simply
    // not checked.
    struct ScoreCase {
        Xapi::Score score;
        bool valid;
    };
    // Scaled must lie in -1 to 1, raw between min and max, min strictly below max, and numbers
    // must be finite. So 5 within 5 to 5 fails. A scaled value of -1 passes here although
    // CreateScore refuses negatives, since these scores are filled in directly.
    for (ScoreCase c :
         {ScoreCase{{1.5, std::nullopt, std::nullopt, std::nullopt}, false},
          ScoreCase{{-1.5, std::nullopt, std::nullopt, std::nullopt}, false},
          ScoreCase{{0.5, 150.0, 0.0, 100.0}, false}, ScoreCase{{0.5, -1.0, 0.0, 100.0}, false},
          ScoreCase{{std::nullopt, 5.0, 100.0, 0.0}, false}, ScoreCase{{std::nullopt, 5.0, 5.0, 5.0}, false},
          ScoreCase{{std::nullopt, NAN, std::nullopt, std::nullopt}, false},
          ScoreCase{{INFINITY, std::nullopt, std::nullopt, std::nullopt}, false},
          ScoreCase{{-1.0, 0.0, 0.0, 100.0}, true},
          ScoreCase{{std::nullopt, 7.0, std::nullopt, std::nullopt}, true},
          ScoreCase{{0.5, std::nullopt, std::nullopt, std::nullopt}, true}}) {
        // Each scored builder must do the check itself, so every case runs through all of them.
        // The lambdas capture the case by reference and are called within the same iteration.
        std::vector<std::function<Statement()>> builds = {
            [&] { return factory.CreatePassedStatement(c.score); },
            [&] { return factory.CreateFailedStatement(c.score); },
            [&] { return factory.CreateCompletedStatement(c.score, true); },
            [&] { return factory.CreateScoringStatement(c.score, nullptr); },
            [&] { return factory.CreateStepStartedStatement("x", "en-US", c.score, "s"); }};
        for (const auto& build : builds) {
            if (c.valid) {
                EXPECT_NO_THROW(build()) << c.score.ToJson().dump();
            } else {
                EXPECT_THROW(build(), ArgumentException) << c.score.ToJson().dump();
            }
        }
    }
}

TEST_F(StatementFactory, StepStatementCarriesTheRawScoreAsText) {
    Statement step = factory.CreateStepStartedStatement("Open", "de-DE", Factory::CreateScore(0.03f), "s");
    // 0.03 becomes raw 3 and is written as "3", without decimals or rounding residue.
    EXPECT_EQ(step.ObjectActivity()->definition->extensions.at(Vocabulary::TinCanPosition), "3");
    EXPECT_EQ(step.result->extensions.at(Vocabulary::Cmi5Progress), "3");
    EXPECT_EQ(step.ObjectActivity()->definition->name.at("de-DE"), "Open");
    Xapi::Score noRaw{0.5, std::nullopt, 0.0, 100.0};
    Statement bare = factory.CreateStepStartedStatement("Open", "de-DE", noRaw, "s");
    // Without a raw score the extension key is still present, with empty text; at() would throw if
    // it were missing.
    EXPECT_EQ(bare.ObjectActivity()->definition->extensions.at(Vocabulary::TinCanPosition), "");
    EXPECT_EQ(bare.result->extensions.at(Vocabulary::Cmi5Progress), "");
}

TEST_F(StatementFactory, BuildingBlocks) {
    EXPECT_EQ(Factory::GetExtensionUri("lrs-url"), "https://vocab.zyvo.example/xapi/extensions/lrs-url");
    EXPECT_EQ(Factory::GetActivityUri("a1"), "https://vocab.zyvo.example/api/v1/a1");
    EXPECT_EQ(Factory::CreateZyvoVerb("continued").id, "https://vocab.zyvo.example/xapi/verbs/continued");
    EXPECT_EQ(Factory::CreateXapiVerb("passed").display.at("en-US"), "passed");
    Xapi::Activity named = Factory::CreateCustomActivity("a1", Vocabulary::MediaType, "Film");
    EXPECT_EQ(named.definition->name.at("nl-BE"), "Film");
    EXPECT_TRUE(
        Factory::CreateCustomActivity("a1", Vocabulary::MediaType, std::nullopt).definition->name.empty());
    EXPECT_TRUE(Factory::CreateResultWithExtensions({}).extensions.empty());
    EXPECT_EQ(Factory::CreateResultWithExtensions({{"k", "v"}}).extensions.begin()->first,
              Factory::GetExtensionUri("k"));

    ExtensionPairs pairs{{"note", "n"}};
    Xapi::Extensions extensions = factory.CreateExtensions(&pairs);
    std::vector<std::string> keys;
    for (const auto& [key, value] : extensions) keys.push_back(key);
    // Order matters: the session and device entries come first, then the caller's pairs, whose
    // short keys are expanded to full addresses.
    EXPECT_EQ(keys, (std::vector<std::string>{Factory::S_SessionID_URI, Factory::S_DeviceID_URI,
                                              Factory::GetExtensionUri("note")}));
    ExtensionPairs twice{{"note", "a"}, {"note", "b"}};
    // A repeated key is an error; neither value silently wins.
    EXPECT_THROW(factory.CreateContext(&twice), ArgumentException);
    EXPECT_EQ(LaunchParameterKeys::AllRTCParameters[2].Key, "rtc.entitlementKey");
    EXPECT_EQ(CertificationParameterKeys::AllowedTime.Key, "allowedTime");
}

TEST_F(StatementFactory, MissingPiecesOfTheLaunchStatementFailTheBuild) {
    // A factory without a launch statement can be constructed; the failure comes when a statement
    // is built.
    EXPECT_THROW(Factory().CreateInitialisedStatement(), InvalidOperationException);

    Json noRegistration = Testing::LaunchStatementJson();
    noRegistration["context"].erase("registration");
    EXPECT_THROW(Factory(Statement::FromJson(noRegistration), "s", "d").CreateInitialisedStatement(),
                 InvalidOperationException);

    Json shortApp = Testing::LaunchStatementJson();
    // The one-letter last segment yields no application id. Session statements do not need one and
    // still build, whereas a step statement needs it for its address and throws.
    shortApp["context"]["contextActivities"]["other"][0]["id"] = "https://portal.zyvo.example/apps/a";
    Factory shortFactory(Statement::FromJson(shortApp), "s", "d");
    EXPECT_NO_THROW(shortFactory.CreateInitialisedStatement());
    EXPECT_THROW(shortFactory.CreateStepStartedStatement("x", "en-US", Factory::CreateScore(1), "s"),
                 InvalidOperationException);

    Json noApp = Testing::LaunchStatementJson();
    noApp["context"]["contextActivities"]["other"] = Json::array();
    EXPECT_THROW(Factory(Statement::FromJson(noApp), "s", "d")
                     .CreateStepStartedStatement("x", "en-US", Factory::CreateScore(1), "s"),
                 InvalidOperationException);
}

TEST(XapiExtensionReaders, ApplicationIdsAndPortalAddresses) {
    struct IdCase {
        const char* uri;
        std::optional<std::string> id;
    };
    // The id comes from the last path segment. A missing slash, an empty segment or a single
    // character gives no value instead of an exception.
    for (IdCase c :
         {IdCase{"https://p.example/apps/ab", "ab"}, IdCase{"https://p.example/apps/a", std::nullopt},
          IdCase{"no-slash", std::nullopt}, IdCase{"https://p.example/apps/", std::nullopt}}) {
        Json statement = Testing::LaunchStatementJson();
        statement["context"]["contextActivities"]["other"][0]["id"] = c.uri;
        EXPECT_EQ(XapiExtensions::GetApplicaionID(Statement::FromJson(statement)), c.id) << c.uri;
    }
    EXPECT_EQ(XapiExtensions::GetFullApplicationID(Testing::LaunchStatement()), "com.zyvo.trainer.oculus");
    EXPECT_EQ(XapiExtensions::GetApplicationName(Testing::LaunchStatement()), "Trainer");

    struct UrlCase {
        const char* lrs;
        std::optional<std::string> portal;
    };
    // The portal address is whatever precedes "api/v1/statements", which may be empty. An unset
    // expectation means the ending is absent and the call must throw, which is different from
    // expecting an empty string.
    for (UrlCase c :
         {UrlCase{"https://lrs.example/trekora/api/v1/statements", "https://lrs.example/trekora/"},
          UrlCase{"api/v1/statements", ""}, UrlCase{"https://lrs.example/xapi/statements", std::nullopt},
          UrlCase{"statements", std::nullopt}}) {
        Statement statement = Testing::LaunchStatement("https://p.example/a", c.lrs);
        if (c.portal) {
            EXPECT_EQ(XapiExtensions::GetPortalURL(statement), *c.portal);
        } else {
            EXPECT_THROW(XapiExtensions::GetPortalURL(statement), FormatException) << c.lrs;
        }
    }
    Statement launch =
        Testing::LaunchStatement("https://p.example/a", "https://lrs.example/t/api/v1/statements");
    EXPECT_EQ(XapiExtensions::GetPortalApiUrl(launch, 2), "https://lrs.example/t/api/v2/");
    EXPECT_EQ(XapiExtensions::GetPlayerRoles(launch), std::vector<std::string>{"operator"});
    EXPECT_EQ(XapiExtensions::GetRegistrationGUID(launch).ToString(), "ec531277-b57b-4c15-8d91-d292c5b2b8f7");
    // An absent job order is reported as a null pointer, while an absent work directives address
    // throws, so callers must handle the two differently.
    EXPECT_EQ(XapiExtensions::GetJobOrderActivity(launch), nullptr);
    EXPECT_THROW(XapiExtensions::GetWorkDirectivesURL(launch), InvalidOperationException);

    Json bare = Testing::LaunchStatementJson();
    bare.erase("context");
    EXPECT_THROW(XapiExtensions::GetStatementsUrl(Statement::FromJson(bare)), InvalidOperationException);
    EXPECT_THROW(XapiExtensions::GetApplicationActivity(Statement::FromJson(bare)),
                 InvalidOperationException);
}

TEST(XapiUtilities, MacAddressIsTheTextOfAPhysicalAddress) {
    std::string address = MacAddress::GetMacAddress();
    // Empty is allowed for a machine with no usable address. Otherwise at least twelve characters
    // are required, all digits or uppercase hex letters, so separators such as colons fail the
    // loop below.
    EXPECT_TRUE(address.empty() || address.size() > 11) << address;
    for (char c : address)
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) &&
                    !std::islower(static_cast<unsigned char>(c)))
            << address;
}

}  // namespace
}  // namespace Zyvo::Portal
