/*
 * Serves stored JSON and file bytes over HTTP out of in-memory maps that the setters fill. The
 * constructor registers the GET routes and then starts the base server; from then on the handlers
 * run on server threads, look a key up and answer with the stored value or an error status.
 * Setters and handlers share the maps under _dataMutex, so answers can be changed while the server
 * runs, and setting a key again replaces what it served before.
 */
#include "testing/backends/ReferencePortal.hpp"

namespace Zyvo::Testing {

// Patterns are regular expressions matched against the whole path without its query, so pin,
// device and sessionId are read as parameters. "[^/]+" keeps an id within one segment:
// "activities/a1/session/s1" cannot land on the full-statement route.
ReferencePortal::ReferencePortal(int port) {
    Route("GET", R"(/trekora/api/v2/activities)",
          [this](const httplib::Request& request, httplib::Response& response) {
              std::lock_guard guard(_dataMutex);
              auto found = _activitiesByPin.find(request.get_param_value("pin"));
              // A missing parameter reads as "", so has_param keeps a request without a pin from
              // matching a list stored under "".
              if (!request.has_param("pin") || found == _activitiesByPin.end())
                  return Reply(response, 401, R"({"error":"wrong pin"})");
              Reply(response, 200, found->second.dump());
          });
    Route("GET", R"(/trekora/api/v1/activities/([^/]+))",
          [this](const httplib::Request& request, httplib::Response& response) {
              std::lock_guard guard(_dataMutex);
              auto found = _fullStatements.find(request.matches[1].str());
              if (found == _fullStatements.end())
                  return Reply(response, 404, R"({"error":"no such activity"})");
              if (request.get_param_value("pin") != found->second.pin)
                  return Reply(response, 401, R"({"error":"wrong pin"})");
              Reply(response, 200, found->second.statement.dump());
          });
    Route("GET", R"(/trekora/api/v2/activities/([^/]+))",
          [this](const httplib::Request& request, httplib::Response& response) {
              std::lock_guard guard(_dataMutex);
              auto found = _fullStatements.find(request.matches[1].str());
              if (found == _fullStatements.end())
                  return Reply(response, 404, R"({"error":"no such activity"})");
              // The device only has to be named; its value is not compared with anything.
              if (!request.has_param("device")) return Reply(response, 400, R"({"error":"no device"})");
              Reply(response, 200, found->second.statement.dump());
          });
    Route("GET", R"(/trekora/api/v1/activities/([^/]+)/session/([^/]+))",
          [this](const httplib::Request& request, httplib::Response& response) {
              std::lock_guard guard(_dataMutex);
              // Neither captured part can hold a slash, so the joined key is unambiguous: "a1" and
              // "s1" give "a1/s1", the form SetLaunchParameters stores.
              auto found = _launchParameters.find(request.matches[1].str() + "/" + request.matches[2].str());
              if (found == _launchParameters.end())
                  return Reply(response, 404, R"({"error":"no such session"})");
              Reply(response, 200, nlohmann::ordered_json{{"launchParameters", found->second}}.dump());
          });
    Route("GET", R"(/trekora/api/v1/competency/certification/strategy)",
          [this](const httplib::Request& request, httplib::Response& response) {
              std::lock_guard guard(_dataMutex);
              auto found = _certification.find(request.get_param_value("sessionId"));
              if (found == _certification.end())
                  return Reply(response, 404, R"({"error":"no such session"})");
              Reply(response, 200, found->second.dump());
          });
    // Unlike the ids above, a name may contain slashes, so "tiles/a.png" works.
    Route("GET", R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard guard(_dataMutex);
        auto found = _files.find(request.matches[1].str());
        if (found == _files.end()) return Reply(response, 404, R"({"error":"no such file"})");
        response.set_content(found->second.first, found->second.second);
    });
    // Last, because requests can arrive as soon as this returns and need the routes registered.
    Start(port);
}

// Stops here and not just in the base destructor: the handlers use this class's maps and mutex,
// which are gone by the time the base destructor runs.
ReferencePortal::~ReferencePortal() { Stop(); }

std::string ReferencePortal::RootUrl() const { return BaseUrl() + "/trekora/"; }

std::string ReferencePortal::ApiBase(int version) const {
    return RootUrl() + "api/v" + std::to_string(version) + "/";
}

// The IRI is also the URL of the v1 route that serves the activity's full statement.
std::string ReferencePortal::ActivityIri(const std::string& activityId) const {
    return ApiBase(1) + "activities/" + activityId;
}

void ReferencePortal::SetActivities(const std::string& pin, Json statements) {
    std::lock_guard guard(_dataMutex);
    _activitiesByPin[pin] = std::move(statements);
}

void ReferencePortal::SetFullStatement(const std::string& activityId, const std::string& pin,
                                       Json statement) {
    std::lock_guard guard(_dataMutex);
    _fullStatements[activityId] = {pin, std::move(statement)};
}

void ReferencePortal::SetLaunchParameters(const std::string& activityId, const std::string& sessionId,
                                          Json parameters) {
    std::lock_guard guard(_dataMutex);
    _launchParameters[activityId + "/" + sessionId] = std::move(parameters);
}

void ReferencePortal::SetCertificationParameters(const std::string& sessionId, Json parameters) {
    std::lock_guard guard(_dataMutex);
    _certification[sessionId] = std::move(parameters);
}

// The name goes into the returned URL as it is, without percent-encoding, so it must already be
// valid URL path text.
std::string ReferencePortal::SetFile(const std::string& name, std::string bytes,
                                     const std::string& contentType) {
    std::lock_guard guard(_dataMutex);
    _files[name] = {std::move(bytes), contentType};
    return BaseUrl() + "/files/" + name;
}

}  // namespace Zyvo::Testing
