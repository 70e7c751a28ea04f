/*
 * Walks jobs through their steps over HTTP: a PUT starts a job, polls of its current step answer
 * with the step or with a not-ready or finished flag, and a posted work alert naming the current
 * step moves the job on. Accepted alerts can also be passed on to an MQTT broker. Jobs, settings
 * and counters are shared by routes and setters under _dataMutex, while callbacks and the
 * publishing run outside it. Each route first lets PlayBody answer with an injected body.
 */
#include "testing/backends/ReferenceWorkServer.hpp"

#include <variant>

#include "testing/backends/MqttBroker.hpp"

namespace Zyvo::Testing {
namespace {

// Goes into the route patterns, which are regular expressions, as well as into the URLs handed
// out, so it must hold no characters special to a regular expression.
const std::string Api = "/quaylink-edm/bridge/rest/v1";

// The text at a key path of a B2MML JSON body, "" when any piece is missing.
std::string TextAt(const nlohmann::ordered_json& body,
                   std::initializer_list<std::variant<const char*, std::size_t>> path) {
    const nlohmann::ordered_json* at = &body;
    for (const auto& step : path) {
        if (std::holds_alternative<const char*>(step)) {
            const char* key = std::get<const char*>(step);
            // Checked before the lookup, since operator[] on a const object requires the key to
            // exist. A discarded parse result is no object either and so ends here with "".
            if (!at->is_object() || !at->contains(key)) return {};
            at = &(*at)[key];
        } else {
            std::size_t index = std::get<std::size_t>(step);
            if (!at->is_array() || at->size() <= index) return {};
            at = &(*at)[index];
        }
    }
    // A value of another type, such as the number 5, counts as missing.
    return at->is_string() ? at->get<std::string>() : std::string();
}

}  // namespace

ReferenceWorkServer::ReferenceWorkServer(int port) {
    Route("PUT", Api + R"(/joborder/([^/]+)/run)",
          [this](const httplib::Request& request, httplib::Response& response) {
              // Comes before the lock, which PlayBody takes itself, and before any job is touched:
              // an injected body leaves the job's progress as it was.
              if (PlayBody(request, response)) return;
              std::string jobId = request.matches[1].str();
              // With exceptions turned off, malformed JSON yields a discarded value, which is
              // answered with 400 below.
              auto body = Json::parse(request.body, nullptr, false);
              std::lock_guard guard(_dataMutex);
              auto job = _jobs.find(jobId);
              if (job == _jobs.end()) return Reply(response, 404, R"({"error":"no such job order"})");
              using Key = std::variant<const char*, std::size_t>;
              // The body must repeat the job id of the path and carry the expected name and value
              // in its first parameter; further parameters are not looked at.
              if (body.is_discarded() || TextAt(body, {Key("id"), Key("value")}) != jobId ||
                  TextAt(body, {Key("parameter"), Key(std::size_t{0}), Key("id"), Key("value")}) !=
                      "FIREBASE_APP_ID" ||
                  TextAt(body, {Key("parameter"), Key(std::size_t{0}), Key("value"), Key(std::size_t{0}),
                                Key("valueString"), Key("value")}) != "DUMY_VALUE")
                  return Reply(response, 400, R"({"error":"not the job start of this job order"})");
              // Only the first start sets the position. A repeated PUT gets the same kind of
              // answer without sending a running job back to step 0.
              if (!job->second.started) {
                  job->second.started = true;
                  job->second.index = 0;
                  job->second.notReadyLeft = _notReadyPolls;
              }
              // A link set with SetSelfLink replaces the job's own polling URL for every job.
              std::string self = _selfLink.empty() ? JobOrderUrl(jobId) + "/currentstep" : _selfLink;
              Json reply = {{"_links",
                             {{"workmaster", {{"href", ApiBase() + "/workmaster/" + jobId}}},
                              {"self", {{"href", self}}}}},
                            {"workDirectiveID", {{"value", job->second.workDirectiveId}}}};
              Reply(response, 200, reply.dump(2));
          });
    Route("GET", Api + R"(/joborder/([^/]+)/currentstep)",
          [this](const httplib::Request& request, httplib::Response& response) {
              if (PlayBody(request, response)) return;
              std::lock_guard guard(_dataMutex);
              auto job = _jobs.find(request.matches[1].str());
              if (job == _jobs.end()) return Reply(response, 404, R"({"error":"no such job order"})");
              if (!job->second.started)
                  return Reply(response, 409, R"({"error":"the job order has not been started"})");
              // Must precede the access to steps below, as the index equals the step count once
              // the last step is done. A started job without steps is finished at once.
              if (job->second.index >= job->second.steps.size())
                  return Reply(response, 200, PollReply(_finishedFlag).dump(2));
              // Tested before the countdown, so polls during a hold do not use it up; after
              // Release the remaining not-ready answers still follow.
              if (job->second.held == job->second.index)
                  return Reply(response, 200, PollReply(_notReadyFlag).dump(2));
              // With a setting of 2, two polls are told "not ready" and the third gets the step.
              if (job->second.notReadyLeft > 0) {
                  --job->second.notReadyLeft;
                  return Reply(response, 200, PollReply(_notReadyFlag).dump(2));
              }
              // Polling does not advance the job, so the same step is served until a work alert
              // completes it.
              Reply(response, 200, job->second.steps[job->second.index].dump(2));
          });
    Route("POST", Api + "/workalert", [this](const httplib::Request& request, httplib::Response& response) {
        if (PlayBody(request, response)) return;
        auto body = Json::parse(request.body, nullptr, false);
        using Key = std::variant<const char*, std::size_t>;
        // Reads property[index].member.value, or with a null member the property's own text at
        // value[0].valueString.value. So property(0, "id") is the name "workDirective" and
        // property(0, nullptr) the directive's id.
        auto property = [&](std::size_t index, const char* member) {
            return member ? TextAt(body, {Key("property"), Key(index), Key(member), Key("value")})
                          : TextAt(body, {Key("property"), Key(index), Key("value"), Key(std::size_t{0}),
                                          Key("valueString"), Key("value")});
        };
        // The two properties are recognised by position: the directive must come first and the
        // active step second.
        if (body.is_discarded() || TextAt(body, {Key("category"), Key("value")}) != "Step Completed" ||
            property(0, "id") != "workDirective" || property(1, "id") != "activeStep")
            return Reply(response, 400, R"({"error":"not a step-completed work alert"})");
        std::function<void(const std::string&, const std::string&)> completed;
        std::string jobId;
        std::string stepId = property(1, nullptr);
        {
            std::lock_guard guard(_dataMutex);
            // The alert names no job order, so the job is found by its directive id and must be
            // started and unfinished.
            for (auto& [id, job] : _jobs) {
                if (job.workDirectiveId != property(0, nullptr) || !job.started ||
                    job.index >= job.steps.size())
                    continue;
                // Only the current step can be completed. An alert repeated after the job moved on
                // finds no match and gets 400, unless the next step has the same id.
                if (TextAt(job.steps[job.index], {Key("id"), Key("value")}) != stepId) continue;
                ++job.index;
                // The next step starts with a full countdown of not-ready answers.
                job.notReadyLeft = _notReadyPolls;
                jobId = id;
                completed = _onStepCompleted;
                break;
            }
        }
        if (jobId.empty()) return Reply(response, 400, R"({"error":"no job order is at this step"})");
        // Called without the lock, so the handler may use this server's methods, such as HoldStep
        // for the next step, before the client has its answer.
        if (completed) completed(jobId, stepId);
        std::string host, caFile;
        int port = 0;
        {
            // Read after the callback, so a broker it sets already applies to this alert. An empty
            // host means that no notice is sent.
            std::lock_guard guard(_dataMutex);
            host = _brokerHost;
            port = _brokerPort;
            caFile = _brokerCaFile;
        }
        if (!host.empty()) {
            const std::string topic = "workalert/step_completed/" + property(0, nullptr);
            // Publishes the request body unchanged, for directive "WD1" on
            // "workalert/step_completed/WD1". Polls are not blocked meanwhile, but this POST is
            // answered only after the attempt.
            bool sent = PublishOnce(host, port, caFile, topic, request.body);
            std::function<void(const std::string&, bool)> noticed;
            {
                std::lock_guard guard(_dataMutex);
                ++(sent ? _noticesPublished : _noticesFailed);
                noticed = _onNotice;
            }
            if (noticed) noticed(topic, sent);
        }
        // A failed notice is counted but does not change the answer. The status is set here
        // because the observer reads it as soon as this handler returns.
        response.status = 200;
    });
    Start(port);
}

// Ends the server threads while the jobs, callbacks and mutex their handlers use still exist.
ReferenceWorkServer::~ReferenceWorkServer() { Stop(); }

std::string ReferenceWorkServer::ApiBase() const { return BaseUrl() + Api; }

std::string ReferenceWorkServer::JobOrderUrl(const std::string& jobOrderId) const {
    return ApiBase() + "/joborder/" + jobOrderId;
}

std::string ReferenceWorkServer::WorkAlertsUrl() const { return ApiBase() + "/workalert"; }

// Adding a known job order again replaces it, progress included, so it has to be started anew.
void ReferenceWorkServer::AddJob(const std::string& jobOrderId, const std::string& workDirectiveId,
                                 std::vector<Json> steps) {
    std::lock_guard guard(_dataMutex);
    Job job;
    job.workDirectiveId = workDirectiveId;
    job.steps = std::move(steps);
    _jobs[jobOrderId] = std::move(job);
}

void ReferenceWorkServer::SetNotReadyPolls(int polls) {
    std::lock_guard guard(_dataMutex);
    _notReadyPolls = polls;
    // Jobs already under way get the new count for their current step too.
    for (auto& [id, job] : _jobs) job.notReadyLeft = polls;
}

void ReferenceWorkServer::SetPollFlagTexts(std::string notReady, std::string finished) {
    std::lock_guard guard(_dataMutex);
    _notReadyFlag = std::move(notReady);
    _finishedFlag = std::move(finished);
}

void ReferenceWorkServer::SetSelfLink(std::string href) {
    std::lock_guard guard(_dataMutex);
    _selfLink = std::move(href);
}

void ReferenceWorkServer::SetOnStepCompleted(
    std::function<void(const std::string&, const std::string&)> handler) {
    std::lock_guard guard(_dataMutex);
    _onStepCompleted = std::move(handler);
}

void ReferenceWorkServer::SetNoticeBroker(std::string host, int port, std::string caFile) {
    std::lock_guard guard(_dataMutex);
    _brokerHost = std::move(host);
    _brokerPort = port;
    _brokerCaFile = std::move(caFile);
}

void ReferenceWorkServer::SetOnNotice(std::function<void(const std::string&, bool)> handler) {
    std::lock_guard guard(_dataMutex);
    _onNotice = std::move(handler);
}

// The index counts from 0 and takes effect when the job reaches that step. A job has one held step
// at a time, so a second call moves the hold. An unknown job order throws std::out_of_range, here
// and in Release.
void ReferenceWorkServer::HoldStep(const std::string& jobOrderId, std::size_t index) {
    std::lock_guard guard(_dataMutex);
    _jobs.at(jobOrderId).held = index;
}

void ReferenceWorkServer::Release(const std::string& jobOrderId) {
    std::lock_guard guard(_dataMutex);
    _jobs.at(jobOrderId).held.reset();
}

int ReferenceWorkServer::NoticesPublished() const {
    std::lock_guard guard(_dataMutex);
    return _noticesPublished;
}

int ReferenceWorkServer::NoticesFailed() const {
    std::lock_guard guard(_dataMutex);
    return _noticesFailed;
}

void ReferenceWorkServer::InjectBody(std::string pathPrefix, std::string body, int times) {
    std::lock_guard guard(_dataMutex);
    _bodyFaults.push_back({std::move(pathPrefix), std::move(body), times});
}

void ReferenceWorkServer::ClearBodies() {
    std::lock_guard guard(_dataMutex);
    _bodyFaults.clear();
}

bool ReferenceWorkServer::IsStarted(const std::string& jobOrderId) const {
    std::lock_guard guard(_dataMutex);
    auto job = _jobs.find(jobOrderId);
    return job != _jobs.end() && job->second.started;
}

// An unknown job reads as 0, like one at its first step; a finished job gives its number of steps.
std::size_t ReferenceWorkServer::StepIndex(const std::string& jobOrderId) const {
    std::lock_guard guard(_dataMutex);
    auto job = _jobs.find(jobOrderId);
    return job == _jobs.end() ? 0 : job->second.index;
}

// In these nested lists, pairs that start with a string become an object and a further pair of
// braces makes an array, so description, workflowSpecification and node are each arrays of one
// object.
ReferenceWorkServer::Json ReferenceWorkServer::Step(const std::string& id, const std::string& kind) {
    return {{"id", {{"value", id}}},
            {"description", {{{"value", "Step " + id}}}},
            {"workflowSpecification",
             {{{"node", {{{"id", {{"value", "N1"}}}, {"nodeType", {{"value", kind}}}}}}}}}};
}

// Selects like the base class's PlayFault: first match with uses left, negative counts unlimited.
// It runs inside the handler, so a base fault that answers in its place uses up no injected body.
bool ReferenceWorkServer::PlayBody(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard guard(_dataMutex);
    for (BodyFault& fault : _bodyFaults) {
        if (fault.times == 0 || !request.path.starts_with(fault.pathPrefix)) continue;
        if (fault.times > 0) --fault.times;
        response.status = 200;
        response.set_content(fault.body, "text/plain");
        return true;
    }
    return false;
}

// Puts the flag at parameter[0].value[0].valueString.value, the same path at which the job start's
// parameter text is read.
ReferenceWorkServer::Json ReferenceWorkServer::PollReply(const std::string& flag) const {
    return {{"parameter", {{{"value", {{{"valueString", {{"value", flag}}}}}}}}}};
}

}  // namespace Zyvo::Testing
