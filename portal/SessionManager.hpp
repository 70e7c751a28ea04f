#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Cancellation.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "portal/ErrorMessage.hpp"
#include "portal/FullActivityData.hpp"
#include "portal/ParameterKeys.hpp"
#include "portal/PortalStatementQueue.hpp"
#include "portal/SessionParameters.hpp"
#include "portal/WebRequest.hpp"
#include "portal/XapiStatementFactory.hpp"

namespace Zyvo::Portal {

// The application's one connection to a portal session: it reads the launch argument at start-up, opens the
// session (launch parameters, statement factory, "initialized", the keep-alive ping, screen streaming), sends
// the session's statements and ends the session, handing control back to the lobby.
//
// Every statement of a session ("initialized", the steps and scores, "suspended", "resumed", the keep-alive
// "continued", "terminated") goes through one outbox, in order, "terminated" last. The outbox is kept in
// OutboxFileName under the configuration folder and opened when the live manager wakes, so what an earlier
// run left unsent goes out first. Quitting waits at most QuitWaitSeconds for the outbox and logs how many
// statements it keeps for the next start.
//
// It lives on a scene object that survives scene loads; the first one created wins, later ones destroy
// themselves without touching the live session. Everything but the ping loop runs on the main thread;
// every callback is called there, once.
class SessionManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SessionManager, Engine::SceneBehaviour)
public:
    // Success, or the error with its fixed text (and its cause, for the log).
    using ErrorCallback = std::function<void(std::expected<void, ErrorMessage>)>;
    using StatementBuilder = std::function<Xapi::Statement(const XapiStatementFactory&)>;

    static inline const std::string OutboxFileName = "statement-outbox.json";
    // How long a caller waiting for a statement ("terminated", "launched") waits before it goes on; the
    // statement stays in the outbox (seconds of real time).
    static constexpr double StatementWaitSeconds = 15;
    // How long quitting waits for the outbox to empty (seconds of real time).
    static constexpr double QuitWaitSeconds = 15;
    // Bounds of the ping period; launch parameters outside them are clamped.
    static constexpr float MinimumPingPeriod = 1;
    static constexpr float MaximumPingPeriod = 86400;

    SessionManager();

    static std::shared_ptr<FullActivityData> ActivityData();
    static void SetActivityData(std::shared_ptr<FullActivityData> record);
    static bool IsPlayingViaPortal();
    static void SetIsPlayingViaPortal(bool playing);
    static SessionManager* Instance() { return _instance.Get(); }

    void InitializePortalSession(ErrorCallback callback);
    void InitializeCertification(ErrorCallback callback);
    template <class T>
    static std::optional<T> GetLaunchParameter(const LaunchParameterKeys& key) {
        return GetParameter<T>(LaunchParameters(), key.Key);
    }
    template <class T>
    static std::optional<T> GetCertificationParameter(const CertificationParameterKeys& key) {
        return GetParameter<T>(CertificationParameters(), key.Key);
    }
    static ParameterMap LaunchParameters();
    static ParameterMap CertificationParameters();
    static void SetCertificationStrategyParameter(std::string key, std::string value);

    // Queues "terminated" behind the session's other statements; the callback runs when the store has taken
    // it (or refused it), after StatementWaitSeconds at the latest, or at once when not playing via the
    // portal.
    static void TerminatePortalSession(std::function<void()> callback = nullptr);
    void ResetActivity(std::shared_ptr<FullActivityData> record);
    // Ends the session, waits for the outbox (FinishBeforeQuit), then starts the lobby with the learner's
    // login token; quits when there is no lobby or it cannot be started.
    static void ReturnToLobbyOrQuit();
    // Ends the session and waits until the outbox is empty, QuitWaitSeconds at most, then logs how many
    // statements are kept for the next start and calls `then` with that number. Waits once per run: later
    // calls go on at once.
    static void FinishBeforeQuit(std::function<void(std::size_t kept)> then);

    static void SendStepStartedStatement(std::string_view stepInstruction, std::string_view languageCode,
                                         const Xapi::Score& score, std::string_view activityIDSuffix);
    static void SendSessionCompletedStatement();
    static void SendSessionCompletedStatement(const Xapi::Score& score, bool completion);
    static void SendSessionFailedStatement(const Xapi::Score& score);
    static void SendSessionPassedStatement(const Xapi::Score& score);
    static void SendRequestedStatement();
    static void SendSessionSuspendedStatement();
    static void SendSessionResumedStatement();
    // One "continued" (the learner left through the overlay menu).
    static void SendPingStatement();
    static void CancelPingLoop();

    // The session's statements, also those built elsewhere, through the outbox to the session's store. Does
    // nothing while not playing via the portal; a statement that cannot be built is logged and dropped.
    // Called from another thread, it builds and queues on the main thread at the next frame (so `build` must
    // not hold references to the caller's locals).
    static void SendStatementInQueue(const StatementBuilder& build);
    // Any statement through the live manager's outbox to `url`; `done` runs when the store has taken it (or
    // refused it), after StatementWaitSeconds at the latest. False (nothing queued) when there is no live
    // manager.
    static bool QueueStatement(Xapi::Statement statement, std::string url,
                               std::function<void()> done = nullptr);

    // The live session's factory, and the outbox (null before the manager woke).
    std::shared_ptr<const XapiStatementFactory> Factory() const;
    std::shared_ptr<PortalStatementQueue> Queue() const;

    void Awake() override;
    void OnDestroy() override;

    // One keep-alive ping loop; cancelling it ends the wait between pings at once.
    struct PingLoop;

private:
    void ParseActivityDataFromStartupArguments();
    void OpenSession(const FullActivityData& data);
    static void InitializeStreaming(const Xapi::Statement& statement);
    void OnUserPresenceChanged(bool isPresent);
    static void SessionPingLoop(std::shared_ptr<PingLoop> loop,
                                std::shared_ptr<const XapiStatementFactory> factory,
                                const Engine::CancellationToken& token);
    // Built on the ping worker, queued on the main thread unless the loop's previous ping still waits there.
    static void SendPing(const XapiStatementFactory& factory, std::shared_ptr<PingLoop> loop);

    std::shared_ptr<const XapiStatementFactory> _xapiFactory;
    std::shared_ptr<PortalStatementQueue> _xapiQueue;
    // The store of the session playing.
    std::string _statementsUrl;
    bool _isDuplicate = false;
    bool _quitPrepared = false;
    inline static Engine::StaticInstance<SessionManager> _instance;
};

}  // namespace Zyvo::Portal
