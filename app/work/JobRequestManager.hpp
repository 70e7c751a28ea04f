#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/work/JobOrderStartDto.hpp"
#include "app/work/MqttClient.hpp"
#include "core/Event.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Portal {
class WebRequest;
}

namespace Zyvo::Work {

// The job conversation of a work-instruction session with the work-instruction back end: it starts the
// session's job order, fetches the current step as a work directive, reports a completed step as a work
// alert, and listens on MQTT for steps completed elsewhere. Every room member runs its own conversation. REST
// replies arrive on the main thread; the MQTT client's handlers run on its own thread and hand a
// step-completed notice to the main thread.
class JobRequestManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(JobRequestManager, Engine::SceneBehaviour)
public:
    using WorkDirectiveType = Isa95::B2MML::v0600::WorkDirectiveType;
    using WorkAlertType = Isa95::B2MML::v0600::WorkAlertType;

    static inline const std::string StepCompletedTopicPrefix = "workalert/step_completed/";
    static constexpr int RestAttempts = 3;
    static constexpr int RestTimeoutSeconds = 4;

    // The last one created.
    static JobRequestManager* INSTANCE() { return _instance.Get(); }

    // Raised for every step received.
    Zyvo::Event<const WorkDirectiveType&> OnStepRecieved;
    // Raised when the back end reports the job's flow as finished.
    Zyvo::Event<> OnFlowFinished;

    // The stored settings that fill the broker settings the scene left empty (the port when it is the
    // default).
    static constexpr const char* MqttBrokerHostKey = "MqttBrokerHost";
    static constexpr const char* MqttBrokerPortKey = "MqttBrokerPort";
    static constexpr const char* MqttCaFileKey = "MqttCaFile";
    static constexpr const char* MqttCrlFileKey = "MqttCrlFile";

    // Settings, set on the scene object.
    float _workDirectiveStepPollInterval = 1;
    std::string _mqttBrokerHost;
    // The MQTT-over-TLS port.
    int _mqttBrokerPort = 8883;
    // The authorities that may sign the broker's certificate (PEM file); empty for the system's.
    std::string _mqttCaFile;
    // A revocation list (PEM file) the broker's certificate chain is checked against; empty for none.
    std::string _mqttCrlFile;
    // A notice longer than this is refused before it is read, and logged as an excerpt.
    std::size_t _mqttMaxPayloadBytes = 1024 * 1024;

    void Awake() override;
    void OnDestroy() override;

    // PUTs the job start to the session's job order; the callback (when given) learns whether it worked.
    void StartJob(std::function<void(bool)> callback);
    void StartJob();
    // Fetches the current step now; a poll that was waiting is dropped.
    void GetCurrentStep();
    // POSTs the step-completed work alert of the current step.
    void SendStepCompleteRESTCall();
    // The same for the step of that identifier: the step whose job tree finished, which may be older than the
    // last step received.
    void SendStepCompleteRESTCall(const std::string& stepId);

    // The job-start reply; none before a job start succeeded.
    const std::optional<Isa95::JobOrder::JobOrderStartDto>& CurrentJobOrder() const {
        return _currentJobOrder;
    }
    // The last step received (a reply with an identifier).
    const std::optional<WorkDirectiveType>& CurrentStep() const { return _currentStep; }
    const std::string& MqttTopic() const { return _mqttTopic; }
    bool IsPollPending() const { return _pollRoutine.IsRunning(); }
    // Null until a job start succeeded.
    const MqttClient* Mqtt() const { return _mqttClient.get(); }

private:
    void RequestCurrentStep();
    void OnCurrentStepReply(const Portal::WebRequest& request);
    Engine::Coroutine PollAfterInterval();
    void CancelPoll();
    void FailJobStart(const std::string& message);
    void CreateMqttClient();
    // On the main thread: a notice of a completed step acts only when it names the running job and step.
    void OnStepCompletedNotice(const std::string& workDirective, const std::string& activeStep);

    std::function<void(bool)> _jobStartResponseCallback;
    std::optional<Isa95::JobOrder::JobOrderStartDto> _currentJobOrder;
    std::optional<WorkDirectiveType> _currentStep;
    // The last step reported completed, by this client or by a notice; a reply naming it is stale.
    std::string _completedStepId;
    WorkDirectiveType _baseStartJobWorkDirective;
    WorkAlertType _baseWorkAlert;
    std::unique_ptr<MqttClient> _mqttClient;
    // Written before the client's thread starts, read only by it afterwards.
    std::string _mqttTopic;
    Engine::CoroutineHandle _pollRoutine;
    inline static Engine::StaticInstance<JobRequestManager> _instance;
};

}  // namespace Zyvo::Work
