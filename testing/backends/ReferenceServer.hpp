#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zyvo::Testing {

// A request as a reference back end received it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // decoded parameters
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // empty for multipart bodies, whose parts are kept by the record store

    // "" when absent; header names compare case-insensitively.
    std::string Header(std::string_view name) const;
    std::string Param(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

// A failure the back end plays instead of (or before) its answer.
struct Fault {
    enum class Kind {
        Delay,            // wait, then answer normally
        Status,           // answer with this status and a short text body
        CloseConnection,  // send the head, then drop the connection mid-body
        MalformedBody,    // answer 200 with a body that is no valid JSON
        Redirect,         // answer this 3xx status with a Location header, as a proxy in the way would
    };
    Kind kind = Kind::Status;
    int status = 500;
    std::chrono::milliseconds delay{0};
    std::string pathPrefix;     // "" matches every path
    int times = -1;             // how many requests it applies to; -1 for all
    std::string location = {};  // of a redirect

    static Fault WithStatus(int status, int times = -1) { return {Kind::Status, status, {}, {}, times, {}}; }
    static Fault Delayed(std::chrono::milliseconds delay, int times = -1) {
        return {Kind::Delay, 0, delay, {}, times, {}};
    }
    static Fault ClosedConnection(int times = -1) { return {Kind::CloseConnection, 0, {}, {}, times, {}}; }
    static Fault Malformed(int times = -1) { return {Kind::MalformedBody, 0, {}, {}, times, {}}; }
    static Fault Redirected(int status, std::string location, int times = -1) {
        return {Kind::Redirect, status, {}, {}, times, std::move(location)};
    }
};

// The base of the reference back ends: cpp-httplib bound to 127.0.0.1 on a free port, run on a thread of its
// own, recording every request and playing injected faults.
class ReferenceServer {
public:
    ReferenceServer();
    virtual ~ReferenceServer();
    ReferenceServer(const ReferenceServer&) = delete;
    ReferenceServer& operator=(const ReferenceServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    std::vector<ReceivedRequest> Requests() const;
    std::size_t RequestCount(std::string_view pathPrefix = {}) const;
    void ClearRequests();

    void InjectFault(Fault fault);
    void ClearFaults();

    // Told of every request once it is answered, with the status it got; on the server's threads.
    using Observer = std::function<void(const ReceivedRequest& request, int status)>;
    void SetObserver(Observer observer);

    void Stop();

protected:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // Registers a route; the request is recorded and faults are played before the handler runs.
    void Route(const std::string& method, const std::string& pattern, Handler handler);
    // Binds (to `port`, or to a free one when 0) and starts serving; call once the routes are in place.
    // Throws std::runtime_error when the port cannot be had.
    void Start(int port = 0);
    void Record(ReceivedRequest request);
    static ReceivedRequest ToReceived(const httplib::Request& request);
    static void Reply(httplib::Response& response, int status, const std::string& body);

private:
    // True when a fault answered in place of the handler.
    bool PlayFault(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::vector<ReceivedRequest> _requests;
    std::vector<Fault> _faults;
    Observer _observer;
};

}  // namespace Zyvo::Testing
