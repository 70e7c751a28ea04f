/*
 * Runs an HTTP server on the loopback address and wraps each route so that a request is recorded,
 * perhaps answered by an injected fault, otherwise handled, and then reported to an observer. A
 * subclass registers its routes, calls Start, and has to call Stop before its own members go away.
 * The log, the faults, the observer and the stopping flag are shared between callers and server
 * threads under one mutex, which is not held while a handler or the observer runs.
 */
#include "testing/backends/ReferenceServer.hpp"

#include <stdexcept>
#include <thread>

#include "core/Text.hpp"

namespace Zyvo::Testing {

// The first match wins when a header is repeated. A header sent empty also gives ""; HasHeader
// tells the two cases apart.
std::string ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return v;
    return {};
}

bool ReceivedRequest::HasHeader(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return true;
    return false;
}

// Unlike header names, parameter names must match in case.
std::string ReceivedRequest::Param(std::string_view name) const {
    for (const auto& [n, v] : query)
        if (n == name) return v;
    return {};
}

ReferenceServer::ReferenceServer() = default;

ReferenceServer::~ReferenceServer() { Stop(); }

std::string ReferenceServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

void ReferenceServer::Start(int port) {
    // Idle keep-alive connections hold up Stop for this long.
    _server.set_keep_alive_timeout(1);
    // A port taken again at once after a stop, never shared with another server (no SO_REUSEPORT).
    _server.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port > 0) {
        // Both branches leave _port at -1 when the bind fails, so the one check below covers them.
        _port = _server.bind_to_port("127.0.0.1", port) ? port : -1;
    } else {
        _port = _server.bind_to_any_port("127.0.0.1");
    }
    if (_port <= 0)
        throw std::runtime_error("The reference server cannot bind to 127.0.0.1" +
                                 (port > 0 ? ":" + std::to_string(port) : std::string()) + ".");
    // listen_after_bind blocks until the server stops, hence the thread. Binding beforehand lets a
    // failure be thrown to the caller and makes the port known when Start returns.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop before the listener runs would be lost and leave Stop waiting for ever.
    while (!_server.is_running()) std::this_thread::yield();
}

// The flag and the wake-up come first so that a request sitting in a Delay fault ends at once;
// otherwise the join would wait out its delay. A second call does no harm, as the thread is then
// no longer joinable. It must not be called from a handler or observer, which would wait for its
// own thread.
void ReferenceServer::Stop() {
    {
        std::lock_guard guard(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

// Returns a copy, so the caller can go through it while server threads add more.
std::vector<ReceivedRequest> ReferenceServer::Requests() const {
    std::lock_guard guard(_mutex);
    return _requests;
}

std::size_t ReferenceServer::RequestCount(std::string_view pathPrefix) const {
    std::lock_guard guard(_mutex);
    std::size_t n = 0;
    for (const ReceivedRequest& request : _requests)
        if (request.path.starts_with(pathPrefix)) ++n;
    return n;
}

void ReferenceServer::ClearRequests() {
    std::lock_guard guard(_mutex);
    _requests.clear();
}

void ReferenceServer::InjectFault(Fault fault) {
    std::lock_guard guard(_mutex);
    _faults.push_back(std::move(fault));
}

void ReferenceServer::ClearFaults() {
    std::lock_guard guard(_mutex);
    _faults.clear();
}

void ReferenceServer::SetObserver(Observer observer) {
    std::lock_guard guard(_mutex);
    _observer = std::move(observer);
}

void ReferenceServer::Record(ReceivedRequest request) {
    std::lock_guard guard(_mutex);
    _requests.push_back(std::move(request));
}

ReceivedRequest ReferenceServer::ToReceived(const httplib::Request& request) {
    ReceivedRequest received{request.method, request.path, {}, {}, request.body};
    for (const auto& [name, value] : request.params) received.query.emplace_back(name, value);
    for (const auto& [name, value] : request.headers) received.headers.emplace_back(name, value);
    return received;
}

void ReferenceServer::Reply(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

// At most one fault plays per request: the earliest injected one that matches the path and has
// uses left. With times = 2 it plays for two requests, reaches 0 and is skipped from then on; a
// negative count is never lowered.
bool ReferenceServer::PlayFault(const httplib::Request& request, httplib::Response& response) {
    std::optional<Fault> fault;
    {
        std::lock_guard guard(_mutex);
        for (Fault& candidate : _faults) {
            if (candidate.times == 0 || !request.path.starts_with(candidate.pathPrefix)) continue;
            if (candidate.times > 0) --candidate.times;
            // Copied, because the list may change once the lock is released.
            fault = candidate;
            break;
        }
    }
    if (!fault) return false;
    switch (fault->kind) {
        case Fault::Kind::Delay: {
            std::unique_lock lock(_mutex);
            // Waiting gives up the mutex, so other requests go on meanwhile. Returning false then
            // lets the handler answer.
            _wake.wait_for(lock, fault->delay, [this] { return _stopping; });
            return false;
        }
        case Fault::Kind::Status:
            response.status = fault->status;
            response.set_content("injected failure", "text/plain");
            return true;
        case Fault::Kind::CloseConnection:
            response.status = 200;
            // The head promises 64 bytes, but the provider fails before writing one, so the client
            // sees the body break off.
            response.set_content_provider(64, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
        case Fault::Kind::MalformedBody:
            Reply(response, 200, R"({"truncated": [)");
            return true;
        case Fault::Kind::Redirect:
            response.status = fault->status;
            response.set_header("Location", fault->location);
            response.set_content("moved", "text/plain");
            return true;
    }
    return false;
}

void ReferenceServer::Route(const std::string& method, const std::string& pattern, Handler handler) {
    auto wrapped = [this, handler = std::move(handler)](const httplib::Request& request,
                                                        httplib::Response& response) {
        ReceivedRequest received = ToReceived(request);
        // Recorded before any fault plays, so requests that were failed on purpose show up in the
        // log too.
        Record(received);
        if (!PlayFault(request, response)) handler(request, response);
        // Called through a copy without the lock, so the observer may itself call Requests or
        // InjectFault; the mutex is not recursive. The response is filled in at this point but not
        // yet sent.
        Observer observer;
        {
            std::lock_guard guard(_mutex);
            observer = _observer;
        }
        if (observer) observer(received, response.status);
    };
    if (method == "GET") {
        _server.Get(pattern, wrapped);
    } else if (method == "POST") {
        _server.Post(pattern, wrapped);
    } else if (method == "PUT") {
        _server.Put(pattern, wrapped);
    } else {
        throw std::invalid_argument("Unsupported method " + method);
    }
}

}  // namespace Zyvo::Testing
