#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "testing/backends/ReferenceServer.hpp"

namespace Zyvo::Testing {

// The portal's REST API as the client needs it, under "/trekora/api/v1/" and "/trekora/api/v2/":
//  GET v2 "activities?pin=P"                     the statements listed for P (JSON array), 401 for an unknown
//  P GET v1 "activities/<id>?pin=P"                the activity's full statement, 401 when P is not its PIN
//  GET v2 "activities/<id>?device=D"             the activity's full statement
//  GET v1 "activities/<id>/session/<session>"    {"launchParameters": {...}}, 404 for an unknown session
//  GET v1 "competency/certification/strategy?sessionId=S"  the flat parameter object, 404 for an unknown S
//  GET "/files/<name>"                           bytes set with SetFile
// No request needs an authentication header.
class ReferencePortal : public ReferenceServer {
public:
    using Json = nlohmann::ordered_json;

    // On a free port when 0; throws std::runtime_error when the port cannot be had.
    explicit ReferencePortal(int port = 0);
    ~ReferencePortal() override;

    // "http://127.0.0.1:<port>/trekora/", what the device reports as the portal root.
    std::string RootUrl() const;
    // "http://127.0.0.1:<port>/trekora/api/v<version>/"
    std::string ApiBase(int version) const;
    // The activity's IRI, as its statements name it.
    std::string ActivityIri(const std::string& activityId) const;

    void SetActivities(const std::string& pin, Json statements);
    void SetFullStatement(const std::string& activityId, const std::string& pin, Json statement);
    void SetLaunchParameters(const std::string& activityId, const std::string& sessionId, Json parameters);
    void SetCertificationParameters(const std::string& sessionId, Json parameters);
    // Serves bytes at BaseUrl() + "/files/" + name (tile pictures, downloads).
    std::string SetFile(const std::string& name, std::string bytes, const std::string& contentType);

private:
    struct FullStatement {
        std::string pin;
        Json statement;
    };
    mutable std::mutex _dataMutex;
    std::map<std::string, Json> _activitiesByPin;
    std::map<std::string, FullStatement> _fullStatements;
    std::map<std::string, Json> _launchParameters;  // activity id + "/" + session id
    std::map<std::string, Json> _certification;
    std::map<std::string, std::pair<std::string, std::string>> _files;
};

}  // namespace Zyvo::Testing
