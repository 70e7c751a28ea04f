#include "portal/ActivityHelper.hpp"

#include "engine/WorkerPool.hpp"
#include "portal/AndroidBuildTargetManager.hpp"
#include "portal/Device.hpp"
#include "portal/LogRedaction.hpp"
#include "portal/PortalHost.hpp"
#include "portal/PortalURL.hpp"
#include "portal/RestCallHelper.hpp"
#include "portal/SessionManager.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiExtensions.hpp"
#include "portal/XapiStatementFactory.hpp"
#include "portal/XapiVocabulary.hpp"
#include "portal/ZyvoAppLauncher.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Activity;
using Xapi::Json;
using Xapi::Statement;

template <class T>
std::unexpected<Error> Failure(ErrorKind kind, T exception) {
    return Fail(Error::Of(kind, std::move(exception)));
}

template <class Callback, class Value>
void Deliver(const Callback& callback, Value value) {
    if (!callback) return;
    try {
        callback(std::move(value));
    } catch (const std::exception& error) {
        LogException(error);
    }
}

// Runs `work`, a reader of a reply, on a worker; its result, or what it threw (as unreadable input), goes
// to `done` on the main thread. A pool that cannot take the work hands its failure to `done` at once.
template <class T>
void OnWorker(std::function<T()> work, std::function<void(std::expected<T, Error>)> done) {
    auto failed = [](ErrorKind kind) {
        std::exception_ptr cause = std::current_exception();
        return Fail(kind, ExceptionText(cause), cause);
    };
    try {
        Engine::WorkerPool::Shared().Run([work, done, failed](const Engine::CancellationToken&) {
            auto result = std::make_shared<std::expected<T, Error>>(Fail(ErrorKind::Unknown, ""));
            try {
                *result = work();
            } catch (...) {
                *result = failed(ErrorKind::InvalidInput);
            }
            PortalHost().Post([result, done] { done(std::move(*result)); });
        });
    } catch (...) {
        done(failed(ErrorKind::State));
    }
}

// An extension value as text: a string as itself, anything else as its JSON.
std::optional<std::string> ExtensionText(const Activity& activity, const std::string& key) {
    if (!activity.definition) return std::nullopt;
    auto found = activity.definition->extensions.find(key);
    if (found == activity.definition->extensions.end()) return std::nullopt;
    return found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
}

std::string RequireExtensionText(const Activity& activity, const std::string& key) {
    auto text = ExtensionText(activity, key);
    if (!text) throw KeyNotFoundException("The activity " + activity.id + " has no extension " + key + ".");
    return *text;
}

// The member "value" of a JSON object, or of a text holding one.
std::string ColorValue(const Activity& activity) {
    if (!activity.definition) throw KeyNotFoundException("The collaboration activity has no definition.");
    auto found = activity.definition->extensions.find(Vocabulary::TinCanColor);
    if (found == activity.definition->extensions.end())
        throw KeyNotFoundException("The collaboration activity has no colour.");
    Json color = found->second.is_string() ? Json::parse(found->second.get<std::string>()) : found->second;
    if (!color.is_object() || !color.contains("value")) throw FormatException("The colour has no value.");
    return color["value"].is_string() ? color["value"].get<std::string>() : color["value"].dump();
}

const Activity& RequireObjectActivity(const Statement& statement) {
    const Activity* activity = statement.ObjectActivity();
    if (!activity) throw InvalidOperationException("The statement's object is no activity.");
    return *activity;
}

Exception CouldNotGetPortalUrl() {
    return Exception("Failed to launch activity.\nCould not get portal url.");
}

std::string SafeStatementsUrl(const Statement& statement) {
    std::string url = XapiExtensions::GetStatementsUrl(statement);
    if (!IsSafeTransport(url)) throw InvalidOperationException("The LRS address must be an https address.");
    return url;
}

}  // namespace

const std::string ActivityHelper::_startTimeUri = Vocabulary::TinCanPlannedStartTime;
const std::string ActivityHelper::_endTimeUri = Vocabulary::Portal("/xapi/extensions/planned-end-time");
const std::string ActivityHelper::_thumbnailUri = Vocabulary::Portal("/xapi/extensions/thumbnail");
const std::string ActivityHelper::_businessRoleUri = Vocabulary::BusinessRoleExtension;
const std::string ActivityHelper::_englishLanguageKey = "en-US";

// ----- activity list -----

void ActivityHelper::RequestPinActivities(std::string_view pin, ActivitiesCallback callback) {
    LogInfo("Requesting the activities for the entered PIN.");
    if (pin.empty()) return Deliver(callback, Failure(ErrorKind::InvalidInput, NoPinException()));
    std::optional<std::string> url;
    try {
        url = PortalURL::TryGetPinURL(pin, 2);
    } catch (const std::exception& error) {
        // The device bridge failed: there is no portal address to ask.
        LogException(error);
        return Deliver(callback,
                       Failure(ErrorKind::NotFound,
                               PortalURLNotFoundException(
                                   std::string("The device reports no portal address: ") + error.what())));
    }
    if (!url) return Deliver(callback, Failure(ErrorKind::NotFound, PortalURLNotFoundException()));
    RestCallHelper::SendGetRequest(*url, [pin = std::string(pin), callback](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            return Deliver(callback, std::unexpected(GetUserIdentificationFailedError(request)));
        DeserializeActivitiesData(pin, request.Text(), callback);
    });
}

Error ActivityHelper::GetUserIdentificationFailedError(const WebRequest& request) {
    switch (request.Outcome()) {
        case WebRequestOutcome::ProtocolError:
            if (request.ResponseCode() == 401) return Error::Of(ErrorKind::Refused, WrongPinException());
            return Error::Of(ErrorKind::Server, ServerException());
        case WebRequestOutcome::ConnectionError:
            return Error::Of(ErrorKind::Connection, ConnectionException());
        default:
            return Error::Of(ErrorKind::Unknown, UnknownException());
    }
}

void ActivityHelper::DeserializeActivitiesData(std::string pin, std::string text,
                                               ActivitiesCallback callback) {
    OnWorker<std::vector<Statement>>(
        [text = std::move(text)] {
            Json json = Json::parse(text, nullptr, false);
            if (json.is_discarded() || !json.is_array())
                throw Xapi::XapiFormatException("The activity list is no JSON array.");
            std::vector<Statement> statements;
            for (const Json& element : json) statements.push_back(Statement::FromJsonText(element.dump()));
            return statements;
        },
        [pin = std::move(pin), callback](std::expected<std::vector<Statement>, Error> read) {
            if (!read)
                return Deliver(callback, Failure(ErrorKind::InvalidInput,
                                                 ActivityParsingException(read.error().Exception)));
            Deliver(callback, ParseActivitiesResponseStatements(*read, pin));
        });
}

ActivityHelper::Entries ActivityHelper::ParseActivitiesResponseStatements(
    const std::vector<Statement>& statements, const std::string& playerToken) {
    Entries entries;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        try {
            entries.push_back(ParseActivitiesResponseStatement(statements[i], playerToken));
        } catch (const std::exception& error) {
            LogError("Failed to parse activities response data at index " + std::to_string(i) +
                     ". See exception below:");
            LogException(error);
        }
    }
    return entries;
}

std::shared_ptr<IActivitiesResponseData> ActivityHelper::ParseActivitiesResponseStatement(
    const Statement& statement, const std::string& playerToken) {
    const Activity* activity = statement.ObjectActivity();
    if (activity && activity->definition && activity->definition->type == Vocabulary::InteractionType)
        return ParseConsentMessageData(statement);
    auto basic = std::make_shared<BasicActivityData>(ParseBaseActivityData(statement));
    basic->_LoginToken = playerToken;
    return basic;
}

std::shared_ptr<ConsentMessageData> ActivityHelper::ParseConsentMessageData(const Statement& statement) {
    const Activity& activity = RequireObjectActivity(statement);
    if (!activity.definition || activity.definition->description.empty())
        throw InvalidOperationException("The consent request has no description.");
    auto consent = std::make_shared<ConsentMessageData>();
    consent->ID = statement.id.value_or(Guid());
    consent->Actor = statement.actor;
    consent->Activity = Activity(activity);
    consent->Message = activity.definition->description.begin()->second;
    return consent;
}

BasicActivityData ActivityHelper::ParseBaseActivityData(const Statement& statement) {
    const Activity& activity = RequireObjectActivity(statement);
    if (!statement.context) throw InvalidOperationException("The activity statement has no context.");
    if (!activity.definition)
        throw InvalidOperationException("The activity " + activity.id + " has no definition.");
    const Xapi::Context& context = *statement.context;
    const Xapi::Agent& actor = statement.actor;

    BasicActivityData basic;
    basic._ActorName = actor.name;
    if (actor.mbox) {
        basic._ActorIdentifier = actor.mbox->starts_with("mailto:") ? actor.mbox->substr(7) : *actor.mbox;
    } else if (actor.account) {
        basic._ActorIdentifier = actor.account->name;
    } else if (actor.openid) {
        basic._ActorIdentifier = actor.openid;
    }
    basic._ActivityURL = activity.id;
    basic._ActivityName = XapiExtensions::GetName(activity, _englishLanguageKey);
    basic._StartDate = ExtensionText(activity, _startTimeUri);
    basic._EndDate = ExtensionText(activity, _endTimeUri);
    basic._ThumbnailURL = ExtensionText(activity, _thumbnailUri);
    basic._RegistrationID = context.registration.value_or(Guid());
    basic._Organizer = context.instructor && context.instructor->name ? *context.instructor->name : "/";
    if (context.extensions.find(_businessRoleUri) != context.extensions.end())
        basic._PlayerRoles = XapiExtensions::GetPlayerRoles(statement);
    return basic;
}

// ----- full data -----

void ActivityHelper::RequestFullActivityData(std::shared_ptr<const BasicActivityData> basic,
                                             FullDataCallback callback) {
    if (!basic) return Deliver(callback, Failure(ErrorKind::State, ArgumentNullException::For("basic")));
    std::string url = basic->_ActivityURL + "?pin=" + EscapeDataString(basic->_LoginToken.value_or(""));
    bool allowed = false;
    try {
        allowed = PortalURL::IsPinDestinationAllowed(url);
    } catch (const std::exception& error) {
        LogException(error);
        return Deliver(callback, Failure(ErrorKind::NotFound, CouldNotGetPortalUrl()));
    }
    if (!allowed) {
        LogError("Refusing to send the PIN to " + MaskUrl(url) + ": it is not the portal's address.");
        return Deliver(
            callback, Failure(ErrorKind::Refused,
                              InvalidOperationException("Failed to launch activity.\nThe activity address is "
                                                        "not the portal's.")));
    }
    RestCallHelper::SendGetRequest(url, [basic, callback](const WebRequest& request) {
        OnFullActivityStatementReceived(request, basic, callback);
    });
}

void ActivityHelper::RequestFullActivityData(std::string_view activityID, std::string_view deviceUUID,
                                             FullDataCallback callback) {
    std::optional<std::string> url;
    try {
        url = PortalURL::TryGetActivityURL(activityID, deviceUUID);
    } catch (const std::exception& error) {
        LogException(error);
    }
    if (!url) return Deliver(callback, Failure(ErrorKind::NotFound, CouldNotGetPortalUrl()));
    RestCallHelper::SendGetRequest(*url, [callback](const WebRequest& request) {
        OnFullActivityStatementReceived(request, nullptr, callback);
    });
}

void ActivityHelper::OnFullActivityStatementReceived(const WebRequest& request,
                                                     std::shared_ptr<const BasicActivityData> basic,
                                                     FullDataCallback callback) {
    if (request.Outcome() != WebRequestOutcome::Success)
        return Deliver(callback,
                       Failure(request.Outcome() == WebRequestOutcome::ConnectionError ? ErrorKind::Connection
                                                                                       : ErrorKind::Server,
                               Exception("Could not get activity statement. Error:\n" + request.Error())));
    OnWorker<Statement>([text = request.Text()] { return Statement::FromJsonText(text); },
                        [basic, callback](std::expected<Statement, Error> read) {
                            std::shared_ptr<FullActivityData> data;
                            std::exception_ptr cause = read ? nullptr : read.error().Exception;
                            if (read) {
                                try {
                                    data = ParseFullActivityData(*read, basic.get());
                                } catch (...) {
                                    cause = std::current_exception();
                                }
                            }
                            if (data) return Deliver(callback, std::move(data));
                            LogException(cause);
                            Deliver(callback, Failure(ErrorKind::InvalidInput,
                                                      Exception("Could not parse activity statement.")));
                        });
}

std::shared_ptr<FullActivityData> ActivityHelper::ParseFullActivityData(const Statement& statement,
                                                                        const BasicActivityData* basic) {
    BasicActivityData mapped = ParseBaseActivityData(statement);
    auto record = std::make_shared<FullActivityData>(basic ? *basic : mapped, statement);
    if (statement.context->contextActivities) {
        for (const Activity& activity : statement.context->contextActivities->other) {
            std::string type = activity.definition ? activity.definition->type.value_or("") : "";
            if (type == Vocabulary::MediaType) {
                record->FileID = XapiExtensions::GetName(activity, _englishLanguageKey);
                if (!record->FileID) LogError("The model activity " + activity.id + " has no English name.");
                record->FileDownloadPath = activity.id;
            } else if (type == Vocabulary::ActivityStreamsApplication) {
                record->ApplicationURL = activity.id;
                record->ApplicationName = XapiExtensions::GetName(activity, _englishLanguageKey);
                if (!record->ApplicationName)
                    LogError("The application activity " + activity.id + " has no English name.");
            } else if (type == Vocabulary::CollaborationType) {
                record->RelayURL = activity.id;
                record->RelayAppID =
                    RequireExtensionText(activity, Vocabulary::Portal("/xapi/extensions/apiKey"));
                record->RelayPlayerID =
                    RequireExtensionText(activity, Vocabulary::Portal("/xapi/extensions/nickName"));
                record->PlayerColor = ColorValue(activity);
                record->RelayRoomName =
                    RequireExtensionText(activity, Vocabulary::Portal("/xapi/extensions/room"));
            } else if (type != Vocabulary::LessonType && type != Vocabulary::JobOrderType) {
                LogError("Unexpected context activity type in activity details xapi.");
            }
        }
    }
    record->StatementsURL = XapiExtensions::GetStatementsUrl(statement);
    return record;
}

// ----- launch -----

bool ActivityHelper::LaunchActivityApplication(const FullActivityData& data) {
    LogInfo("Attempting to start activity");
    auto fail = [](const Error& error) {
        LogException(error);
        return false;
    };
    try {
        if (!data.ActivityStatement)
            return fail(Error(ErrorKind::InvalidInput, "The activity has no statement."));
        std::optional<std::string> id = XapiExtensions::GetApplicaionID(*data.ActivityStatement);
        if (!id)
            return fail(Error(ErrorKind::InvalidInput, "The activity's statement names no application."));
        LogInfo("Attempting to launch app: " + *id);
        if (ZyvoAppLauncher::LaunchAppEncoded(*id + AndroidBuildTargetManager::GetBuildSuffix(),
                                              data.ToJObject()))
            return true;
        return ZyvoAppLauncher::LaunchAppEncoded(*id, data.ToJObject());
    } catch (const std::exception& error) {
        return fail(Error(error.what(), std::current_exception()));
    }
}

void ActivityHelper::SendSessionLaunchedStatement(const FullActivityData& data,
                                                  std::function<void()> callback) {
    auto done = [callback] {
        if (callback) callback();
    };
    auto fail = [&done](const Error& error) {
        LogError("Failed to create Launched Statement. Exception below:");
        LogException(error);
        done();
    };
    std::string url;
    Statement statement;
    try {
        if (!data.ActivityStatement)
            return fail(Error(ErrorKind::InvalidInput, "No ActivityStatement found!"));
        if (!data.SessionID) return fail(Error(ErrorKind::InvalidInput, "No SessionID found!"));
        std::optional<std::string> device = AppManagement::Device::GetDeviceUUID();
        if (!device) return fail(Error(ErrorKind::NotFound, "No DeviceInfo found!"));
        const Statement& launch = *data.ActivityStatement;
        statement.id = Guid::NewGuid();
        statement.actor = launch.actor;
        statement.verb = XapiStatementFactory::CreateXapiVerb("launched");
        statement.object = Xapi::StatementTarget(launch.object);
        statement.context = Xapi::Context{};
        statement.context->registration = XapiExtensions::GetRegistrationGUID(launch);
        statement.context->extensions[XapiStatementFactory::S_SessionID_URI] = *data.SessionID;
        statement.context->extensions[XapiStatementFactory::S_DeviceID_URI] = *device;
        statement.timestamp = XapiStatementFactory::Now();
        url = SafeStatementsUrl(launch);
    } catch (const std::exception& error) {
        return fail(Error(error.what(), std::current_exception()));
    }
    // Through the outbox, so a store that is down loses nothing; the launch goes on after a bounded wait.
    if (SessionManager::QueueStatement(statement, url, done)) return;
    RestCallHelper::SendPostRequest(url, statement.ToJsonArrayText(), [done](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            LogException(Exception("Failed to send Session Launched REST Call: " + request.Error()));
        done();
    });
}

void ActivityHelper::SendConsentMessageAccepted(const ConsentMessageData& consent,
                                                const FullActivityData& data) {
    SendConsentStatement(consent, ConsentMessageData::AcceptID, data);
}

void ActivityHelper::SendConsentMessageRejected(const ConsentMessageData& consent,
                                                const FullActivityData& data) {
    SendConsentStatement(consent, ConsentMessageData::RejectID, data);
}

void ActivityHelper::SendConsentStatement(const ConsentMessageData& consent, const std::string& response,
                                          const FullActivityData& data) {
    auto fail = [](const Error& error) {
        LogError("Failed to create consent Statement");
        LogException(error);
    };
    Statement statement;
    std::string url;
    try {
        if (!data.ActivityStatement)
            return fail(Error(ErrorKind::InvalidInput, "No ActivityStatement found!"));
        statement.id = Guid::NewGuid();
        statement.actor = consent.Actor;
        statement.verb = XapiStatementFactory::CreateXapiVerb("answered");
        Xapi::ActivityDefinition definition;
        if (consent.Activity.definition) {
            for (const auto& [language, text] : consent.Activity.definition->name)
                definition.name[language] = text;
            definition.type = consent.Activity.definition->type;
        }
        statement.object = Activity{consent.Activity.id, std::move(definition)};
        statement.result = Xapi::Result{};
        statement.result->response = response;
        statement.timestamp = XapiStatementFactory::Now();
        url = SafeStatementsUrl(*data.ActivityStatement);
    } catch (const std::exception& error) {
        return fail(Error(error.what(), std::current_exception()));
    }
    if (SessionManager::QueueStatement(statement, url)) return;
    RestCallHelper::SendPostRequest(url, statement.ToJsonArrayText(), [](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            LogException(Exception("Failed to send the consent answer: " + request.Error()));
    });
}

}  // namespace Zyvo::Portal
