#include "portal/RestCallHelper.hpp"

#include "core/Exceptions.hpp"
#include "portal/LogRedaction.hpp"
#include "portal/PortalHost.hpp"

namespace Zyvo::Portal {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Fills "{0}", "{1}", ... with the values in order.
std::string Format(std::string_view pattern, std::initializer_list<std::string> values) {
    std::vector<std::string_view> list(values.begin(), values.end());
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (index < list.size()) {
                out.append(list[index]);
                i += 2;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

void Call(const RestCallHelper::RequestCallback& callback, const WebRequest& request) {
    if (!callback) return;
    try {
        callback(request);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

// The attempts of one call: a fresh request per attempt, checked once per frame.
class AttemptLoop : public std::enable_shared_from_this<AttemptLoop> {
public:
    AttemptLoop(RestCallHelper::RequestMaker maker, RestCallHelper::RequestCallback callback, int attempts,
                int timeout)
        : _maker(std::move(maker)),
          _callback(std::move(callback)),
          _attempts(attempts <= 0 ? 1 : attempts),
          _timeout(timeout) {}

    void Start() {
        if (!StartAttempt()) return;
        auto self = shared_from_this();
        try {
            PortalHost().EveryFrame([self] { return self->Poll(); });
        } catch (const std::exception& error) {
            LogException(error);
            auto failed = WebRequest::Failed(_request->Method(), _request->Url(),
                                             std::string("Could not poll the request: ") + error.what());
            _request.reset();
            Call(_callback, *failed);
        }
    }

private:
    // False when the call has ended.
    bool StartAttempt() {
        ++_attempt;
        auto fail = [this](const Error& error) {
            LogException(error);
            auto failed = WebRequest::Failed("", "", "Could not build the request: " + error.Message);
            Call(_callback, *failed);
            return false;
        };
        try {
            if (!_maker) return fail(Error::Of(ErrorKind::State, ArgumentNullException::For("requestMaker")));
            _request = _maker();
            if (!_request) return fail(Error(ErrorKind::State, "The request maker gave no request."));
        } catch (const std::exception& error) {
            return fail(Error(error.what(), std::current_exception()));
        }
        _request->SetTimeout(_timeout);
        LogInfo(Format("{0} webrequest attempt {1} to: {2}",
                       {_request->Method(), std::to_string(_attempt), MaskUrl(_request->Url())}));
        _request->SendWebRequest();
        return true;
    }

    bool Poll() {
        if (!_request->IsDone()) return true;
        const WebRequest& request = *_request;
        if (request.Outcome() == WebRequestOutcome::Success) {
            LogInfo(request.Method() + " request to " + MaskUrl(request.Url()) +
                    " successful.\n Result: " + RedactBody(request.Text()));
            Finish();
            return false;
        }
        if (_attempt >= _attempts) {
            PortalHost().Log(LogLevel::Exception, Format("{0} in {1} request to {2}\n Error: {3}",
                                                         {OutcomeName(request.Outcome()), request.Method(),
                                                          MaskUrl(request.Url()), request.Error()}));
            Finish();
            return false;
        }
        _request.reset();
        return StartAttempt();
    }

    void Finish() {
        Call(_callback, *_request);
        _request.reset();
    }

    RestCallHelper::RequestMaker _maker;
    RestCallHelper::RequestCallback _callback;
    int _attempts;
    int _timeout;
    int _attempt = 0;
    std::unique_ptr<WebRequest> _request;
};

RestCallHelper::RequestMaker JsonRequestMaker(std::string method, std::string url, std::string data,
                                              bool xapi) {
    return [method = std::move(method), url = std::move(url), data = std::move(data), xapi] {
        auto request = std::make_unique<WebRequest>(method, url);
        request->SetUploadData(Bytes(data));
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetRequestHeader("Accept", "*/*");
        if (xapi) request->SetRequestHeader(RestCallHelper::XapiVersionHeader, RestCallHelper::XapiVersion);
        return request;
    };
}

}  // namespace

void RestCallHelper::SendWebRequest(RequestMaker requestMaker, RequestCallback callback, int attempts,
                                    int timeout) {
    std::make_shared<AttemptLoop>(std::move(requestMaker), std::move(callback), attempts, timeout)->Start();
}

void RestCallHelper::SendGetRequest(std::string getURL, RequestCallback callback, int attempts, int timeout) {
    SendWebRequest([url = std::move(getURL)] { return WebRequest::Get(url); }, std::move(callback), attempts,
                   timeout);
}

void RestCallHelper::SendPostRequest(std::string postURL, std::string postData, RequestCallback callback,
                                     int attempts, int timeout) {
    LogInfo("POST Data: " + RedactBody(postData));
    SendWebRequest(JsonRequestMaker("POST", std::move(postURL), std::move(postData), true),
                   std::move(callback), attempts, timeout);
}

void RestCallHelper::SendPutRequest(std::string putURL, std::string putData, RequestCallback callback,
                                    int attempts, int timeout) {
    LogInfo("PUT Data :" + RedactBody(putData));
    SendWebRequest(JsonRequestMaker("PUT", std::move(putURL), std::move(putData), false), std::move(callback),
                   attempts, timeout);
}

void RestCallHelper::DownloadImageRequest(std::string getURL, ImageCallback callback, int attempts,
                                          int timeout) {
    SendGetRequest(
        std::move(getURL),
        [callback = std::move(callback)](const WebRequest& request) {
            if (!callback) return;
            std::optional<ImageData> image;
            if (request.Outcome() == WebRequestOutcome::Success) {
                try {
                    image = DecodeImage(request.Data());
                    if (!image)
                        LogError("Downloaded image from " + MaskUrl(request.Url()) +
                                 " could not be decoded.");
                } catch (const std::exception& error) {
                    LogException(error);
                    image.reset();
                }
            }
            callback(std::move(image));
        },
        attempts, timeout);
}

void RestCallHelper::SendPostRequestWithImage(std::string url, std::string json,
                                              std::vector<std::uint8_t> imageBytes, std::string imageName,
                                              std::string sha256, RequestCallback callback, int attempts) {
    SendPostRequestWithAttachment(std::move(url), std::move(json), std::move(imageBytes),
                                  std::move(imageName), "image/jpeg", std::move(sha256), std::move(callback),
                                  attempts, DEFAULT_TIMEOUT);
}

void RestCallHelper::FillMultiPartDataContent(MultipartFormData& content, const std::string& json,
                                              std::vector<std::uint8_t> attachmentBytes,
                                              const std::string& attachmentName,
                                              const std::string& attachmentMediaType,
                                              const std::string& sha256) {
    std::size_t dot = attachmentName.rfind('.');
    if (dot == std::string::npos)
        throw ArgumentException::For("attachmentName",
                                     "The attachment name " + attachmentName + " has no extension.");
    content.Add({"xapi", "xapi.json", "application/json", {}, Bytes(json)});
    content.Add({attachmentName.substr(0, dot),
                 attachmentName,
                 attachmentMediaType,
                 {{"Content-Transfer-Encoding", "binary"}, {"X-Experience-API-Hash", sha256}},
                 std::move(attachmentBytes)});
}

void RestCallHelper::SendPostRequestWithAttachment(std::string url, std::string json,
                                                   std::vector<std::uint8_t> attachmentBytes,
                                                   std::string attachmentName, std::string fileMediaType,
                                                   std::string sha256, RequestCallback callback, int attempts,
                                                   int timeout) {
    std::vector<std::uint8_t> boundary = MultipartFormData::GenerateBoundary();
    std::vector<std::uint8_t> body;
    try {
        MultipartFormData content(std::string(boundary.begin(), boundary.end()));
        FillMultiPartDataContent(content, json, std::move(attachmentBytes), attachmentName, fileMediaType,
                                 sha256);
        body = content.Serialize();
    } catch (const std::exception& error) {
        LogException(error);
        auto failed = WebRequest::Failed("POST", url,
                                         std::string("Could not build the multipart body: ") + error.what());
        Call(callback, *failed);
        return;
    }
    PostMultipartData(std::move(url), std::move(body), std::move(boundary), std::move(callback), attempts,
                      timeout);
}

void RestCallHelper::PostMultipartData(std::string postURL, std::vector<std::uint8_t> body,
                                       std::vector<std::uint8_t> boundary, RequestCallback callback,
                                       int attempts, int timeout) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(body));
    std::string contentType =
        "multipart/form-data; boundary=" + std::string(boundary.begin(), boundary.end());
    SendWebRequest(
        [url = std::move(postURL), shared, contentType] {
            auto request = WebRequest::Post(url, *shared);
            request->SetRequestHeader("Content-Type", contentType);
            request->SetRequestHeader(XapiVersionHeader, XapiVersion);
            return request;
        },
        std::move(callback), attempts, timeout);
}

std::expected<HttpResponse, Error> RestCallHelper::PostRequestAsyncAttempt(const std::string& url,
                                                                           const std::string& postData,
                                                                           int timeout) {
    HttpResponse response;
    try {
        response = HttpClient::Shared().Send(
            "POST", url, postData,
            {{"Content-Type", "application/json; charset=utf-8"}, {XapiVersionHeader, XapiVersion}}, timeout);
    } catch (const std::exception& error) {
        return Fail(ErrorKind::Connection, error.what(), std::current_exception());
    }
    if (!response.IsSuccessStatusCode())
        return Fail(Error::Of(ErrorKind::Server,
                              HttpRequestException("Http request to " + MaskUrl(url) + " failed.\n Error " +
                                                   StatusCodeName(response.StatusCode))));
    return response;
}

std::optional<HttpResponse> RestCallHelper::SendPostRequestAsync(std::string url, std::string postData,
                                                                 int attempts, int timeout) {
    if (attempts <= 0) attempts = 1;
    std::expected<HttpResponse, Error> result = Fail(ErrorKind::Unknown, "");
    for (int n = 1; n <= attempts; ++n) {
        LogInfo(Format("Http request attempt {0} to: {1}", {std::to_string(n), MaskUrl(url)}));
        result = PostRequestAsyncAttempt(url, postData, timeout);
        if (result) break;
    }
    if (result) {
        LogInfo("Http request to " + MaskUrl(url) + " successful.\n Result: " + RedactBody(result->Body));
        return std::move(*result);
    }
    LogException(result.error().Exception);
    return std::nullopt;
}

std::future<std::optional<HttpResponse>> RestCallHelper::SendPostRequestAsyncTask(std::string url,
                                                                                  std::string postData,
                                                                                  int attempts, int timeout) {
    return std::async(std::launch::async,
                      [url = std::move(url), postData = std::move(postData), attempts, timeout] {
                          return SendPostRequestAsync(url, postData, attempts, timeout);
                      });
}

}  // namespace Zyvo::Portal
