/*
 * Drives a job through REST calls and MQTT notices. A successful job start stores the reply, asks
 * for the first step and sets up the MQTT client; each readable step reply then raises a step,
 * schedules a poll or raises the end of the flow. Completion is learnt either from the reply to
 * this client's own alert or from a notice, and both record the completed step before asking for
 * the next, so that a late reply naming it can be told apart. Replies and posted tasks reach the
 * manager through Engine::Ref and do nothing once it is gone.
 */
#include "app/work/JobRequestManager.hpp"

#include <algorithm>
#include <atomic>

#include "app/shell/menus/RootMenuBase.hpp"  // BaseUIController.hpp needs it complete
#include "app/shell/ui/BaseUIController.hpp"
#include "app/work/StepExecutorHooks.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "core/Exceptions.hpp"
#include "core/Guid.hpp"
#include "engine/Console.hpp"
#include "engine/MainThread.hpp"
#include "engine/StoredSettings.hpp"
#include "isa95/b2mml/WorkInstructionDocuments.hpp"
#include "portal/RestCallHelper.hpp"
#include "portal/WebRequest.hpp"

namespace Zyvo::Work {
namespace {

namespace B2MML = Isa95::B2MML::v0600;
using Engine::Console;
using Portal::WebRequest;

// Shown as the loading text when the request fails, and on the instruction board when its reply
// cannot be used.
const std::string FailedToStartJob = "Failed to start Job.";

// Why a reply cannot be read: no response at all, an HTTP error status, or a body that begins with "Error";
// none for a reply to read (an empty body of a success status included).
std::optional<std::string> ReplyFailure(const WebRequest& request) {
    std::string body = request.Text();
    // Tested before the status, since without a response there is no status to judge and only
    // Error() says what happened.
    if (request.Outcome() == Portal::WebRequestOutcome::ConnectionError ||
        request.Outcome() == Portal::WebRequestOutcome::DataProcessingError || request.ResponseCode() == 0)
        return "no response (" + request.Error() + ")";
    if (request.ResponseCode() >= 400)
        return "status " + std::to_string(request.ResponseCode()) + ": " + body;
    // Some failures come with a success status, so the body decides: "Error: no job" is a failure,
    // "error" in lower case is not.
    if (body.starts_with("Error")) return body;
    return std::nullopt;
}

// Null both without a session manager and without a session, so callers have one pointer to test.
std::shared_ptr<SessionInfo> CurrentSession() {
    TrekorerSessionManager* manager = TrekorerSessionManager::Instance();
    return manager ? manager->CurrentSessionInfo() : nullptr;
}

// The start of a text that may be long, for a log line.
std::string Excerpt(const std::string& text, std::size_t total) {
    // The text may already be cut, so its true size comes separately. 150 of 150 bytes are
    // returned as they are; 150 of 9000 get the "... (9000 bytes)" ending although they are fewer
    // than 200.
    constexpr std::size_t Shown = 200;
    if (total <= Shown && text.size() == total) return text;
    return text.substr(0, std::min(text.size(), Shown)) + "... (" + std::to_string(total) + " bytes)";
}

// A topic level the back end's identifier names: not empty, and no wildcard or NUL that would widen it.
bool IsTopicLevel(const std::string& text) {
    // The explicit length 3 keeps the NUL in the set; taken from the bare literal, the view would
    // end before it.
    return !text.empty() && text.find_first_of(std::string_view("+#\0", 3)) == std::string::npos;
}

}  // namespace

void JobRequestManager::Awake() {
    _instance.Set(this);
    auto jobStart = B2MML::ReadJobStartTemplate();
    if (!jobStart)
        throw InvalidOperationException("The job-start template does not read: " +
                                        jobStart.error().ToString());
    _baseStartJobWorkDirective = std::move(*jobStart);
    _baseWorkAlert = B2MML::StepCompletedTemplate();
    if (_mqttBrokerHost.empty()) _mqttBrokerHost = Engine::StoredSettings::GetString(MqttBrokerHostKey);
    // The default port doubles as "not set": a scene that names 8883 itself still takes the stored
    // port, while one that names 1884 keeps it.
    if (_mqttBrokerPort == 8883)
        _mqttBrokerPort = Engine::StoredSettings::GetInt(MqttBrokerPortKey, _mqttBrokerPort);
    if (_mqttCaFile.empty()) _mqttCaFile = Engine::StoredSettings::GetString(MqttCaFileKey);
    if (_mqttCrlFile.empty()) _mqttCrlFile = Engine::StoredSettings::GetString(MqttCrlFileKey);
}

void JobRequestManager::OnDestroy() {
    _instance.ClearIf(this);
    // Destroying the client joins its thread, so none of its handlers runs after this. Tasks it
    // has already posted to the main thread remain, and find the manager through their Ref.
    _mqttClient.reset();
}

void JobRequestManager::StartJob() { StartJob(nullptr); }

void JobRequestManager::StartJob(std::function<void(bool)> callback) {
    // Kept in a member because the outcome is reported from several places, FailJobStart among
    // them; a later start replaces it.
    _jobStartResponseCallback = std::move(callback);
    std::shared_ptr<SessionInfo> session = CurrentSession();
    if (!session || !session->JobOrderURL) {
        Console::LogError("Failed to send JobStart REST Call: the session has no job order", this);
        if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE())
            ui->SetLoadingText(FailedToStartJob);
        if (_jobStartResponseCallback) _jobStartResponseCallback(false);
        return;
    }
    std::string body = B2MML::WriteJobStart(_baseStartJobWorkDirective, session->JobOrderID.value_or(""));
    // The reply can come after the scene object is destroyed, so the callback holds a Ref and
    // tests it instead of capturing this.
    Engine::Ref<JobRequestManager> self(this);
    Portal::RestCallHelper::SendPutRequest(
        *session->JobOrderURL + "/run", std::move(body),
        [self](const WebRequest& request) {
            JobRequestManager* manager = self.Get();
            if (!manager) return;
            if (auto failure = ReplyFailure(request)) {
                Console::LogError("Failed to send JobStart REST Call: " + *failure, manager);
                if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE())
                    ui->SetLoadingText(FailedToStartJob);
                if (manager->_jobStartResponseCallback) manager->_jobStartResponseCallback(false);
                return;
            }
            std::string reply = request.Text();
            Console::Log("Job Start REST call succes: " + reply, manager);
            auto jobOrder = Isa95::JobOrder::JobOrderStartDto::Read(reply);
            // A reply without a "self" link is refused here, before it is stored, because
            // RequestCurrentStep dereferences QuaylinkUrl() without a test. A failed start leaves
            // the earlier job order in place.
            if (!jobOrder || !jobOrder->QuaylinkUrl()) {
                manager->FailJobStart(jobOrder ? "the reply has no \"self\" link" : jobOrder.error().Message);
                return;
            }
            // Stored first: both the step request and the MQTT topic are taken from it.
            manager->_currentJobOrder = std::move(*jobOrder);
            manager->GetCurrentStep();
            manager->CreateMqttClient();
            // Success means the job was started and its reply read; it is reported even when
            // CreateMqttClient gave up and only logged why.
            if (manager->_jobStartResponseCallback) manager->_jobStartResponseCallback(true);
        },
        RestAttempts, RestTimeoutSeconds);
}

void JobRequestManager::FailJobStart(const std::string& message) {
    Console::LogError("Failed to read the JobStart reply: " + message, this);
    if (StepExecutorHooks::SetInstructionOnBoard)
        StepExecutorHooks::SetInstructionOnBoard(FailedToStartJob, NotifyLevel::critical);
    if (_jobStartResponseCallback) _jobStartResponseCallback(false);
}

// Stopping the waiting poll first keeps a direct fetch from being followed by a second, needless
// one.
void JobRequestManager::GetCurrentStep() {
    CancelPoll();
    RequestCurrentStep();
}

void JobRequestManager::RequestCurrentStep() {
    if (!_currentJobOrder) return;
    Engine::Ref<JobRequestManager> self(this);
    Portal::RestCallHelper::SendGetRequest(
        *_currentJobOrder->QuaylinkUrl(),
        [self](const WebRequest& request) {
            if (JobRequestManager* manager = self.Get()) manager->OnCurrentStepReply(request);
        },
        RestAttempts, RestTimeoutSeconds);
}

void JobRequestManager::OnCurrentStepReply(const WebRequest& request) {
    // A failed or unreadable reply starts no poll and leaves a waiting one alone. The next fetch
    // then comes from that poll, a completed step, a notice or an MQTT reconnection.
    if (auto failure = ReplyFailure(request)) {
        Console::LogError("Failed to send GetCurrentStep REST Call: " + *failure, this);
        return;
    }
    std::string body = request.Text();
    Console::Log("Current Step REST call succes: " + body, this);
    auto reply = B2MML::ReadStepReply(body);
    if (!reply) {
        Console::LogError("Failed to send GetCurrentStep REST Call: " + reply.error(), this);
        return;
    }
    // Whatever the reply, a poll still waiting would only ask again for what this reply answered.
    CancelPoll();
    switch (reply->Kind) {
        case B2MML::StepReplyKind::Step:
            // A reply sent before the step was completed can come after the news of it: the step is not
            // received again, and the next one is asked for in a while.
            if (!_completedStepId.empty() && reply->Directive.ID &&
                reply->Directive.ID->Value == _completedStepId) {
                Console::Log("Ignored a reply naming step \"" + _completedStepId + "\", which is completed",
                             this);
                _pollRoutine = StartCoroutine(PollAfterInterval());
                break;
            }
            // Stored before the event is raised, so that a handler that reads CurrentStep() or
            // reports completion at once works on the new step. ID is read without a test from
            // here on: a Step reply is one with an identifier.
            _currentStep = std::move(reply->Directive);
            Console::Log("1. Recieved workdirective step with id " + _currentStep->ID->Value.value_or(""),
                         this);
            OnStepRecieved.Raise(*_currentStep);
            break;
        // _currentStep is kept while waiting, so CurrentStep() still gives the step received last.
        case B2MML::StepReplyKind::NotReady:
            Console::Log("2. poll for next step", this);
            _pollRoutine = StartCoroutine(PollAfterInterval());
            break;
        // No poll is started, which ends the chain of requests.
        case B2MML::StepReplyKind::Finished:
            Console::Log("3. flow is done", this);
            OnFlowFinished.Raise();
            Console::LogError("SUCCES", this);
            break;
    }
}

Engine::Coroutine JobRequestManager::PollAfterInterval() {
    co_await Engine::WaitForSeconds(_workDirectiveStepPollInterval);
    // Asks directly, because GetCurrentStep would begin by cancelling the poll, which is the
    // coroutine this line runs in.
    RequestCurrentStep();
}

void JobRequestManager::CancelPoll() {
    if (_pollRoutine.IsRunning()) StopCoroutine(_pollRoutine);
    _pollRoutine = {};
}

void JobRequestManager::SendStepCompleteRESTCall() {
    // Without a step the identifier is empty, which the overload refuses with a log line.
    SendStepCompleteRESTCall(_currentStep ? _currentStep->ID->Value.value_or("") : std::string());
}

void JobRequestManager::SendStepCompleteRESTCall(const std::string& stepId) {
    std::shared_ptr<SessionInfo> session = CurrentSession();
    // A step must have been received, but stepId need not name it: the report may be for an older
    // one.
    if (!_currentJobOrder || !_currentStep || stepId.empty() || !session || !session->WorkAlertsURL) {
        Console::LogError("Failed to send Complete Step REST Call: no step of a started job to report", this);
        return;
    }
    std::string body =
        B2MML::WriteStepCompleted(_baseWorkAlert, _currentJobOrder->WorkDirectiveID().value_or(""), stepId);
    Engine::Ref<JobRequestManager> self(this);
    Portal::RestCallHelper::SendPostRequest(
        *session->WorkAlertsURL, std::move(body),
        [self, stepId](const WebRequest& request) {
            JobRequestManager* manager = self.Get();
            if (!manager) return;
            if (auto failure = ReplyFailure(request)) {
                Console::LogError("Failed to send Complete Step REST Call: " + *failure, manager);
                return;
            }
            Console::Log("Complete Step REST call succes: " + request.Text(), manager);
            // Recorded only once the back end has accepted the alert, and before the fetch, whose
            // reply is compared with it. The identifier was captured by value, since _currentStep
            // may have changed while the request was under way.
            manager->_completedStepId = stepId;
            manager->GetCurrentStep();
        },
        RestAttempts, RestTimeoutSeconds);
}

// Each early return after the first leaves _mqttClient null, so the job goes on without notices
// and the next job start tries again.
void JobRequestManager::CreateMqttClient() {
    if (_mqttClient) return;
    std::string workDirective = _currentJobOrder->WorkDirectiveID().value_or("");
    if (!IsTopicLevel(workDirective)) {
        Console::LogError("Not subscribing to step-completed notices: the work directive identifier \"" +
                              workDirective + "\" cannot name a topic.",
                          this);
        return;
    }
    if (_mqttBrokerHost.empty()) {
        Console::LogError("Not subscribing to step-completed notices: no MQTT broker host is set.", this);
        return;
    }
    // Work directive "WD-7" gives the topic "workalert/step_completed/WD-7".
    _mqttTopic = StepCompletedTopicPrefix + workDirective;
    MqttClient::Options options;
    // An MQTT broker drops an existing connection when another arrives under the same client
    // identifier, so each client gets a fresh one.
    options.clientId = NewGuidText();
    // The broker then remembers no subscription between connections, which is why OnConnected
    // subscribes each time.
    options.cleanSession = true;
    options.host = _mqttBrokerHost;
    options.port = _mqttBrokerPort;
    options.caFile = _mqttCaFile;
    options.crlFile = _mqttCrlFile;
    options.maxPayloadBytes = _mqttMaxPayloadBytes;
    try {
        _mqttClient = std::make_unique<MqttClient>(std::move(options));
    } catch (const std::exception& error) {
        Console::LogException(error, this);
        return;
    }
    // The handlers live inside the client, so a plain pointer to it is valid whenever one of them
    // runs.
    MqttClient* client = _mqttClient.get();
    std::string topic = _mqttTopic;
    // The client's thread holds the manager only through this, and reads it on the main thread alone.
    auto owner = std::make_shared<const Engine::Ref<JobRequestManager>>(this);
    auto connections = std::make_shared<std::atomic<int>>(0);
    client->OnConnected = [client, topic, owner, connections] {
        Console::Log("CONNECTED WITH MQTT BROKER");
        client->Subscribe(topic, MqttClient::QualityOfService::AtMostOnce);
        // fetch_add gives the count before this connection: 0 for the first, when the job start
        // has already asked for the step, and 1 or more for a reconnection.
        if (connections->fetch_add(1) == 0) return;
        // Notices sent while the connection was down are lost: the current step is fetched once instead.
        Console::Log("MQTT connection back: subscribed again; fetching the current step for what was missed");
        Engine::MainThread::Post([owner] {
            if (JobRequestManager* manager = owner->Get()) manager->GetCurrentStep();
        });
    };
    client->OnSubscribed = [](const std::string& subscribed) {
        Console::Log("SUBSCRIBERD TO TOPIC " + subscribed);
    };
    client->OnDisconnected = [](MqttClient::DisconnectReason reason, const std::string& error) {
        Console::LogError("DISCONNECTED");
        Console::Log(std::string("Reason: ") + MqttClient::ReasonName(reason));
        if (!error.empty()) Console::LogError(error);
    };
    client->OnReconnecting = [](int seconds, const std::string& error) {
        Console::LogWarning("MQTT connection lost (" + (error.empty() ? std::string("closed") : error) +
                            "); connecting again in " + std::to_string(seconds) + " s");
    };
    // Runs on the client's thread, so it touches no member of the manager. The notice is filtered
    // and read here, and only the result crosses to the main thread.
    client->OnMessage = [owner, topic](const MqttClient::Message& message) {
        Console::Log("RECEIVED MQTT MESSAGE");
        Console::Log("+ Topic = " + message.topic);
        Console::Log("+ Payload = " + Excerpt(message.payload, message.size));
        Console::Log(std::string("+ QoS = ") + MqttClient::QualityName(message.qos));
        Console::Log(std::string("+ Retain = ") + (message.retain ? "True" : "False"));
        if (message.topic != topic) return;
        // Must come before the parsing below: a refused message carries only the beginning of its
        // payload.
        if (message.refused) {
            Console::LogError("Refused a notice of " + std::to_string(message.size) +
                              " bytes, more than the limit: " + Excerpt(message.payload, message.size));
            return;
        }
        // A retained notice is the broker's memory of an old step, not news.
        if (message.retain) {
            Console::Log("Ignored a retained notice");
            return;
        }
        auto notice = B2MML::ReadStepCompletedNotice(message.payload);
        if (!notice) {
            Console::Log("Ignored a notice: " + notice.error());
            return;
        }
        Engine::MainThread::Post([owner, notice = std::move(*notice)] {
            JobRequestManager* manager = owner->Get();
            if (!manager) return;
            // Finishing the job runs code from elsewhere; a standard exception from it is logged
            // here and does not leave the posted task.
            try {
                manager->OnStepCompletedNotice(notice.WorkDirective, notice.ActiveStep);
            } catch (const std::exception& error) {
                Console::LogError(error.what(), manager);
            }
        });
    };
    // Last, because the client's thread starts here and reads the handlers without a lock.
    client->ConnectAsync();
}

void JobRequestManager::OnStepCompletedNotice(const std::string& workDirective,
                                              const std::string& activeStep) {
    const std::string running = _currentStep ? _currentStep->ID->Value.value_or("") : std::string();
    const std::string job =
        _currentJobOrder ? _currentJobOrder->WorkDirectiveID().value_or("") : std::string();
    // The step may have moved on while the notice was on its way: with "S2" running, a notice for
    // "S1" is dropped and does not finish "S2".
    if (workDirective != job || activeStep != running) {
        Console::Log("Ignored a notice for step \"" + activeStep + "\" of \"" + workDirective +
                         "\": the running step is \"" + running + "\" of \"" + job + "\"",
                     this);
        return;
    }
    // Set before the hook and the fetch, so that a reply still under way with this step is already
    // recognised as stale.
    _completedStepId = activeStep;
    if (StepExecutorHooks::FinishJob) StepExecutorHooks::FinishJob();
    GetCurrentStep();
}

}  // namespace Zyvo::Work
