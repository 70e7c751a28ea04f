#pragma once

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
#include "portal/HttpClient.hpp"
#include "portal/ParameterKeys.hpp"
#include "portal/PortalStatementQueue.hpp"
#include "portal/SessionParameters.hpp"
#include "portal/WebRequest.hpp"
#include "portal/XapiStatementFactory.hpp"

namespace Zyvo::Portal {

// The application's one connection to a portal session: it reads the launch argument at start-up, opens the
// session (launch parameters, statement factory and queue, "initialized", the keep-alive ping, screen
// streaming), sends the session's statements and ends the session, handing control back to the lobby.
// It lives on a scene object that survives scene loads; the first one created wins, later ones destroy
// themselves without touching the live session. Everything but the ping loop runs on the main thread;
// every callback is called there, once.
class SessionManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SessionManager, Engine::SceneBehaviour)
public:
    using ErrorCallback = std::function<void(std::optional<ErrorMessage>)>;
    // The finished request of a direct send, or null when nothing was sent.
    using SendCallback = std::function<void(const WebRequest*)>;
    // Called on a worker thread.
    using PingCallback = std::function<void(std::optional<HttpResponse>)>;
    using StatementBuilder = std::function<Xapi::Statement(const XapiStatementFactory&)>;

    // How long ending a session waits for the queue to drain before "terminated" goes out (engine seconds).
    static constexpr double TerminateDrainSeconds = 15;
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

    // Lets the queue drain (bounded), then sends "terminated" directly; the callback runs when that send has
    // ended, or at once when not playing via the portal.
    static void TerminatePortalSession(std::function<void()> callback = nullptr);
    void ResetActivity(std::shared_ptr<FullActivityData> record);
    // Ends the session and, once "terminated" has been sent, starts the lobby with the learner's login token;
    // quits (also only then) when there is no lobby or it cannot be started.
    static void ReturnToLobbyOrQuit();

    static void SendStepStartedStatement(std::string_view stepInstruction, std::string_view languageCode,
                                         const Xapi::Score& score, std::string_view activityIDSuffix);
    static void SendSessionCompletedStatement();
    static void SendSessionCompletedStatement(const Xapi::Score& score, bool completion);
    static void SendSessionFailedStatement(const Xapi::Score& score);
    static void SendSessionPassedStatement(const Xapi::Score& score);
    static void SendRequestedStatement();
    static void SendSessionSuspendedStatement();
    static void SendSessionResumedStatement();
    static void SendPingStatement(PingCallback callback);
    static void SendPingStatement();
    static void CancelPingLoop();

    // The three routes, also for statements built elsewhere: in order through the queue, directly (three
    // attempts), or asynchronously off the main thread. Each does nothing while not playing via the portal;
    // a statement that cannot be built is logged and dropped.
    static void SendStatementInQueue(const StatementBuilder& build);
    static void SendStatement(const StatementBuilder& build, SendCallback callback);
    static void SendPostStatementAsync(const StatementBuilder& build, PingCallback callback);

    // The live session's factory and queue (null before a session started).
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
    static void SessionPingLoop(std::shared_ptr<PingLoop> loop, std::shared_ptr<const XapiStatementFactory> factory,
                                std::shared_ptr<const PortalStatementQueue> queue,
                                const Engine::CancellationToken& token);
    static void SendPing(const XapiStatementFactory& factory, std::shared_ptr<PingLoop> loop);
    // The LRS address and body of a statement sent outside the queue; none (logged) when it cannot be built.
    static std::optional<std::pair<std::string, std::string>> PrepareDirect(const XapiStatementFactory* factory,
                                                                            const StatementBuilder& build);
    // The live manager's factory, on the main thread; null elsewhere.
    static const XapiStatementFactory* LiveFactory();

    std::shared_ptr<const XapiStatementFactory> _xapiFactory;
    std::shared_ptr<PortalStatementQueue> _xapiQueue;
    bool _isDuplicate = false;
    inline static Engine::StaticInstance<SessionManager> _instance;
};

}  // namespace Zyvo::Portal
