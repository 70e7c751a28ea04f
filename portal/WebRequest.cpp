/*
 * Runs HTTP exchanges through libcurl, mapping each transfer to the request object that owns it.
 * SendWebRequest configures an easy handle with pointers into the request's own buffers and hands
 * it to the shared WebTransfers, whose Drive moves the transfers on and calls Finish on those that
 * end. No thread works in the background, so progress depends on callers reaching Drive through
 * Add, IsDone or WaitForActivity. Finish or Dispose, whichever comes first, frees the handle and
 * header list and clears the pointers, so the other finds nothing left to free.
 */
#include "portal/WebRequest.hpp"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "core/Text.hpp"

namespace Zyvo::Portal {

const char* OutcomeName(WebRequestOutcome outcome) {
    switch (outcome) {
        case WebRequestOutcome::InProgress:
            return "InProgress";
        case WebRequestOutcome::Success:
            return "Success";
        case WebRequestOutcome::ConnectionError:
            return "ConnectionError";
        case WebRequestOutcome::ProtocolError:
            return "ProtocolError";
        case WebRequestOutcome::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new outcome is left out of the switch.
    return "Unknown";
}

// Finish puts this text into its error message and trims the space that an empty phrase would
// leave behind.
const char* ReasonPhrase(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

// The shared transfer engine: one multi handle that every request of the main thread joins.
class WebTransfers {
public:
    // The first call sets up libcurl and the multi handle; the function-local static makes that
    // happen once even when threads race for it.
    static WebTransfers& Instance() {
        // Never destroyed: requests owned by other statics may still leave it at exit.
        static WebTransfers* transfers = new WebTransfers;
        return *transfers;
    }

    // The map entry goes in before Drive runs, because a transfer may end during that very first
    // step and Drive finds its request through the map. Finish can therefore run before Add
    // returns.
    void Add(WebRequest* request, CURL* easy) {
        std::lock_guard guard(_mutex);
        _active[easy] = request;
        curl_multi_add_handle(_multi, easy);
        Drive();
    }
    // A handle that Drive has already taken out is no longer in the map, so it isn't removed from
    // the multi handle twice. The easy handle itself stays alive; freeing it is the caller's part,
    // after this call.
    void Remove(CURL* easy) {
        std::lock_guard guard(_mutex);
        if (_active.erase(easy)) curl_multi_remove_handle(_multi, easy);
    }
    void Perform() {
        std::lock_guard guard(_mutex);
        Drive();
    }
    // Returns at once when nothing is in flight, so a caller that loops on it must bring its own
    // pacing. Otherwise it sleeps until there is activity or the time is up, holding the lock
    // meanwhile, and then drives the transfers so that what arrived is processed.
    void Wait(std::chrono::milliseconds atMost) {
        std::lock_guard guard(_mutex);
        if (_active.empty()) return;
        int ready = 0;
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(atMost.count()), &ready);
        Drive();
    }

private:
    WebTransfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }

    // Expects the lock to be held. Performing a step doesn't block; it runs the body and header
    // callbacks for whatever data is there. The loop then drains the messages about finished
    // transfers and turns each one that has a map entry into a single Finish call.
    void Drive() {
        int running = 0;
        curl_multi_perform(_multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = _active.find(message->easy_handle);
            if (found == _active.end()) continue;
            WebRequest* request = found->second;
            curl_multi_remove_handle(_multi, message->easy_handle);
            _active.erase(found);
            request->Finish(message->data.result);
        }
    }

    std::recursive_mutex _mutex;
    CURLM* _multi = nullptr;
    std::map<CURL*, WebRequest*> _active;
};

namespace {

// Appends one chunk of raw bytes to the request's download buffer. A return value other than the
// size given would make curl abort with CURLE_WRITE_ERROR, which Finish reports as
// DataProcessingError.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::vector<std::uint8_t>*>(user);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// Curl calls this once per header line, including the status line and the blank line at the end;
// those normally have no colon and add no entry. The split is at the first colon, so "X-Time:
// 10:30" becomes "X-Time" and "10:30".
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) headers->clear();  // a new response (after 100 Continue)
    if (auto colon = line.find(':'); colon != std::string_view::npos)
        headers->emplace_back(std::string(Trim(line.substr(0, colon))),
                              std::string(Trim(line.substr(colon + 1))));
    return size * count;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : _method(std::move(method)), _url(std::move(url)) {}

// Curl holds raw pointers to the buffers of this object, so a transfer still in flight has to be
// stopped before they go away.
WebRequest::~WebRequest() { Dispose(); }

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>("GET", std::move(url));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::make_unique<WebRequest>("POST", std::move(url));
    request->SetUploadData(std::move(body));
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::make_unique<WebRequest>("PUT", std::move(url));
    request->SetUploadData(std::move(body));
    return request;
}

// Marking it both sent and done makes SendWebRequest a no-op and IsDone true at once, so callers
// can poll it like an ordinary request.
std::unique_ptr<WebRequest> WebRequest::Failed(std::string method, std::string url, std::string error) {
    auto request = std::make_unique<WebRequest>(std::move(method), std::move(url));
    request->_sent = true;
    request->_done = true;
    request->_outcome = WebRequestOutcome::DataProcessingError;
    request->_error = std::move(error);
    return request;
}

// A repeated name replaces the value but keeps the place and spelling of the first entry. Calls
// after SendWebRequest have no effect on the transfer, which has its own header list by then.
void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& [n, v] : _headers) {
        if (EqualsIgnoreCase(n, name)) {
            v = std::move(value);
            return;
        }
    }
    _headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SendWebRequest() {
    if (_sent) return;
    _sent = true;
    CURL* easy = curl_easy_init();
    // Used only before the header list exists and before the engine knows the handle, so the easy
    // handle is all there is to free.
    auto fail = [&](std::string error) {
        if (easy) curl_easy_cleanup(easy);
        _easy = nullptr;
        _done = true;
        _outcome = WebRequestOutcome::ConnectionError;
        _error = std::move(error);
    };
    if (!easy) return fail("Cannot create the transfer.");
    for (const auto& [name, value] : _headers) {
        // A header split over lines would smuggle a second header.
        if (name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos)
            return fail("Invalid request header " + name);
    }
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeout));
    // Curl requires at least CURL_ERROR_SIZE (256) bytes here, the size of the array; don't make
    // it smaller.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_download);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &_responseHeaders);
    if (_method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Setting POSTFIELDS already makes the request a POST. Another method such as PUT replaces
        // just the word on the request line, and the body is sent the same way.
        if (_method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _method.c_str());
        // The explicit size lets a body contain zero bytes; without it curl would measure the data
        // as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_upload.size()));
        // Curl doesn't copy this data, so _upload must stay unchanged until the transfer ends. An
        // empty vector may give a null pointer, which would make curl ask a read callback for the
        // body; "" avoids that.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         _upload.empty() ? "" : reinterpret_cast<const char*>(_upload.data()));
    }
    // A name with nothing after the colon removes curl's own header. Without Expect, curl doesn't
    // hold back a large body to wait for a 100 Continue.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    bool hasContentType = false;
    bool hasAccept = false;
    for (const auto& [name, value] : _headers) {
        hasContentType = hasContentType || EqualsIgnoreCase(name, "Content-Type");
        hasAccept = hasAccept || EqualsIgnoreCase(name, "Accept");
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    // Without a type of its own a body would go out as a form.
    if (_method != "GET" && !hasContentType) list = curl_slist_append(list, "Content-Type:");
    // Only the headers asked for go out.
    if (!hasAccept) list = curl_slist_append(list, "Accept:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    // Curl keeps using the list during the transfer without copying it, so it is stored here until
    // Finish or Dispose frees it.
    _headerList = list;
    // Must be set before Add, which can already run Finish, and Finish reads _easy.
    _easy = easy;
    WebTransfers::Instance().Add(this, easy);
}

// False for a request that hasn't been sent. Once done, it answers without touching the engine.
bool WebRequest::IsDone() {
    if (!_done && _easy) WebTransfers::Instance().Perform();
    return _done;
}

// Called from Drive when the transfer has left the engine. The status is read first because it is
// lost with the handle. It can be set even on failure: a time-out in the middle of a 200 answer
// gives code 200 with outcome ConnectionError.
void WebRequest::Finish(int curlCode) {
    _done = true;
    CURL* easy = static_cast<CURL*>(_easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &_responseCode);
    if (curlCode != CURLE_OK) {
        _outcome = curlCode == CURLE_WRITE_ERROR ? WebRequestOutcome::DataProcessingError
                                                 : WebRequestOutcome::ConnectionError;
        // The buffer holds curl's detailed message; it is empty when curl wrote none, and the
        // general text for the code is used instead.
        _error = _errorBuffer[0] ? _errorBuffer : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (_responseCode < 200 || _responseCode >= 300) {
        // Only a 2xx answer did what was asked; a redirect that is not followed delivered nothing.
        _outcome = WebRequestOutcome::ProtocolError;
        // 404 gives "HTTP/1.1 404 Not Found"; 418 has no phrase here and gives "HTTP/1.1 418"
        // after the trim. The version is fixed text, not the protocol actually used.
        _error = "HTTP/1.1 " + std::to_string(_responseCode) + " " + ReasonPhrase(_responseCode);
        while (!_error.empty() && _error.back() == ' ') _error.pop_back();
    } else {
        _outcome = WebRequestOutcome::Success;
    }
    // The handle refers to the header list, so it is freed before the list.
    curl_easy_cleanup(easy);
    curl_slist_free_all(static_cast<curl_slist*>(_headerList));
    _easy = nullptr;
    _headerList = nullptr;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [n, v] : _responseHeaders)
        if (EqualsIgnoreCase(n, name)) return v;
    return {};
}

// Can be called repeatedly. The handle has to leave the engine before it is freed. A transfer cut
// off here counts as done with ConnectionError, while a request that already ended keeps its
// outcome, and one not yet sent stays unsent.
void WebRequest::Dispose() {
    if (_easy) {
        WebTransfers::Instance().Remove(static_cast<CURL*>(_easy));
        curl_easy_cleanup(static_cast<CURL*>(_easy));
        _easy = nullptr;
        if (!_done) {
            _done = true;
            _outcome = WebRequestOutcome::ConnectionError;
            _error = "Request aborted";
        }
    }
    if (_headerList) {
        curl_slist_free_all(static_cast<curl_slist*>(_headerList));
        _headerList = nullptr;
    }
}

void WebRequest::WaitForActivity(std::chrono::milliseconds atMost) { WebTransfers::Instance().Wait(atMost); }

}  // namespace Zyvo::Portal
