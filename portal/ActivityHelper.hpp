#pragma once

#include <exception>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.hpp"
#include "portal/ActivityExceptions.hpp"
#include "portal/BasicActivityData.hpp"
#include "portal/ConsentMessageData.hpp"
#include "portal/FullActivityData.hpp"
#include "portal/WebRequest.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {

// A learner's activities by PIN, the full data of a chosen activity, the "launched" statement, the start of
// the activity's application, and consent answers. Every request makes 3 attempts of 4 s; replies are read
// on a worker and every callback runs on the main thread, exactly once. Failures reach the callback, never
// the caller, as an Error whose cause is one of the exception types of ActivityExceptions.hpp, or an
// Exception with a fixed text.
class ActivityHelper {
public:
    using Entries = std::vector<std::shared_ptr<IActivitiesResponseData>>;
    using ActivitiesCallback = std::function<void(std::expected<Entries, Error>)>;
    using FullDataCallback = std::function<void(std::expected<std::shared_ptr<FullActivityData>, Error>)>;

    static const std::string _startTimeUri;
    static const std::string _endTimeUri;
    static const std::string _thumbnailUri;
    static const std::string _businessRoleUri;
    static const std::string _englishLanguageKey;

    static void RequestPinActivities(std::string_view pin, ActivitiesCallback callback);
    // Refused with WrongPinException (401), Server with ServerException (another status), Connection with
    // ConnectionException, Unknown with UnknownException.
    static Error GetUserIdentificationFailedError(const WebRequest& request);
    static void DeserializeActivitiesData(std::string pin, std::string text, ActivitiesCallback callback);
    // An entry that cannot be read is logged with its index and left out.
    static Entries ParseActivitiesResponseStatements(const std::vector<Xapi::Statement>& statements,
                                                     const std::string& playerToken);
    static std::shared_ptr<IActivitiesResponseData> ParseActivitiesResponseStatement(
        const Xapi::Statement& statement, const std::string& playerToken);
    static std::shared_ptr<ConsentMessageData> ParseConsentMessageData(const Xapi::Statement& statement);
    static BasicActivityData ParseBaseActivityData(const Xapi::Statement& statement);

    // The entry's activity address with its PIN; the PIN goes only to the portal's own origin.
    static void RequestFullActivityData(std::shared_ptr<const BasicActivityData> basic,
                                        FullDataCallback callback);
    static void RequestFullActivityData(std::string_view activityID, std::string_view deviceUUID,
                                        FullDataCallback callback);
    static void OnFullActivityStatementReceived(const WebRequest& request,
                                                std::shared_ptr<const BasicActivityData> basic,
                                                FullDataCallback callback);
    static std::shared_ptr<FullActivityData> ParseFullActivityData(const Xapi::Statement& statement,
                                                                   const BasicActivityData* basic);

    // True when an application was started (with the build suffix, or else with the bare ID).
    static bool LaunchActivityApplication(const FullActivityData& data);
    // Through the outbox when a session manager lives; the callback runs once the store has taken the
    // statement, after SessionManager::StatementWaitSeconds at the latest.
    static void SendSessionLaunchedStatement(const FullActivityData& data, std::function<void()> callback);
    static void SendConsentMessageAccepted(const ConsentMessageData& consent, const FullActivityData& data);
    static void SendConsentMessageRejected(const ConsentMessageData& consent, const FullActivityData& data);
    // Through the outbox when a session manager lives, else directly; a failure is logged.
    static void SendConsentStatement(const ConsentMessageData& consent, const std::string& response,
                                     const FullActivityData& data);
};

}  // namespace Zyvo::Portal
