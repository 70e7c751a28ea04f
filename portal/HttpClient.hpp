#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Portal {

struct HttpResponse {
    long StatusCode = 0;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
};

// A transfer that failed below HTTP (no connection, reset, time-out).
class HttpRequestException : public Exception {
public:
    explicit HttpRequestException(const std::string& message) : Exception(message) {}
};

// The process's general HTTP client for calls made off the main thread. Each call blocks its own thread;
// calls from several threads run side by side.
class HttpClient {
public:
    static HttpClient& Shared();

    // Throws HttpRequestException, or TimeoutException when the whole exchange took longer than the time-out.
    HttpResponse Send(std::string_view method, const std::string& url, std::string_view body,
                      const std::vector<std::pair<std::string, std::string>>& headers, int timeoutSeconds);
};

// The name of an HTTP status as the platform spells it ("NotFound", "InternalServerError"), else the number.
std::string StatusCodeName(long status);

}  // namespace Zyvo::Portal
