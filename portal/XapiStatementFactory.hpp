#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/WallClock.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {

// Pairs of a statement's extensions, in the order given.
using ExtensionPairs = std::vector<std::pair<std::string, std::string>>;

// Builds every statement of a portal session from the launch statement: its actor, and unless said otherwise
// its object, with the registration, the session ID and the device ID in the context, stamped with the
// current local time and its UTC offset. Holds no mutable state after construction, so statements may be
// built on several threads at once. The work session's factory derives from it.
class XapiStatementFactory {
public:
    static const std::string S_SessionID_URI;
    static const std::string S_DeviceID_URI;
    static const std::string S_baseHost;
    static const std::string S_activitiesBasePath;
    static const std::string S_extensionsBasePath;
    static const std::string S_elapsedTimeStart;
    static const std::string S_elapsedTimeEnd;

    // A factory without a statement; it builds nothing until replaced.
    XapiStatementFactory();
    XapiStatementFactory(std::optional<Xapi::Statement> activityStatement,
                         std::optional<std::string> sessionID, std::optional<std::string> deviceID);
    virtual ~XapiStatementFactory() = default;

    std::optional<Xapi::Statement> ActivityStatement;
    Xapi::Extensions DefaultContextExtensions;

    // The clock of every statement's time stamp (null restores the system clock).
    static void SetClock(const WallClock* clock);
    static const WallClock& Clock();
    static std::string Now();

    // Building blocks.
    static Xapi::Verb CreateXapiVerb(std::string_view name);
    static Xapi::Verb CreateZyvoVerb(std::string_view name);
    static Xapi::Verb CreateCustomVerb(std::string verbIri, std::string_view name);
    // Pairs keyed by extension ID, below the portal vocabulary's extension path. A pair whose IRI is already
    // present throws ArgumentException.
    Xapi::Context CreateContextForCMI5(const ExtensionPairs* pairs = nullptr) const;
    Xapi::Context CreateContext(const ExtensionPairs* pairs = nullptr) const;
    Xapi::Context CreateContextWithAUParent() const;
    Xapi::Extensions CreateExtensions(const ExtensionPairs* pairs) const;
    Xapi::Extensions GetDefaultExtensions() const;
    // IDs are IRI paths: each segment between "/" is percent-encoded where it must be.
    static std::string GetExtensionUri(std::string_view extensionID);
    static std::string GetActivityUri(std::string_view activityID);
    static Xapi::Activity CreateCustomActivity(std::string_view activityID, std::string activityType,
                                               std::optional<std::string> activityName);
    // Throws ArgumentOutOfRangeException for a value outside 0 ... 1. The float is taken at its shortest
    // decimal text, so 0.1 gives scaled 0.1 and raw 10.
    static Xapi::Score CreateScore(float value);
    // Throws ArgumentException for a score a record store must refuse: a value that is not finite, scaled
    // outside -1 ... 1, min not below max, raw outside min ... max. Every statement with a score checks it.
    static void CheckScore(const Xapi::Score& score);
    static Xapi::Result CreateScoreResult(const Xapi::Score& score);
    // Keys are full IRIs; null or empty gives the result without extensions.
    static Xapi::Result CreateScoreResult(const Xapi::Score& score, const ExtensionPairs* extensions);
    static Xapi::Result CreateResultWithExtensions(const ExtensionPairs& extensions);

    // Statements. Each throws InvalidOperationException when the launch statement lacks a piece it needs.
    Xapi::Statement CreateInitialisedStatement() const;
    Xapi::Statement CreateCompletedStatement() const;
    Xapi::Statement CreateCompletedStatement(const Xapi::Score& score, bool completion) const;
    Xapi::Statement CreateSuspendedStatement() const;
    Xapi::Statement CreateResumedStatement() const;
    Xapi::Statement CreateTerminatedStatement() const;
    Xapi::Statement CreateFailedStatement(const Xapi::Score& score) const;
    Xapi::Statement CreatePassedStatement(const Xapi::Score& score) const;
    Xapi::Statement CreateRequestedStatement() const;
    Xapi::Statement CreatePingStatement() const;
    Xapi::Statement CreateScoringStatement(const Xapi::Score& score, const ExtensionPairs* extensions) const;
    Xapi::Statement CreateStepStartedStatement(std::string_view stepInstruction,
                                               std::string_view languageCode, const Xapi::Score& score,
                                               std::string_view activityIDSuffix) const;
    // `completed` is accepted and has no effect. The object's IRI escapes the application ID and each segment
    // of the suffix; a language code that is no language tag throws ArgumentException.
    Xapi::Statement CreateCompoundExperiencedStatement(std::string_view activityText,
                                                       std::string_view languageCode, bool completed,
                                                       const Xapi::Score& score,
                                                       const ExtensionPairs* extensions,
                                                       std::string_view activityIDSuffix) const;

protected:
    const Xapi::Statement& Launch() const;
    // Actor and object of the launch statement, the verb, the cmi5 context and the time stamp.
    Xapi::Statement CreateSessionStatement(Xapi::Verb verb) const;
};

}  // namespace Zyvo::Portal
