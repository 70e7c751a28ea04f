#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "testing/backends/ReferenceServer.hpp"

namespace Zyvo::Testing {

// The work-instruction back end as the job conversation needs it, under "/quaylink-edm/bridge/rest/v1/":
//  PUT  "joborder/<job>/run"          the job start {"id": {"value": <job>}, "parameter": [...]}: answers
//                                     {"_links": {"self": {"href": <current step>}, "workmaster": {...}},
//                                      "workDirectiveID": {"value": <work directive>}}; 404 for an unknown
//                                      job,
//                                     400 for a body that is not that job's start. A job is started once: the
//                                     starts of later room members answer the same run, at the step it is at
//  GET  "joborder/<job>/currentstep"  409 before the start; then each step in turn, after `NotReadyPolls`
//                                     "poll again" replies (no id, flag true); after the last step "finished"
//                                     (no id, flag false); a step held back answers "poll again" too
//  POST "workalert"                   a "Step Completed" alert naming a job's work directive and its current
//  step
//                                     moves that job on (200, empty body) and, with a notice broker set,
//                                     publishes the alert on "workalert/step_completed/<work directive>"; 400
//                                     for any other
class ReferenceWorkServer : public ReferenceServer {
public:
    using Json = nlohmann::ordered_json;

    explicit ReferenceWorkServer(int port = 0);
    ~ReferenceWorkServer() override;

    std::string ApiBase() const;
    std::string JobOrderUrl(const std::string& jobOrderId) const;
    std::string WorkAlertsUrl() const;

    // A job whose steps are these work directives, each with an "id".
    void AddJob(const std::string& jobOrderId, const std::string& workDirectiveId, std::vector<Json> steps);
    // How many "poll again" replies come before each step (0 by default).
    void SetNotReadyPolls(int polls);
    // The texts of the poll flag ("true" and "false" by default).
    void SetPollFlagTexts(std::string notReady, std::string finished);
    // The link "self" points here instead (an address of the test's choosing).
    void SetSelfLink(std::string href);
    // Called on the server's thread when an alert moved a job on, with the job and the completed step's id.
    void SetOnStepCompleted(std::function<void(const std::string& job, const std::string& step)> handler);
    // The MQTT broker (over TLS, its authority in `caFile`) that hears of every completed step.
    void SetNoticeBroker(std::string host, int port, std::string caFile);
    // Called on the server's thread after each notice, with its topic and whether the broker took it.
    void SetOnNotice(std::function<void(const std::string& topic, bool published)> handler);
    // Notices published, and those the broker did not take.
    int NoticesPublished() const;
    int NoticesFailed() const;
    // The next `times` requests whose path begins with the prefix answer 200 with this body (-1: all).
    void InjectBody(std::string pathPrefix, std::string body, int times = -1);
    void ClearBodies();

    // The step of this index is not served ("poll again") until another index is held or the job released.
    void HoldStep(const std::string& jobOrderId, std::size_t index);
    void Release(const std::string& jobOrderId);

    bool IsStarted(const std::string& jobOrderId) const;
    // The index of the step the job serves; the step count once it is finished.
    std::size_t StepIndex(const std::string& jobOrderId) const;

    // "{...}" of a step with this id and step kind.
    static Json Step(const std::string& id, const std::string& kind = "notify");

private:
    struct Job {
        std::string workDirectiveId;
        std::vector<Json> steps;
        std::size_t index = 0;
        int notReadyLeft = 0;
        bool started = false;
        std::optional<std::size_t> held;
    };
    struct BodyFault {
        std::string pathPrefix;
        std::string body;
        int times;
    };
    // True when an injected body answered.
    bool PlayBody(const httplib::Request& request, httplib::Response& response);
    Json PollReply(const std::string& flag) const;

    mutable std::mutex _dataMutex;
    std::map<std::string, Job> _jobs;
    int _notReadyPolls = 0;
    std::string _notReadyFlag = "true";
    std::string _finishedFlag = "false";
    std::string _selfLink;
    std::function<void(const std::string&, const std::string&)> _onStepCompleted;
    std::function<void(const std::string&, bool)> _onNotice;
    std::string _brokerHost;
    int _brokerPort = 0;
    std::string _brokerCaFile;
    int _noticesPublished = 0;
    int _noticesFailed = 0;
    std::vector<BodyFault> _bodyFaults;
};

}  // namespace Zyvo::Testing
