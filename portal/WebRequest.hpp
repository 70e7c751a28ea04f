#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zyvo::Portal {

enum class WebRequestOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
// "Success", "ConnectionError", ...
const char* OutcomeName(WebRequestOutcome outcome);

// One HTTP exchange on the process's shared transfer engine (libcurl's multi interface). Sending never
// blocks: the owner polls IsDone once per frame, which also moves every other transfer on. Time-outs are
// whole seconds (0 = none). Only http and https are spoken, and redirects are not followed: a request
// succeeds only with a 2xx answer, and any other status (a 3xx included) is a protocol error with that code.
// A request belongs to the main thread.
class WebRequest {
public:
    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body);
    static std::unique_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> body);
    // A request that ended before it was sent, with this error (outcome DataProcessingError).
    static std::unique_ptr<WebRequest> Failed(std::string method, std::string url, std::string error);

    const std::string& Method() const { return _method; }
    const std::string& Url() const { return _url; }
    int Timeout() const { return _timeout; }
    void SetTimeout(int seconds) { _timeout = seconds < 0 ? 0 : seconds; }
    void SetRequestHeader(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& RequestHeaders() const { return _headers; }
    void SetUploadData(std::vector<std::uint8_t> body) { _upload = std::move(body); }
    const std::vector<std::uint8_t>& UploadData() const { return _upload; }

    // Starts the transfer; a request can be sent once.
    void SendWebRequest();
    bool IsDone();

    WebRequestOutcome Outcome() const { return _outcome; }
    long ResponseCode() const { return _responseCode; }
    const std::string& Error() const { return _error; }
    std::string Text() const { return std::string(_download.begin(), _download.end()); }
    const std::vector<std::uint8_t>& Data() const { return _download; }
    // The first response header of this name (case-insensitive), "" when absent.
    std::string GetResponseHeader(std::string_view name) const;

    // Stops a transfer in flight and frees its handle; the results read so far stay readable.
    void Dispose();

    // Waits up to the given time for network activity of any transfer in flight, for headless drivers
    // that run frames back to back.
    static void WaitForActivity(std::chrono::milliseconds atMost);

private:
    friend class WebTransfers;
    void Finish(int curlCode);

    std::string _method;
    std::string _url;
    int _timeout = 0;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::vector<std::uint8_t> _upload;
    std::vector<std::uint8_t> _download;
    std::vector<std::pair<std::string, std::string>> _responseHeaders;
    WebRequestOutcome _outcome = WebRequestOutcome::InProgress;
    long _responseCode = 0;
    std::string _error;
    bool _sent = false;
    bool _done = false;
    void* _easy = nullptr;
    void* _headerList = nullptr;
    char _errorBuffer[256] = {};
};

// The standard reason phrase of an HTTP status ("Unauthorized"), "" for unknown codes.
const char* ReasonPhrase(long status);

}  // namespace Zyvo::Portal
