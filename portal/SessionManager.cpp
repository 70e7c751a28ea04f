/*
 * Runs one portal session: it reads the startup arguments, fetches the launch parameters, opens
 * the session, pings while it lives and terminates it. Statements go through the outbox queue on
 * the main thread, and calls from other threads are posted there. The ping worker has its own loop
 * object and factory, and shares the launch parameters and the playing flag with the main thread.
 * InitializePortalSession needs activity data with a statement and a session ID, and the launch
 * parameters must be stored before OpenSession runs, since the ping period and the streaming
 * settings come from them.
 */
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
    // Guards the cancelled flag, which the main thread sets and the worker reads.
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
    // Main thread only: the loop's last ping is still in the outbox.
    bool pingWaiting = false;
    // Set before the worker starts and only read afterwards, so it needs no lock. Pings keep the
    // address of the session they belong to, even when another session has begun.
    std::string url;

    void Cancel() {
        {
            // The flag changes under the mutex, so a worker between its check and its sleep cannot
            // miss the wake-up. The notification follows once the lock is released, so the woken
            // thread can take it at once.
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
        // The end is fixed once, so the slices below do not add up to a longer wait.
        auto until = std::chrono::steady_clock::now() + period;
        std::unique_lock lock(mutex);
        while (!cancelled && !token.IsCancellationRequested()) {
            // Nothing signals this condition variable when the pool's token is cancelled, so the
            // sleep is cut into slices of at most 250 ms and the token is checked between them. A
            // period of 600 ms is slept as about 250, 250 and 100 ms; after the third slice the
            // end is reached and the result is true.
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
    // Guards the members below. It is not recursive, so code that holds it must not call the
    // accessors of SessionManager that lock it too.
    std::mutex mutex;
    std::shared_ptr<FullActivityData> activityData = std::make_shared<FullActivityData>();
    ParameterMap launchParameters;
    ParameterMap certificationParameters;
    std::shared_ptr<SessionManager::PingLoop> pingLoop;
};

// Built at the first use, which the language makes thread-safe, so it does not depend on the order
// in which static objects are set up.
SharedState& State() {
    static SharedState state;
    return state;
}

std::atomic<bool> g_playing{false};

// Reports to the caller of an operation; without a second argument the result is success. A
// standard exception from the callback is logged here and does not unwind into the request
// handling.
void Call(const SessionManager::ErrorCallback& callback, std::expected<void, ErrorMessage> result = {}) {
    if (!callback) return;
    try {
        callback(std::move(result));
    } catch (const std::exception& failure) {
        LogException(failure);
    }
}

// The failure of a request: Connection when no answer came, Server for an answer that is no success.
std::unexpected<ErrorMessage> RequestFailed(const WebRequest& request, std::string message) {
    return Fail(
        request.Outcome() == WebRequestOutcome::ConnectionError ? ErrorKind::Connection : ErrorKind::Server,
        std::move(message));
}

// Packs an exception that was never thrown, so it can be the cause of an error in the same way as
// a caught one.
template <class E>
std::exception_ptr Cause(E exception) {
    return std::make_exception_ptr(std::move(exception));
}

// A flat JSON object of key -> value, each value as text ("True" for true, numbers in their shortest form).
ParameterMap ReadFlatObject(const Json& json) {
    if (!json.is_object()) throw FormatException("The parameters are no JSON object.");
    ParameterMap map;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const Json& value = *it;
        // A null value matches no branch below and keeps this empty text, so its key is still
        // present in the map. For example, {"a":true,"b":5,"c":null} gives "True", "5" and "". An
        // array or a nested object throws, and then the whole map is given up.
        std::string text;
        if (value.is_string())
            text = value.get<std::string>();
        else if (value.is_boolean())
            text = ToText(value.get<bool>());
        else if (value.is_number_integer())
            text = ToText(value.get<std::int64_t>());
        else if (value.is_number())
            text = ToText(value.get<double>());
        else if (!value.is_null())
            throw FormatException("The parameter " + it.key() + " is not a single value.");
        map[it.key()] = std::move(text);
    }
    return map;
}

Json ParseJson(const std::string& text) {
    // The last argument turns off the parser's own exceptions. Malformed text comes back as a
    // discarded value, which the next line turns into a FormatException.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FormatException("The reply is no JSON text.");
    return json;
}

// The launch parameters of the session's reply. The reply is outside input: what its reader throws is the
// cause of a refused reply.
std::expected<ParameterMap, Error> ReadLaunchParameters(const std::string& text) {
    const std::string failed = "Could not parse launch parameters.";
    try {
        Json reply = ParseJson(text);
        if (!reply.is_object() || !reply.contains("launchParameters"))
            return Fail(ErrorKind::InvalidInput, failed,
                        Cause(FormatException("The reply has no launchParameters.")));
        // The key is known to exist here. A launchParameters value that is no object throws inside
        // the call and ends in the catch below, like malformed text.
        return ReadFlatObject(reply["launchParameters"]);
    } catch (...) {
        return Fail(ErrorKind::InvalidInput, failed, std::current_exception());
    }
}

// Why the address may not be used, or none when it may.
std::optional<InvalidOperationException> UnsafeAddress(const std::string& url, const char* what) {
    // The reason is returned rather than thrown, so a caller can attach it to its own error.
    // RequireSafe is the throwing form for OpenSession, whose caller catches.
    if (IsSafeTransport(url)) return std::nullopt;
    return InvalidOperationException(std::string(what) +
                                     " must be an https address (or one of this machine).");
}

std::string RequireSafe(std::string url, const char* what) {
    if (auto unsafe = UnsafeAddress(url, what)) throw std::move(*unsafe);
    return url;
}

// "session_allowStreaming" missing or unreadable counts as allowed.
bool StreamingAllowed() {
    return SessionManager::GetLaunchParameter<bool>(LaunchParameterKeys::AllowStreaming).value_or(true);
}

// Calls the callback once: at the first call, the rest do nothing.
std::function<void()> Once(std::function<void()> callback) {
    // The flag is on the heap because std::function copies its target: a delivery handler and a
    // timeout may hold separate copies, yet they must share one flag. It is set before the
    // callback runs, so a callback that gets back here does nothing.
    auto called = std::make_shared<bool>(false);
    return [callback = std::move(callback), called] {
        if (*called) return;
        *called = true;
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& error) {
            LogException(error);
        }
    };
}

using SteadyClock = std::chrono::steady_clock;

// Turns seconds with a fraction into clock ticks, so 1.5 means one and a half seconds from now.
// The steady clock keeps deadlines right when the wall clock is changed.
SteadyClock::time_point After(double seconds) {
    return SteadyClock::now() +
           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// Starts with a default factory, so Factory() is not null before a session is opened.
SessionManager::SessionManager() : _xapiFactory(std::make_shared<XapiStatementFactory>()) {}

std::shared_ptr<FullActivityData> SessionManager::ActivityData() {
    std::lock_guard guard(State().mutex);
    // The caller gets its own share of the record and can go on using it after SetActivityData has
    // put another in its place. The lock covers the pointer, not the fields of the record.
    return State().activityData;
}

void SessionManager::SetActivityData(std::shared_ptr<FullActivityData> record) {
    // A null record becomes an empty one, so users of ActivityData may dereference the result
    // without a check.
    if (!record) record = std::make_shared<FullActivityData>();
    std::lock_guard guard(State().mutex);
    State().activityData = std::move(record);
}

bool SessionManager::IsPlayingViaPortal() { return g_playing.load(std::memory_order_acquire); }
void SessionManager::SetIsPlayingViaPortal(bool playing) {
    // The release store pairs with the acquire load above: a thread that sees true also sees what
    // was written before the flag was set.
    g_playing.store(playing, std::memory_order_release);
}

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
    // The claim comes first, because everything below belongs to the one live manager: the outbox,
    // the startup arguments and the event handlers.
    if (!_instance.TryClaim(this)) {
        // A second manager leaves the live session alone.
        _isDuplicate = true;
        Destroy(&GetSceneObject());
        return;
    }
    Engine::DontDestroyOnLoad(GetSceneObject());
    std::filesystem::path outbox;
    try {
        outbox = PortalHost().ConfigurationFolder() / OutboxFileName;
    } catch (const std::exception& error) {
        // Without the folder the path stays empty, and startup goes on with that.
        LogException(error);
    }
    _xapiQueue = PortalStatementQueue::Open(outbox);
    ParseActivityDataFromStartupArguments();
    ApplicationActiveChecker::ActiveStateChangeEvent.Add(
        this, "OnUserPresenceChanged", [this](bool isPresent) { OnUserPresenceChanged(isPresent); });
    ApplicationActiveChecker::LeaveAppFromOverlayMenuEvent.Add(this, "SendPingStatement",
                                                               [] { SendPingStatement(); });
}

void SessionManager::OnDestroy() {
    // A duplicate registered no handlers, and terminating from here would end the live manager's
    // session.
    if (_isDuplicate) return;
    // Termination finds the manager through Instance(), so the claim is released last, after the
    // handlers that capture this object are gone.
    TerminatePortalSession(nullptr);
    ApplicationActiveChecker::ActiveStateChangeEvent.RemoveAll(this);
    ApplicationActiveChecker::LeaveAppFromOverlayMenuEvent.RemoveAll(this);
    _instance.ClearIf(this);
}

void SessionManager::ParseActivityDataFromStartupArguments() {
    auto fail = [](const Error& error) {
        LogError("Error parsing activity data from startup arguments. Exception below: ");
        LogException(error);
    };
    try {
        StartupArguments arguments = ZyvoAppLauncher::ReadStartupArguments();
        // Started on its own rather than by a lobby: a session without the portal, not a failure.
        if (arguments.status == StartupArguments::Status::Missing) {
            LogInfo("The application was started without launch arguments.");
            return;
        }
        if (arguments.status == StartupArguments::Status::Rejected)
            return fail(Error(ErrorKind::Refused, "launch token rejected: " + arguments.reason));
        // From here on the record is in place. The second block below looks into it for the log,
        // and a failure there is logged without taking the record back.
        SetActivityData(FullActivityData::FromJson(arguments.payload));
    } catch (const std::exception& error) {
        return fail(Error(error.what(), std::current_exception()));
    }
    try {
        auto data = ActivityData();
        // Arguments without an activity statement are accepted quietly here;
        // InitializePortalSession refuses them later with an error of its own.
        if (!data->ActivityStatement) return;
        const Xapi::Activity* activity = XapiExtensions::GetMainActivity(*data->ActivityStatement);
        if (!activity)
            return fail(Error(ErrorKind::InvalidInput, "The activity statement's object is no activity."));
        LogInfo("ActivityURL:" + activity->id);
        LogInfo("RegistrationID:" + XapiExtensions::GetRegistrationGUID(*data->ActivityStatement).ToString());
    } catch (const std::exception& error) {
        fail(Error(error.what(), std::current_exception()));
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
    // This share is kept until the reply arrives, so the session opens with the record the request
    // was made for, even if another one has been set meanwhile.
    std::shared_ptr<FullActivityData> data = ActivityData();
    if (!data->ActivityStatement)
        return Call(callback,
                    Fail(ErrorKind::State, "Cannot initialize session without activity statement."));
    if (!data->SessionID)
        return Call(callback, Fail(ErrorKind::State, "Cannot initialize session without session id."));

    const std::string invalidUrl = "Could not request launch parameters. Invalid url.";
    const Xapi::Activity* activity = XapiExtensions::GetMainActivity(*data->ActivityStatement);
    if (!activity)
        return Call(
            callback,
            Fail(ErrorKind::InvalidInput, invalidUrl,
                 Cause(InvalidOperationException("The activity statement's object is no activity."))));
    std::string url = activity->id + "/session/" + EscapeDataString(*data->SessionID);
    if (auto unsafe = UnsafeAddress(url, "The session address"))
        return Call(callback, Fail(ErrorKind::InvalidInput, invalidUrl, Cause(std::move(*unsafe))));
    // The reply may come after the manager has been destroyed. The handler therefore holds a
    // reference it can test, instead of a bare pointer.
    Engine::Ref<SessionManager> self(this);
    RestCallHelper::SendGetRequest(url, [self, data, callback](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            return Call(callback,
                        RequestFailed(request, "Failed to retrieve launch parameters. Error in request."));
        std::expected<ParameterMap, Error> parameters = ReadLaunchParameters(request.Text());
        if (!parameters) return Call(callback, Fail(std::move(parameters.error())));
        {
            // The lock ends with this block, because OpenSession reads the parameters through
            // functions that take the same mutex. They are stored first, as the ping period and
            // the streaming settings depend on them.
            std::lock_guard guard(State().mutex);
            State().launchParameters = std::move(*parameters);
        }
        const std::string failed = "Failed to initialize portal session.";
        if (!self.Get())
            return Call(callback, Fail(ErrorKind::State, failed,
                                       Cause(InvalidOperationException("The session manager is gone."))));
        try {
            self->OpenSession(*data);
        } catch (...) {
            // OpenSession may throw after it has set the flag, and a start reported as failed must
            // not leave statements flowing.
            SetIsPlayingViaPortal(false);
            return Call(callback, Fail(ErrorKind::InvalidInput, failed, std::current_exception()));
        }
        Call(callback);
    });
}

void SessionManager::OpenSession(const FullActivityData& data) {
    LogInfo("Creating Xapi classes.");
    const Xapi::Statement& statement = *data.ActivityStatement;
    // The checks that can refuse a start come before any change of session state. Up to the
    // cancellation below, a throw leaves the former address, factory and ping loop in place,
    // though the caller then clears the playing flag.
    std::string url = RequireSafe(XapiExtensions::GetStatementsUrl(statement), "The LRS address");
    if (!_xapiQueue) throw InvalidOperationException("The statement outbox is not open.");
    std::optional<std::string> deviceID = AppManagement::Device::GetDeviceUUID();
    if (!deviceID) throw InvalidOperationException("The device reports no device ID.");
    auto factory = std::make_shared<const XapiStatementFactory>(statement, data.SessionID, deviceID);
    LogInfo("Initializing session via portal.");
    // A session started again ends the ping loop of the one before.
    CancelPingLoop();
    // Address and factory are set before the flag, since SendStatementInQueue sends as soon as the
    // flag is true and uses both.
    _statementsUrl = url;
    _xapiFactory = factory;
    _quitPrepared = false;
    SetIsPlayingViaPortal(true);
    // Queued before the ping worker exists, so no ping of this session can come ahead of it.
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateInitialisedStatement(); });

    // Each session gets a new loop object, because a cancelled one stays cancelled.
    auto loop = std::make_shared<PingLoop>();
    loop->url = url;
    {
        std::lock_guard guard(State().mutex);
        State().pingLoop = loop;
    }
    Engine::WorkerPool::Shared().Run(
        [loop, factory](const Engine::CancellationToken& token) { SessionPingLoop(loop, factory, token); });
    // Presence events report changes only, and one that came before the session opened was dropped
    // because the flag was still false. An application that is already inactive is therefore
    // reported here.
    if (!ApplicationActiveChecker::ApplicationActive()) SendSessionSuspendedStatement();
    InitializeStreaming(statement);
}

void SessionManager::InitializeStreaming(const Xapi::Statement& statement) {
    if (!StreamingAllowed()) return;
    LogInfo("Retrieving streaming parameters");
    std::vector<std::pair<std::string, std::string>> parameters;
    // Collects the streaming parameters that are present, each under its key without the first
    // four characters. A single missing one makes the counts differ, and streaming is then skipped
    // without an error.
    for (const LaunchParameterKeys& key : LaunchParameterKeys::AllRTCParameters)
        if (auto value = GetLaunchParameter<std::string>(key))
            parameters.emplace_back(key.Key.substr(4), *value);
    if (parameters.size() != LaunchParameterKeys::AllRTCParameters.size()) return;
    LogInfo("All streaming parameters found.");
    // Streaming is an extra: a failing plug-in is logged and the session goes on. The parameters
    // and the stream info are handed over before the start.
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
    const std::string invalidUrl = "Could not request certification parameters. Invalid url.";
    // Certification needs only the session ID, so it can be requested without an open session.
    auto sessionID = ActivityData()->SessionID;
    if (!sessionID)
        return Call(callback, Fail(ErrorKind::State, invalidUrl,
                                   Cause(InvalidOperationException("There is no session ID."))));
    std::optional<std::string> url;
    try {
        url = PortalURL::TryGetCertificationParametersURL(*sessionID);
    } catch (...) {
        // The device bridge failed.
        return Call(callback, Fail(ErrorKind::NotFound, invalidUrl, std::current_exception()));
    }
    if (!url)
        return Call(callback, Fail(ErrorKind::NotFound, invalidUrl,
                                   Cause(InvalidOperationException("There is no portal address."))));
    RestCallHelper::SendGetRequest(*url, [callback](const WebRequest& request) {
        if (request.Outcome() != WebRequestOutcome::Success)
            return Call(
                callback,
                RequestFailed(request, "Failed to retrieve certification parameters. Error in request."));
        try {
            // The reply is read completely before the lock is taken, so a malformed one leaves the
            // former parameters untouched.
            ParameterMap parameters = ReadFlatObject(ParseJson(request.Text()));
            std::lock_guard guard(State().mutex);
            State().certificationParameters = std::move(parameters);
        } catch (...) {
            return Call(callback, Fail(ErrorKind::InvalidInput, "Error in parsing certification parameters.",
                                       std::current_exception()));
        }
        // The lock is released by now, so the callback may call CertificationParameters() without
        // blocking on the mutex.
        Call(callback);
    });
}

// ----- ping -----

void SessionManager::SessionPingLoop(std::shared_ptr<PingLoop> loop,
                                     std::shared_ptr<const XapiStatementFactory> factory,
                                     const Engine::CancellationToken& token) {
    // Read once when the worker starts, so later changes of the launch parameters do not alter a
    // running loop. Without a readable value the worker ends with an exception before its first
    // ping.
    std::optional<float> period = GetLaunchParameter<float>(LaunchParameterKeys::ActiveSessionTimeout);
    if (!period) throw InvalidOperationException("No session timeout parameter found.");
    float seconds = *period;
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // enters the branch; it then gets the minimum, as do values that are too small.
    if (!(seconds >= MinimumPingPeriod) || seconds > MaximumPingPeriod) {
        seconds = seconds > MaximumPingPeriod ? MaximumPingPeriod : MinimumPingPeriod;
        LogWarning("The session timeout " + ToText(*period) + " lies outside " + ToText(MinimumPingPeriod) +
                   " ... " + ToText(MaximumPingPeriod) + " s; pinging every " + ToText(seconds) + " s.");
    }
    // Whole milliseconds, with any rest cut off: 2.5 s becomes 2500 ms.
    auto wait = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    // The first ping goes out at once, and the wait follows each ping.
    while (!loop->Cancelled()) {
        SendPing(*factory, loop);
        if (!loop->Wait(wait, token)) break;
    }
}

// Runs on the worker. The statement is built here from the loop's own factory, and the queue is
// touched in the posted part on the main thread.
void SessionManager::SendPing(const XapiStatementFactory& factory, std::shared_ptr<PingLoop> loop) {
    if (!IsPlayingViaPortal()) return;
    std::optional<Xapi::Statement> ping;
    try {
        ping = factory.CreatePingStatement();
        ping->id = Guid::NewGuid();
    } catch (const std::exception& error) {
        LogException(error);
        return;
    }
    // Terminating cancels the loop on the main thread before "terminated" is queued, so no ping follows it.
    PortalHost().Post([ping = std::move(*ping), loop]() mutable {
        // The session may have ended or changed between the worker's check and this frame, so
        // everything is checked again on the main thread.
        SessionManager* self = Instance();
        if (loop->Cancelled() || !IsPlayingViaPortal() || !self || !self->_xapiQueue) return;
        if (loop->pingWaiting) {
            // A keep-alive queued behind an unreachable store tells nothing new.
            LogInfo("The last \"continued\" has not been delivered yet; skipping this one.");
            return;
        }
        // Set before queueing, so the completion handler that clears it cannot be overwritten.
        // With a ping every 10 s and a store out of reach for a minute, the first ping stays
        // queued and the following ones are skipped, instead of piling up.
        loop->pingWaiting = true;
        self->_xapiQueue->QueueForSending(std::move(ping), loop->url,
                                          [loop](bool) { loop->pingWaiting = false; });
    });
}

void SessionManager::SendPingStatement() {
    // Takes the ordinary statement path, so it is not held back by a loop ping that is still
    // waiting.
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreatePingStatement(); });
}

void SessionManager::CancelPingLoop() {
    std::shared_ptr<PingLoop> loop;
    {
        std::lock_guard guard(State().mutex);
        // The swap takes the loop out of the shared state, so a second call finds null and only
        // logs. Cancelling happens after the block, so the two mutexes are never held together.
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
    // Checked again when a posted call gets here, so a statement from a worker is dropped if the
    // session ends before the next frame.
    if (!IsPlayingViaPortal()) return;
    if (!Engine::MainThread::IsMainThread()) {
        // The outbox belongs to the main thread: the statement is built and queued there, at the next frame.
        PortalHost().Post([build] { SendStatementInQueue(build); });
        return;
    }
    SessionManager* self = Instance();
    if (!self || !self->_xapiQueue || !self->_xapiFactory) return;
    try {
        // The factory and address are those of the moment of queueing. A builder that throws costs
        // this one statement and does not disturb the caller.
        self->_xapiQueue->QueueForSending(build(*self->_xapiFactory), self->_statementsUrl);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

// Returns false, without having touched the callback, when called off the main thread or without a
// live queue; the caller must then call it itself. After true, it runs at delivery or at the
// deadline, whichever comes first.
bool SessionManager::QueueStatement(Xapi::Statement statement, std::string url, std::function<void()> done) {
    SessionManager* self = Engine::MainThread::IsMainThread() ? Instance() : nullptr;
    if (!self || !self->_xapiQueue) return false;
    std::function<void()> once = Once(std::move(done));
    // The handler ignores its result, so the waiting caller is released whatever the outcome.
    self->_xapiQueue->QueueForSending(std::move(statement), std::move(url), [once](bool) { once(); });
    auto deadline = After(StatementWaitSeconds);
    try {
        PortalHost().EveryFrame([once, deadline] {
            // The watcher stays until the deadline even after a delivery; its late call does
            // nothing then, thanks to the shared flag.
            if (SteadyClock::now() < deadline) return true;
            once();
            return false;
        });
    } catch (const std::exception& error) {
        LogException(error);
        // Without the frame watcher nothing would enforce the deadline, so the caller is released
        // at once.
        once();
    }
    return true;
}

void SessionManager::SendStepStartedStatement(std::string_view stepInstruction, std::string_view languageCode,
                                              const Xapi::Score& score, std::string_view activityIDSuffix) {
    // The texts are copied into the builder, because it may run in a later frame, when the
    // caller's views no longer point to live text.
    SendStatementInQueue([stepInstruction = std::string(stepInstruction),
                          languageCode = std::string(languageCode), score,
                          activityIDSuffix = std::string(activityIDSuffix)](const XapiStatementFactory& f) {
        return f.CreateStepStartedStatement(stepInstruction, languageCode, score, activityIDSuffix);
    });
}

void SessionManager::SendSessionCompletedStatement() {
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateCompletedStatement(); });
}

void SessionManager::SendSessionCompletedStatement(const Xapi::Score& score, bool completion) {
    SendStatementInQueue([score, completion](const XapiStatementFactory& f) {
        return f.CreateCompletedStatement(score, completion);
    });
}

void SessionManager::SendSessionFailedStatement(const Xapi::Score& score) {
    SendStatementInQueue([score](const XapiStatementFactory& f) { return f.CreateFailedStatement(score); });
}

void SessionManager::SendSessionPassedStatement(const Xapi::Score& score) {
    SendStatementInQueue([score](const XapiStatementFactory& f) { return f.CreatePassedStatement(score); });
}

void SessionManager::SendRequestedStatement() {
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateRequestedStatement(); });
}

void SessionManager::SendSessionSuspendedStatement() {
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateSuspendedStatement(); });
}

void SessionManager::SendSessionResumedStatement() {
    SendStatementInQueue([](const XapiStatementFactory& f) { return f.CreateResumedStatement(); });
}

// ----- end -----

void SessionManager::TerminatePortalSession(std::function<void()> callback) {
    // The paths below may reach the callback from delivery, from the deadline or directly; the
    // wrapper lets the first one count.
    std::function<void()> done = Once(std::move(callback));
    if (!IsPlayingViaPortal()) return done();

    // Built now, so it carries the moment of termination.
    SessionManager* self = Engine::MainThread::IsMainThread() ? Instance() : nullptr;
    // Stays empty when there is no manager or the factory throws. The rest of the shutdown still
    // happens, and the callback then runs at the end.
    std::optional<Xapi::Statement> terminated;
    if (!self || !self->_xapiFactory) {
        LogException(Error(ErrorKind::State, "There is no live session manager."));
    } else {
        try {
            terminated = self->_xapiFactory->CreateTerminatedStatement();
        } catch (const std::exception& error) {
            LogException(error);
        }
    }
    CancelPingLoop();
    // The launch parameters are still stored here, so this gives the same answer as at the start
    // unless they were replaced in between.
    if (StreamingAllowed()) {
        try {
            ScreenSharingPlugin::StopStreaming();
        } catch (const std::exception& error) {
            LogException(error);
        }
    }
    SetIsPlayingViaPortal(false);
    // Queued directly, because SendStatementInQueue would drop it now that the flag is false. A
    // filled statement implies a live manager, so the pointer is valid whenever it is used here.
    if (!terminated || !QueueStatement(std::move(*terminated), self->_statementsUrl, done)) done();
}

void SessionManager::ResetActivity(std::shared_ptr<FullActivityData> record) {
    // Takes and releases the mutex itself, so it has to come before the lock below.
    SetActivityData(std::move(record));
    // No terminated statement is sent and the ping loop is not cancelled. Its pings are dropped
    // while the flag is false, and the next OpenSession cancels it.
    SetIsPlayingViaPortal(false);
    std::lock_guard guard(State().mutex);
    State().launchParameters.clear();
    State().certificationParameters.clear();
}

void SessionManager::FinishBeforeQuit(std::function<void(std::size_t kept)> then) {
    auto call = [then](std::size_t kept) {
        if (!then) return;
        try {
            then(kept);
        } catch (const std::exception& error) {
            LogException(error);
        }
    };
    SessionManager* self = Engine::MainThread::IsMainThread() ? Instance() : nullptr;
    if (!self || !self->_xapiQueue) return call(0);
    // Held by the frame watcher as well, so the queue outlives the manager if that is destroyed
    // during the wait.
    std::shared_ptr<PortalStatementQueue> queue = self->_xapiQueue;
    // A repeated call does not wait again: it gets the present count at once. OpenSession clears
    // the mark for the next session.
    if (self->_quitPrepared) return call(queue->Pending());
    self->_quitPrepared = true;
    // A run without a session and without anything to send ends quietly.
    if (!IsPlayingViaPortal() && queue->Pending() == 0) return call(0);
    TerminatePortalSession(nullptr);
    auto report = [queue, call] {
        // Counted at the moment of reporting. If three statements were waiting and two were
        // delivered before the deadline, the callback gets 1 and the warning is logged.
        std::size_t kept = queue->Pending();
        if (kept > 0) {
            LogWarning("Quitting with " + std::to_string(kept) + " statements kept for the next start" +
                       (queue->File().empty() ? std::string(".") : " in " + queue->File().string() + "."));
        } else {
            LogInfo("Quitting: every statement has reached the learning record store.");
        }
        call(kept);
    };
    // With nothing left to deliver, the report is made within this call, without waiting for a
    // frame.
    if (queue->Pending() == 0) return report();
    auto deadline = After(QuitWaitSeconds);
    try {
        PortalHost().EveryFrame([queue, deadline, report] {
            // Goes on each frame until the queue is empty or the time is up, then reports once and
            // ends the watcher.
            if (queue->Pending() > 0 && SteadyClock::now() < deadline) return true;
            report();
            return false;
        });
    } catch (const std::exception& error) {
        LogException(error);
        report();
    }
}

void SessionManager::ReturnToLobbyOrQuit() {
    std::shared_ptr<FullActivityData> data = ActivityData();
    // Copied now, so a record set during the wait does not change where the user returns to.
    std::optional<std::string> lobby = data->LobbyApplicationID;
    std::optional<std::string> token = data->PlayerLoginToken;
    // The lobby starts once this session's statements have reached the store (or are kept for later), so
    // none of them follows the lobby's.
    FinishBeforeQuit([lobby, token](std::size_t) {
        if (!lobby) return PortalHost().Quit();
        // The token is added only if the record had one. If the lobby cannot be launched, the
        // application quits, as it does when no lobby is known.
        Json payload = Json::object();
        if (token) payload["PlayerLoginToken"] = *token;
        if (!ZyvoAppLauncher::LaunchAppEncoded(*lobby, payload)) PortalHost().Quit();
    });
}

}  // namespace Zyvo::Portal
