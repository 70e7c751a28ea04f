/*
 * Builds the xAPI statements with which a session reports its progress and scores. The launch
 * statement is the template: it supplies the actor, the registration and, for session statements,
 * the object, so building any statement without it throws. CreateSessionStatement is the common
 * base of the session verbs, and the scored variants put a checked result on top; the
 * "experienced" statements for steps are assembled separately, with an activity of their own.
 * Identifiers are escaped into URIs under the portal's host, and duplicate extension keys are
 * refused. The clock behind the timestamps is shared by all factories.
 */
#include "portal/XapiStatementFactory.hpp"

#include <atomic>
#include <charconv>
#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Time.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiExtensions.hpp"
#include "portal/XapiVocabulary.hpp"
#include "portal/xapi/LanguageTag.hpp"
#include "portal/xapi/Timestamp.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Activity;
using Xapi::Json;
using Xapi::Statement;

// Null stands for the system clock. The pointer isn't owned, so a clock set here must outlive its
// use.
std::atomic<const WallClock*> g_clock{nullptr};

// The float's shortest decimal text, scientific: "7.5e-01".
std::string ScientificText(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return std::string(text, end);
}

double Widen(float value) { return ParseDouble(ScientificText(value)).value(); }

// value x 100 in decimal, so 0.29 gives 29 and not 28.999999999999996.
double Hundredfold(float value) {
    // Only the exponent is changed, so no multiplication can round: 0.29 is "2.9e-01", its
    // exponent -1 becomes 1, and "2.9e1" reads back as 29. Zero is "0e+00" and stays 0.
    std::string text = ScientificText(value);
    std::size_t e = text.find('e');
    int exponent = ParseInt32(text.substr(e + 1)).value();
    return ParseDouble(text.substr(0, e) + "e" + std::to_string(exponent + 2)).value();
}

// Empty text, not "0", when the score has no raw value.
std::string RawText(const Xapi::Score& score) { return score.raw ? ToText(*score.raw) : std::string(); }

// Writes a point as the decimal sign whatever the locale: 12.34 gives "12.3".
std::string OneDecimal(double value) {
    char text[48];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

// Replaces the whole result of the statement, and only after the score has passed the check.
// Success and completion left as none stay absent, which differs from reporting false.
Statement WithScore(Statement statement, const Xapi::Score& score, std::optional<bool> success,
                    std::optional<bool> completion) {
    XapiStatementFactory::CheckScore(score);
    statement.result = Xapi::Result{};
    statement.result->score = score;
    statement.result->success = success;
    statement.result->completion = completion;
    return statement;
}

// Refuses a key that is already there, so a caller's pair can't silently replace an earlier one or
// a default extension. XapiExtensions::With, by contrast, overwrites.
void AddUnique(Xapi::Extensions& extensions, const std::string& key, Json value) {
    if (extensions.find(key) != extensions.end())
        throw ArgumentException::For("key", "An extension with the key " + key + " has already been added.");
    extensions[key] = std::move(value);
}

}  // namespace

const std::string XapiStatementFactory::S_SessionID_URI = Vocabulary::Cmi5SessionId;
const std::string XapiStatementFactory::S_DeviceID_URI =
    DeviceVocabularyBase + "/context/extensions/device-id";
const std::string XapiStatementFactory::S_baseHost = ParseOrigin(PortalVocabularyBase)->host;
const std::string XapiStatementFactory::S_activitiesBasePath = "/api/v1/";
const std::string XapiStatementFactory::S_extensionsBasePath = "/xapi/extensions/";
const std::string XapiStatementFactory::S_elapsedTimeStart = "ELAPSED_TIME_START";
const std::string XapiStatementFactory::S_elapsedTimeEnd = "ELAPSED_TIME_END";

XapiStatementFactory::XapiStatementFactory() = default;

XapiStatementFactory::XapiStatementFactory(std::optional<Statement> activityStatement,
                                           std::optional<std::string> sessionID,
                                           std::optional<std::string> deviceID)
    : ActivityStatement(std::move(activityStatement)) {
    // A missing ID is stored as JSON null, so the key is present in the default extensions either
    // way.
    DefaultContextExtensions[S_SessionID_URI] = sessionID ? Json(*sessionID) : Json(nullptr);
    DefaultContextExtensions[S_DeviceID_URI] = deviceID ? Json(*deviceID) : Json(nullptr);
}

// Release here pairs with the acquire in Clock(): a thread that sees the new pointer also sees the
// clock fully set up. Null goes back to the system clock.
void XapiStatementFactory::SetClock(const WallClock* clock) {
    g_clock.store(clock, std::memory_order_release);
}

const WallClock& XapiStatementFactory::Clock() {
    const WallClock* clock = g_clock.load(std::memory_order_acquire);
    return clock ? *clock : WallClock::System();
}

std::string XapiStatementFactory::Now() { return Xapi::NowTimestamp(Clock()); }

Xapi::Verb XapiStatementFactory::CreateXapiVerb(std::string_view name) {
    return CreateCustomVerb(Vocabulary::AdlVerb(name), name);
}

Xapi::Verb XapiStatementFactory::CreateZyvoVerb(std::string_view name) {
    return CreateCustomVerb(Vocabulary::Portal("/xapi/verbs/" + std::string(name)), name);
}

// The name is used as the display text under "en-US", and it isn't checked or translated.
Xapi::Verb XapiStatementFactory::CreateCustomVerb(std::string verbIri, std::string_view name) {
    Xapi::Verb verb{std::move(verbIri), {}};
    verb.display["en-US"] = std::string(name);
    return verb;
}

// The category activity carries just its ID, without a definition.
Xapi::Context XapiStatementFactory::CreateContextForCMI5(const ExtensionPairs* pairs) const {
    Xapi::Context context = CreateContext(pairs);
    Xapi::ContextActivities activities;
    activities.category.push_back(Activity{Vocabulary::Cmi5Category, std::nullopt});
    context.contextActivities = std::move(activities);
    return context;
}

// Throws when there is no launch statement or when its context has no registration.
Xapi::Context XapiStatementFactory::CreateContext(const ExtensionPairs* pairs) const {
    Xapi::Context context;
    context.registration = XapiExtensions::GetRegistrationGUID(Launch());
    context.extensions = CreateExtensions(pairs);
    return context;
}

// Places the launch statement's object as parent of the new activity. Unlike CreateContextForCMI5
// it adds no category, and it takes the default extensions without extra pairs.
Xapi::Context XapiStatementFactory::CreateContextWithAUParent() const {
    const Activity* launchActivity = XapiExtensions::GetMainActivity(Launch());
    if (!launchActivity) throw InvalidOperationException("The launch statement's object is no activity.");
    Xapi::Context context;
    context.registration = XapiExtensions::GetRegistrationGUID(Launch());
    Xapi::ContextActivities activities;
    activities.parent.push_back(*launchActivity);
    context.contextActivities = std::move(activities);
    context.extensions = GetDefaultExtensions();
    return context;
}

// Starts from the defaults and then adds the pairs, with their IDs turned into full URIs. Two
// pairs whose IDs give the same URI throw, as does one that meets a default key; null pairs leave
// just the defaults.
Xapi::Extensions XapiStatementFactory::CreateExtensions(const ExtensionPairs* pairs) const {
    Xapi::Extensions extensions = GetDefaultExtensions();
    if (pairs)
        for (const auto& [id, value] : *pairs) AddUnique(extensions, GetExtensionUri(id), value);
    return extensions;
}

Xapi::Extensions XapiStatementFactory::GetDefaultExtensions() const { return DefaultContextExtensions; }

// A slash in the ID stays a separator and other unsuitable characters are encoded: "a b/c" ends
// the URI as "a%20b/c".
std::string XapiStatementFactory::GetExtensionUri(std::string_view extensionID) {
    return "https://" + S_baseHost + S_extensionsBasePath + EscapeIriPath(extensionID);
}

std::string XapiStatementFactory::GetActivityUri(std::string_view activityID) {
    return "https://" + S_baseHost + S_activitiesBasePath + EscapeIriPath(activityID);
}

// The type is taken as a finished IRI, while the ID is expanded to a URI. Without a name the
// definition's name map stays empty; a given name is filed under "nl-BE".
Activity XapiStatementFactory::CreateCustomActivity(std::string_view activityID, std::string activityType,
                                                    std::optional<std::string> activityName) {
    Xapi::ActivityDefinition definition;
    definition.type = std::move(activityType);
    if (activityName) definition.name["nl-BE"] = *activityName;
    return Activity{GetActivityUri(activityID), std::move(definition)};
}

Xapi::Score XapiStatementFactory::CreateScore(float value) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(value >= 0.0f && value <= 1.0f))
        throw ArgumentOutOfRangeException::For("value",
                                               "A score must lie in 0 ... 1; it was " + ToText(value) + ".");
    // 0.75 gives scaled 0.75 and raw 75 on a scale of 0 to 100, a combination that CheckScore
    // accepts.
    return Xapi::Score{Widen(value), Hundredfold(value), 0.0, 100.0};
}

// Parts that are absent aren't checked, so an empty score passes. The first rule broken throws and
// names the values. Finiteness comes first because the comparisons below would let a NaN slip
// through unnoticed.
void XapiStatementFactory::CheckScore(const Xapi::Score& score) {
    auto fail = [](const std::string& what) {
        throw ArgumentException::For("score", "The score is not valid: " + what + ".");
    };
    for (const auto& [name, value] : {std::pair{"scaled", score.scaled}, std::pair{"raw", score.raw},
                                      std::pair{"min", score.min}, std::pair{"max", score.max}}) {
        if (value && !std::isfinite(*value)) fail(std::string(name) + " is not a finite number");
    }
    if (score.scaled && (*score.scaled < -1 || *score.scaled > 1))
        fail("scaled " + ToText(*score.scaled) + " lies outside -1 ... 1");
    // Equal limits are refused too: min must be strictly below max. A raw score may lie on a
    // limit, so raw 100 with max 100 passes.
    if (score.min && score.max && !(*score.min < *score.max))
        fail("min " + ToText(*score.min) + " is not below max " + ToText(*score.max));
    if (score.raw && score.min && *score.raw < *score.min)
        fail("raw " + ToText(*score.raw) + " lies below min " + ToText(*score.min));
    if (score.raw && score.max && *score.raw > *score.max)
        fail("raw " + ToText(*score.raw) + " lies above max " + ToText(*score.max));
}

Xapi::Result XapiStatementFactory::CreateScoreResult(const Xapi::Score& score) {
    CheckScore(score);
    Xapi::Result result;
    result.score = score;
    // Success starts at exactly half: 0.5 counts, 0.49 doesn't. A score without a scaled value is
    // taken as 0 and so isn't a success.
    result.success = score.scaled.value_or(0.0) >= 0.5;
    result.completion = false;
    return result;
}

// The keys are complete IRIs and are used as they are; CreateResultWithExtensions takes short IDs
// and expands them. Mixing up the two would expand an IRI a second time or leave an ID bare.
Xapi::Result XapiStatementFactory::CreateScoreResult(const Xapi::Score& score,
                                                     const ExtensionPairs* extensions) {
    Xapi::Result result = CreateScoreResult(score);
    if (extensions)
        for (const auto& [iri, value] : *extensions) AddUnique(result.extensions, iri, value);
    return result;
}

Xapi::Result XapiStatementFactory::CreateResultWithExtensions(const ExtensionPairs& extensions) {
    Xapi::Result result;
    for (const auto& [id, value] : extensions) AddUnique(result.extensions, GetExtensionUri(id), value);
    return result;
}

// The one gate to the launch statement, so its absence shows up as a clear exception rather than
// as access to an empty optional.
const Statement& XapiStatementFactory::Launch() const {
    if (!ActivityStatement) throw InvalidOperationException("The statement factory has no launch statement.");
    return *ActivityStatement;
}

// Copies actor and object from the launch statement, adds the cmi5 context with the default
// extensions, and stamps the current time of the shared clock. The result is left empty for
// callers to fill.
Statement XapiStatementFactory::CreateSessionStatement(Xapi::Verb verb) const {
    const Statement& launch = Launch();
    Statement statement;
    statement.actor = launch.actor;
    statement.verb = std::move(verb);
    statement.object = Xapi::StatementTarget(launch.object);
    statement.context = CreateContextForCMI5();
    statement.timestamp = Now();
    return statement;
}

Statement XapiStatementFactory::CreateInitialisedStatement() const {
    return CreateSessionStatement(CreateXapiVerb("initialized"));
}

Statement XapiStatementFactory::CreateCompletedStatement() const {
    return CreateSessionStatement(CreateXapiVerb("completed"));
}

// Sets completion as the caller says and leaves success unstated.
Statement XapiStatementFactory::CreateCompletedStatement(const Xapi::Score& score, bool completion) const {
    return WithScore(CreateSessionStatement(CreateXapiVerb("completed")), score, std::nullopt, completion);
}

Statement XapiStatementFactory::CreateSuspendedStatement() const {
    return CreateSessionStatement(CreateXapiVerb("suspended"));
}

Statement XapiStatementFactory::CreateResumedStatement() const {
    return CreateSessionStatement(CreateXapiVerb("resumed"));
}

Statement XapiStatementFactory::CreateTerminatedStatement() const {
    return CreateSessionStatement(CreateXapiVerb("terminated"));
}

// Success is fixed to false whatever the score says; CreatePassedStatement fixes it to true. Both
// leave completion unstated.
Statement XapiStatementFactory::CreateFailedStatement(const Xapi::Score& score) const {
    return WithScore(CreateSessionStatement(CreateXapiVerb("failed")), score, false, std::nullopt);
}

Statement XapiStatementFactory::CreatePassedStatement(const Xapi::Score& score) const {
    return WithScore(CreateSessionStatement(CreateXapiVerb("passed")), score, true, std::nullopt);
}

Statement XapiStatementFactory::CreateRequestedStatement() const {
    return CreateSessionStatement(CreateCustomVerb(Vocabulary::AdbRequested, "requested"));
}

// Uses a verb from the portal's own vocabulary, not the ADL one used by most of the session
// statements.
Statement XapiStatementFactory::CreatePingStatement() const {
    return CreateSessionStatement(CreateZyvoVerb("continued"));
}

Statement XapiStatementFactory::CreateScoringStatement(const Xapi::Score& score,
                                                       const ExtensionPairs* extensions) const {
    Statement statement = CreateSessionStatement(CreateXapiVerb("passed"));
    statement.result = CreateScoreResult(score, extensions);
    return statement;
}

// Records when the step began, in engine time rather than the wall clock used for the timestamp,
// as text with one decimal. The start key is expanded here because CreateScoreResult expects
// finished IRIs. Raw score 3 is passed on as progress text "3".
Statement XapiStatementFactory::CreateStepStartedStatement(std::string_view stepInstruction,
                                                           std::string_view languageCode,
                                                           const Xapi::Score& score,
                                                           std::string_view activityIDSuffix) const {
    ExtensionPairs extensions{{GetExtensionUri(S_elapsedTimeStart), OneDecimal(Engine::Time::timeAsDouble())},
                              {Vocabulary::Cmi5Progress, RawText(score)}};
    return CreateCompoundExperiencedStatement(stepInstruction, languageCode, false, score, &extensions,
                                              activityIDSuffix);
}

// The unnamed flag is ignored. The launch statement must name an application ID and the language
// code must be a valid tag; both are checked before the statement is put together, and a bad score
// throws when the result is made.
Statement XapiStatementFactory::CreateCompoundExperiencedStatement(std::string_view activityText,
                                                                   std::string_view languageCode, bool,
                                                                   const Xapi::Score& score,
                                                                   const ExtensionPairs* extensions,
                                                                   std::string_view activityIDSuffix) const {
    const Statement& launch = Launch();
    std::optional<std::string> applicationID = XapiExtensions::GetApplicaionID(launch);
    if (!applicationID)
        throw InvalidOperationException(
            "The launch statement's application activity names no application ID.");
    if (!Xapi::IsLanguageTag(languageCode))
        throw ArgumentException::For(
            "languageCode", "The language code \"" + std::string(languageCode) + "\" is no language tag.");
    Xapi::ActivityDefinition definition;
    definition.type = Vocabulary::MediaType;
    definition.name[std::string(languageCode)] = std::string(activityText);
    // The position is the raw score as text, and empty text when there is none.
    definition.extensions[Vocabulary::TinCanPosition] = RawText(score);

    Statement statement;
    statement.actor = launch.actor;
    statement.verb = CreateXapiVerb("experienced");
    // The application ID is escaped as one segment, whereas the suffix may span several: "lab 1/2"
    // becomes "lab%201/2" and keeps its slash.
    statement.object =
        Activity{PortalVocabularyBase + "/xapi/instructions/" + EscapeIriPathSegment(*applicationID) + "/" +
                     EscapeIriPath(activityIDSuffix),
                 std::move(definition)};
    // The step has its own activity as object, so the launch activity is linked as its parent
    // instead.
    statement.context = CreateContextWithAUParent();
    statement.result = CreateScoreResult(score, extensions);
    statement.timestamp = Now();
    return statement;
}

}  // namespace Zyvo::Portal
