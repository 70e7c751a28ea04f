/*
 * Performs one blocking HTTP exchange per call through libcurl. Send sets up a fresh transfer
 * handle, and libcurl calls OnBody and OnHeader, which fill the local response while the transfer
 * runs. Failures below HTTP become exceptions, whereas an HTTP error status such as 500 comes back
 * as an ordinary response. Redirects are not followed, so a 302 reaches the caller with its
 * headers.
 */
#include "portal/HttpClient.hpp"

#include <curl/curl.h>

#include <memory>

#include "core/Text.hpp"

namespace Zyvo::Portal {
namespace {

// May run several times for one body, so it appends. Returning a count other than the one offered
// makes libcurl abort the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    std::string_view line(data, size * count);
    // Lines without a colon, such as the blank end line, are skipped. The split is at the first
    // colon, so "Host: a:80" gives Host and a:80. Repeated names stay separate entries.
    if (auto colon = line.find(':'); colon != std::string_view::npos)
        headers->emplace_back(std::string(Trim(line.substr(0, colon))),
                              std::string(Trim(line.substr(colon + 1))));
    return size * count;
}

}  // namespace

HttpClient& HttpClient::Shared() {
    // The initialiser runs once even with several first callers, so libcurl's global set-up is
    // done before the shared client is handed out. The client is never deleted and so outlives
    // static destruction.
    static HttpClient* client = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return new HttpClient;
    }();
    return *client;
}

HttpResponse HttpClient::Send(std::string_view method, const std::string& url, std::string_view body,
                              const std::vector<std::pair<std::string, std::string>>& headers,
                              int timeoutSeconds) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) throw HttpRequestException("Cannot create the transfer.");
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {};
    std::string methodText(method);
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this libcurl may use signals for time-outs, which is unsuitable in a process with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as no limit, so a zero or negative argument leaves the whole exchange
    // unlimited.
    curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds < 0 ? 0 : timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &response.Body);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &response.Headers);
    if (methodText == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        // The post fields make the request a POST; the custom verb replaces only the method name,
        // so a PUT sends its body the same way.
        if (methodText != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, methodText.c_str());
        // The explicit size lets the body contain zero bytes and lack a terminator. libcurl does
        // not copy it, so it must stay alive until the transfer ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
    }
    // A name with nothing after the colon removes that header, which libcurl may otherwise add to
    // larger uploads before waiting for an interim reply.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) {
        // A line break would end the header and start another, so it is refused before anything is
        // sent.
        if (name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            curl_slist_free_all(list);
            throw HttpRequestException("Invalid request header " + name);
        }
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    CURLcode code = curl_easy_perform(e);
    // libcurl reads the list during the transfer, so it is freed only afterwards, yet before the
    // throws below.
    curl_slist_free_all(list);
    if (code == CURLE_OPERATION_TIMEDOUT)
        throw TimeoutException("The request to " + url + " was canceled after " +
                               std::to_string(timeoutSeconds) + " seconds.");
    if (code != CURLE_OK) throw HttpRequestException(error[0] ? error : curl_easy_strerror(code));
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    return response;
}

std::string StatusCodeName(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "NoContent";
        case 301:
            return "MovedPermanently";
        case 302:
            return "Found";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 405:
            return "MethodNotAllowed";
        case 408:
            return "RequestTimeout";
        case 409:
            return "Conflict";
        case 429:
            return "TooManyRequests";
        case 500:
            return "InternalServerError";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        case 504:
            return "GatewayTimeout";
        default:
            return std::to_string(status);
    }
}

}  // namespace Zyvo::Portal
