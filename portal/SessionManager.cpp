#include "portal/SessionManager.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/MainThread.hpp"
#include "engine/Ref.hpp"
#include "engine/Time.hpp"
#include "engine/WorkerPool.hpp"
#include "portal/ApplicationActiveChecker.hpp"
#include "portal/Device.hpp"
#include "portal/PortalURL.hpp"
#include "portal/RestCallHelper.hpp"
#include "portal/ScreenSharingPlugin.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiExtensions.hpp"
#include "portal/ZyvoAppLauncher.hpp"

namespace Zyvo::Portal {

// The cancellation of one ping loop; the wait between pings ends early when it is cancelled.
struct SessionManager::PingLoop {
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;

    void Cancel() {
        {
            std::lock_guard guard(mutex);
            cancelled = true;
        }
        wake.notify_all();
    }
    bool Cancelled() {
        std::lock_guard guard(mutex);
        return cancelled;
    }
    // False when cancelled, by this loop or by the worker pool shutting down.
    bool Wait(std::chrono::milliseconds period, const Engine::CancellationToken& token) {
        auto until = std::chrono::steady_clock::now() + period;
        std::unique_lock lock(mutex);
        while (!cancelled && !token.IsCancellationRequested()) {
            auto slice = std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(250));
            if (wake.wait_until(lock, slice, [&] { return cancelled; })) break;
            if (std::chrono::steady_clock::now() >= until) return true;
        }
        return false;
    }
};

namespace {

using Xapi::Json;

// The session state that the ping worker reads while the main thread replaces it.
struct SharedState {
    std::mutex mutex;
    std::shared_ptr<FullActivityData> activityData = std::make_shared<FullActivityData>();
    ParameterMap launchParameters;
    ParameterMap certificationParameters;
    std::shared_ptr<SessionManager::PingLoop> pingLoop;
};

SharedState& State() {
    static SharedState state;
    return state;
}

std::atomic<bool> g_playing{false};

void Call(const SessionManager::ErrorCallback& callback, std::optional<ErrorMessage> error) {
    if (!callback) return;
    try {
        callback(std::move(error));
    } catch (const std::exception& failure) {
        LogException(failure);
    }
}

std::optional<ErrorMessage> Error(std::string message, std::exception_ptr exception = nullptr) {
    return ErrorMessage(std::move(message), std::move(exception));
}

// A flat JSON object of key -> value, each value as text ("True" for true, numbers in their shortest form).
ParameterMap ReadFlatObject(const Json& json) {
    if (!json.is_object()) throw FormatException("The parameters are no JSON object.");
    ParameterMap map;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const Json& value = *it;
        std::string text;
        if (value.is_string()) text = value.get<std::string>();
        else if (value.is_boolean()) text = ToText(value.get<bool>());
        else if (value.is_number_integer()) text = ToText(value.get<std::int64_t>());
        else if (value.is_number()) text = ToText(value.get<double>());
        else if (!value.is_null()) throw FormatException("The parameter " + it.key() + " is not a single value.");
        map[it.key()] = std::move(text);
    }
    return map;
}

Json ParseJson(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FormatException("The reply is no JSON text.");
    return json;
}

std::string RequireSafe(std::string url, const char* what) {
    if (!IsSafeTransport(url))
        throw InvalidOperationException(std::string(what) + " must be an https address (or one of this machine).");
    return url;
}

// "session_allowStreaming" missing or unreadable counts as allowed.
bool StreamingAllowed() {
    return SessionManager::GetLaunchParameter<bool>(LaunchParameterKeys::AllowStreaming).value_or(true);
}

std::string StatementsUrl() {
    auto data = SessionManager::ActivityData();
    if (!data->ActivityStatement) throw InvalidOperationException("There is no activity statement.");
    return RequireSafe(XapiExtensions::GetStatementsUrl(*data->ActivityStatement), "The LRS address");
}

}  // namespace

SessionManager::SessionManager() : _xapiFactory(std::make_shared<XapiStatementFactory>()) {}

std::shared_ptr<FullActivityData> SessionManager::ActivityData() {
    std::lock_guard guard(State().mutex);
    return State().activityData;
}

void SessionManager::SetActivityData(std::shared_ptr<FullActivityData> record) {
    if (!record) record = std::make_shared<FullActivityData>();
    std::lock_guard guard(State().mutex);
    State().activityData = std::move(record);
}

bool SessionManager::IsPlayingViaPortal() { return g_playing.load(std::memory_order_acquire); }
void SessionManager::SetIsPlayingViaPortal(bool playing) { g_playing.store(playing, std::memory_order_release); }

ParameterMap SessionManager::LaunchParameters() {
    std::lock_guard guard(State().mutex);
    return State().launchParameters;
}

ParameterMap SessionManager::CertificationParameters() {
    std::lock_guard guard(State().mutex);
    return State().certificationParameters;
}

void SessionManager::SetCertificationStrategyParameter(std::string key, std::string value) {
    std::lock_guard guard(State().mutex);
    State().certificationParameters[std::move(key)] = std::move(value);
}

std::shared_ptr<const XapiStatementFactory> SessionManager::Factory() const { return _xapiFactory; }
std::shared_ptr<PortalStatementQueue> SessionManager::Queue() const { return _xapiQueue; }

// ----- life -----

void SessionManager::Awake() {
    if (!_instance.TryClaim(this)) {
        // A second manager leaves the live session alone.
        _isDuplicate = true;
        Destroy(&GetSceneObject());
        return;
    }
    Engine::DontDestroyOnLoad(GetSceneObject());
    ParseActivityDataFromStartupArguments();
    ApplicationActiveChecker::ActiveStateChangeEvent.Add(this, "OnUserPresenceChanged",
                                                         [this](bool isPresent) { OnUserPresenceChanged(isPresent); });
    ApplicationActiveChecker::LeaveAppFromOverlayMenuEvent.Add(this, "SendPingStatement", [] { SendPingStatement(); });
}

void SessionManager::OnDestroy() {
    if (_isDuplicate) return;
    TerminatePortalSession(nullptr);
    ApplicationActiveChecker::ActiveStateChangeEvent.RemoveAll(this);
    ApplicationActiveChecker::LeaveAppFromOverlayMenuEvent.RemoveAll(this);
    _instance.ClearIf(this);
}

void SessionManager::ParseActivityDataFromStartupArguments() {
    auto fail = [](const std::exception& error) {
        LogError("Error parsing activity data from startup arguments. Exception below: ");
        LogException(error);
    };
    try {
        std::optional<std::string> payload = ZyvoAppLauncher::GetStartupArguments();
        if (!payload) throw InvalidOperationException("The application was started without launch arguments.");
        SetActivityData(FullActivityData::FromJson(*payload));
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    try {
        auto data = ActivityData();
        if (!data->ActivityStatement) return;
        const Xapi::Activity* activity = XapiExtensions::GetMainActivity(*data->ActivityStatement);
        if (!activity) throw InvalidOperationException("The activity statement's object is no activity.");
        LogInfo("ActivityURL:" + activity->id);
        LogInfo("RegistrationID:" + XapiExtensions::GetRegistrationGUID(*data->ActivityStatement).ToString());
    } catch (const std::exception& error) {
        fail(error);
    }
}

void SessionManager::OnUserPresenceChanged(bool isPresent) {
    if (Instance() != this) return;
    if (isPresent) {
        SendSessionResumedStatement();
    } else {
        SendSessionSuspendedStatement();
    }
}

// ----- session start -----

void SessionManager::InitializePortalSession(ErrorCallback callback) {
    std::shared_ptr<FullActivityData> data = ActivityData();
    if (!data->ActivityStatement) return Call(callback, Error("Cannot initialize session without activity statement."));
    if (!data->SessionID) return Call(callback, Error("Cannot initialize session without session id."));

    std::string url;
    try {
        const Xapi::Activity* activity = XapiExtensions::GetMainActivity(*data->ActivityStatement);
        if (!activity) throw InvalidOperationException("The activity statement's object is no activity.");
        url = RequireSafe(activity->id + "/session/" + EscapeDataString(*data->SessionID), "The session address");
    } catch (...) {
        return Call(callback, Error("Could not request launch parameters. Invalid url.", std::current_exception()));
    }
    Engine::Ref<SessionManager> self(this);
    RestCallHelper::SendGetRequest(url, [self, data, callback](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            return Call(callback, Error("Failed to retrieve launch parameters. Error in request."));
        try {
            Json reply = ParseJson(request.Text());
            if (!reply.is_object() || !reply.contains("launchParameters"))
                throw FormatException("The reply has no launchParameters.");
            ParameterMap parameters = ReadFlatObject(reply["launchParameters"]);
            std::lock_guard guard(State().mutex);
            State().launchParameters = std::move(parameters);
        } catch (...) {
            return Call(callback, Error("Could not parse launch parameters.", std::current_exception()));
        }
        try {
            if (!self.Get()) throw InvalidOperationException("The session manager is gone.");
            self->OpenSession(*data);
        } catch (...) {
            SetIsPlayingViaPortal(false);
            return Call(callback, Error("Failed to initialize portal session.", std::current_exception()));
        }
        Call(callback, std::nullopt);
    });
}

void SessionManager::OpenSession(const FullActivityData& data) {
    LogInfo("Creating Xapi classes.");
    const Xapi::Statement& statement = *data.ActivityStatement;
    auto queue = std::make_shared<PortalStatementQueue>(
        RequireSafe(XapiExtensions::GetStatementsUrl(statement), "The LRS address"));
    std::optional<std::string> deviceID = AppManagement::Device::GetDeviceUUID();
    if (!deviceID) throw InvalidOperationException("The device reports no device ID.");
    auto factory = std::make_shared<const XapiStatementFactory>(statement, data.SessionID, deviceID);
    LogInfo("Initializing session via portal.");
    // A session started again ends the ping loop of the one before.
    CancelPingLoop();
    _xapiQueue = std::move(queue);
    _xapiFactory = factory;
    SetIsPlayingViaPortal(true);
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateInitialisedStatement(); });

    auto loop = std::make_shared<PingLoop>();
    {
        std::lock_guard guard(State().mutex);
        State().pingLoop = loop;
    }
    Engine::WorkerPool::Shared().Run([loop, factory, queue = _xapiQueue](const Engine::CancellationToken& token) {
        SessionPingLoop(loop, factory, queue, token);
    });
    if (!ApplicationActiveChecker::ApplicationActive()) SendSessionSuspendedStatement();
    InitializeStreaming(statement);
}

void SessionManager::InitializeStreaming(const Xapi::Statement& statement) {
    if (!StreamingAllowed()) return;
    LogInfo("Retrieving streaming parameters");
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const LaunchParameterKeys& key : LaunchParameterKeys::AllRTCParameters)
        if (auto value = GetLaunchParameter<std::string>(key)) parameters.emplace_back(key.Key.substr(4), *value);
    if (parameters.size() != LaunchParameterKeys::AllRTCParameters.size()) return;
    LogInfo("All streaming parameters found.");
    try {
        ScreenSharingPlugin::SetRTCParameters(parameters);
        const Xapi::Activity* activity = XapiExtensions::GetMainActivity(statement);
        std::string activityName = activity ? XapiExtensions::GetName(*activity).value_or("") : "";
        ScreenSharingPlugin::SetStreamInfo(statement.actor.name.value_or(""), activityName);
        ScreenSharingPlugin::StartStreaming();
    } catch (const std::exception& error) {
        LogError("Failed to start streaming. Exception: ");
        LogException(error);
    }
}

void SessionManager::InitializeCertification(ErrorCallback callback) {
    std::optional<std::string> url;
    try {
        auto sessionID = ActivityData()->SessionID;
        if (!sessionID) throw InvalidOperationException("There is no session ID.");
        url = PortalURL::TryGetCertificationParametersURL(*sessionID);
        if (!url) throw InvalidOperationException("There is no portal address.");
    } catch (...) {
        return Call(callback,
                    Error("Could not request certification parameters. Invalid url.", std::current_exception()));
    }
    RestCallHelper::SendGetRequest(*url, [callback](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            return Call(callback, Error("Failed to retrieve certification parameters. Error in request."));
        try {
            ParameterMap parameters = ReadFlatObject(ParseJson(request.Text()));
            std::lock_guard guard(State().mutex);
            State().certificationParameters = std::move(parameters);
        } catch (...) {
            return Call(callback, Error("Error in parsing certification parameters.", std::current_exception()));
        }
        Call(callback, std::nullopt);
    });
}

// ----- ping -----

void SessionManager::SessionPingLoop(std::shared_ptr<PingLoop> loop, std::shared_ptr<const XapiStatementFactory> factory,
                                     std::shared_ptr<const PortalStatementQueue> queue,
                                     const Engine::CancellationToken& token) {
    std::optional<float> period = GetLaunchParameter<float>(LaunchParameterKeys::ActiveSessionTimeout);
    if (!period) throw InvalidOperationException("No session timeout parameter found.");
    float seconds = *period;
    if (!(seconds >= MinimumPingPeriod) || seconds > MaximumPingPeriod) {
        seconds = seconds > MaximumPingPeriod ? MaximumPingPeriod : MinimumPingPeriod;
        LogWarning("The session timeout " + ToText(*period) + " lies outside " + ToText(MinimumPingPeriod) + " ... " +
                   ToText(MaximumPingPeriod) + " s; pinging every " + ToText(seconds) + " s.");
    }
    auto wait = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    // The store must see "initialized" before the first "continued": let the queue send it first (bounded).
    auto drainUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(TerminateDrainSeconds);
    while (queue && queue->Pending() > 0 && std::chrono::steady_clock::now() < drainUntil)
        if (!loop->Wait(std::chrono::milliseconds(20), token)) return;
    while (!loop->Cancelled()) {
        SendPing(*factory, loop);
        if (!loop->Wait(wait, token)) break;
    }
}

void SessionManager::SendPing(const XapiStatementFactory& factory, std::shared_ptr<PingLoop> loop) {
    auto prepared = PrepareDirect(&factory, [](const XapiStatementFactory& f) { return f.CreatePingStatement(); });
    if (!prepared) return;
    Engine::WorkerPool::Shared().Run([prepared = *prepared, loop](const Engine::CancellationToken&) {
        std::optional<HttpResponse> response = RestCallHelper::SendPostRequestAsync(prepared.first, prepared.second);
        if (response && !response->IsSuccessStatusCode())
            LogError("Ping has received a failed status code (" + StatusCodeName(response->StatusCode) + ")");
        if (response && response->IsSuccessStatusCode()) return;
        LogError("Ping has failed. Ending ping loop.");
        loop->Cancel();
    });
}

void SessionManager::SendPingStatement(PingCallback callback) {
    SendPostStatementAsync([](const XapiStatementFactory& f) { return f.CreatePingStatement(); }, std::move(callback));
}

void SessionManager::SendPingStatement() { SendPingStatement(nullptr); }

void SessionManager::CancelPingLoop() {
    std::shared_ptr<PingLoop> loop;
    {
        std::lock_guard guard(State().mutex);
        loop.swap(State().pingLoop);
    }
    if (!loop) {
        LogInfo("There is no ping loop to cancel.");
        return;
    }
    loop->Cancel();
}

// ----- statements -----

void SessionManager::SendStatementInQueue(const StatementBuilder& build) {
    SessionManager* self = Instance();
    if (!IsPlayingViaPortal() || !self || !self->_xapiQueue) return;
    try {
        self->_xapiQueue->QueueForSending(build(*self->_xapiFactory));
    } catch (const std::exception& error) {
        LogException(error);
    }
}

std::optional<std::pair<std::string, std::string>> SessionManager::PrepareDirect(const XapiStatementFactory* factory,
                                                                                 const StatementBuilder& build) {
    if (!IsPlayingViaPortal() || !factory) return std::nullopt;
    try {
        Xapi::Statement statement = build(*factory);
        // An id makes the attempts of this send one statement at the store.
        if (!statement.id) statement.id = Guid::NewGuid();
        return std::pair{StatementsUrl(), statement.ToJsonArrayText()};
    } catch (const std::exception& error) {
        LogException(error);
        return std::nullopt;
    }
}

const XapiStatementFactory* SessionManager::LiveFactory() {
    SessionManager* self = Engine::MainThread::IsMainThread() ? Instance() : nullptr;
    return self ? self->_xapiFactory.get() : nullptr;
}

void SessionManager::SendStatement(const StatementBuilder& build, SendCallback callback) {
    auto prepared = PrepareDirect(LiveFactory(), build);
    if (!prepared) {
        if (callback) callback(nullptr);
        return;
    }
    RestCallHelper::SendPostRequest(prepared->first, prepared->second, [callback](const WebRequest& request) {
        if (callback) callback(&request);
    });
}

void SessionManager::SendPostStatementAsync(const StatementBuilder& build, PingCallback callback) {
    auto prepared = PrepareDirect(LiveFactory(), build);
    if (!prepared) {
        if (callback) callback(std::nullopt);
        return;
    }
    Engine::WorkerPool::Shared().Run([prepared = *prepared, callback](const Engine::CancellationToken&) {
        std::optional<HttpResponse> response = RestCallHelper::SendPostRequestAsync(prepared.first, prepared.second);
        if (callback) callback(std::move(response));
    });
}

void SessionManager::SendStepStartedStatement(std::string_view stepInstruction, std::string_view languageCode,
                                              const Xapi::Score& score, std::string_view activityIDSuffix) {
    SendStatementInQueue([&](const XapiStatementFactory& f) {
        return f.CreateStepStartedStatement(stepInstruction, languageCode, score, activityIDSuffix);
    });
}

void SessionManager::SendSessionCompletedStatement() {
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateCompletedStatement(); });
}

void SessionManager::SendSessionCompletedStatement(const Xapi::Score& score, bool completion) {
    SendStatementInQueue([&](const XapiStatementFactory& f) { return f.CreateCompletedStatement(score, completion); });
}

void SessionManager::SendSessionFailedStatement(const Xapi::Score& score) {
    SendStatementInQueue([&](const XapiStatementFactory& f) { return f.CreateFailedStatement(score); });
}

void SessionManager::SendSessionPassedStatement(const Xapi::Score& score) {
    SendStatementInQueue([&](const XapiStatementFactory& f) { return f.CreatePassedStatement(score); });
}

void SessionManager::SendRequestedStatement() {
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateRequestedStatement(); });
}

void SessionManager::SendSessionSuspendedStatement() {
    SendStatement([](const XapiStatementFactory& f) { return f.CreateSuspendedStatement(); }, nullptr);
}

void SessionManager::SendSessionResumedStatement() {
    SendStatement([](const XapiStatementFactory& f) { return f.CreateResumedStatement(); }, nullptr);
}

// ----- end -----

void SessionManager::TerminatePortalSession(std::function<void()> callback) {
    auto done = [callback] {
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& error) {
            LogException(error);
        }
    };
    if (!IsPlayingViaPortal()) return done();

    // Built now, so it carries the moment of termination; sent once the queue has drained.
    SessionManager* self = Instance();
    std::shared_ptr<PortalStatementQueue> queue = self ? self->_xapiQueue : nullptr;
    auto prepared = PrepareDirect(LiveFactory(), [](const XapiStatementFactory& f) { return f.CreateTerminatedStatement(); });
    CancelPingLoop();
    if (StreamingAllowed()) {
        try {
            ScreenSharingPlugin::StopStreaming();
        } catch (const std::exception& error) {
            LogException(error);
        }
    }
    SetIsPlayingViaPortal(false);
    if (!prepared) return done();

    auto send = [prepared = *prepared, done] {
        RestCallHelper::SendPostRequest(prepared.first, prepared.second, [done](const WebRequest&) { done(); });
    };
    if (!queue || queue->Pending() == 0) return send();
    double deadline = Engine::Time::realtimeSinceStartup() + TerminateDrainSeconds;
    try {
        PortalHost().EveryFrame([queue, deadline, send] {
            if (queue->Pending() > 0 && Engine::Time::realtimeSinceStartup() < deadline) return true;
            if (queue->Pending() > 0)
                LogWarning("Sending \"terminated\" while " + std::to_string(queue->Pending()) +
                           " statements are still queued.");
            send();
            return false;
        });
    } catch (const std::exception& error) {
        LogException(error);
        send();
    }
}

void SessionManager::ResetActivity(std::shared_ptr<FullActivityData> record) {
    SetActivityData(std::move(record));
    SetIsPlayingViaPortal(false);
    std::lock_guard guard(State().mutex);
    State().launchParameters.clear();
    State().certificationParameters.clear();
}

void SessionManager::ReturnToLobbyOrQuit() {
    std::shared_ptr<FullActivityData> data = ActivityData();
    if (!data->LobbyApplicationID) {
        // Quitting, too, waits until "terminated" has been sent (at once when there is no session).
        TerminatePortalSession([] { PortalHost().Quit(); });
        return;
    }
    std::string lobby = *data->LobbyApplicationID;
    std::optional<std::string> token = data->PlayerLoginToken;
    // The lobby starts once "terminated" has reached the store, so no statement of this session follows it.
    TerminatePortalSession([lobby, token] {
        Json payload = Json::object();
        if (token) payload["PlayerLoginToken"] = *token;
        if (!ZyvoAppLauncher::LaunchAppEncoded(lobby, payload)) PortalHost().Quit();
    });
}

}  // namespace Zyvo::Portal
