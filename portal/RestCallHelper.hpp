#pragma once

#include <cstdint>
#include <exception>
#include <expected>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Error.hpp"
#include "portal/HttpClient.hpp"
#include "portal/ImageData.hpp"
#include "portal/MultipartFormData.hpp"
#include "portal/WebRequest.hpp"

namespace Zyvo::Portal {

// The one HTTP layer of the portal client. The operations with a callback return at once; their attempts
// are checked once per frame on the main thread, and the callback runs there exactly once, when the work
// ends (with the last attempt's finished request, also when the request could not be built). The request
// is disposed when the callback returns. Logged addresses mask the PIN, logged bodies hide secrets.
class RestCallHelper {
public:
    static constexpr int DEFAULT_ATTEMPTS = 3;
    static constexpr int DEFAULT_TIMEOUT = 4;
    static inline const std::string XapiVersionHeader = "X-Experience-API-Version";
    static inline const std::string XapiVersion = "1.0.3";

    using RequestCallback = std::function<void(const WebRequest&)>;
    using RequestMaker = std::function<std::unique_ptr<WebRequest>()>;
    using ImageCallback = std::function<void(std::optional<ImageData>)>;

    static void SendGetRequest(std::string getURL, RequestCallback callback, int attempts = DEFAULT_ATTEMPTS,
                               int timeout = DEFAULT_TIMEOUT);
    // JSON body; carries the xAPI version header, since statements to the record store go this way.
    static void SendPostRequest(std::string postURL, std::string postData, RequestCallback callback,
                                int attempts = DEFAULT_ATTEMPTS, int timeout = DEFAULT_TIMEOUT);
    static void SendPutRequest(std::string putURL, std::string putData, RequestCallback callback,
                               int attempts = DEFAULT_ATTEMPTS, int timeout = DEFAULT_TIMEOUT);
    static void SendWebRequest(RequestMaker requestMaker, RequestCallback callback, int attempts,
                               int timeout);
    // none when the request failed or the bytes are no picture.
    static void DownloadImageRequest(std::string getURL, ImageCallback callback,
                                     int attempts = DEFAULT_ATTEMPTS, int timeout = DEFAULT_TIMEOUT);
    static void SendPostRequestWithImage(std::string url, std::string json,
                                         std::vector<std::uint8_t> imageBytes, std::string imageName,
                                         std::string sha256, RequestCallback callback,
                                         int attempts = DEFAULT_ATTEMPTS);
    static void SendPostRequestWithAttachment(std::string url, std::string json,
                                              std::vector<std::uint8_t> attachmentBytes,
                                              std::string attachmentName, std::string fileMediaType,
                                              std::string sha256, RequestCallback callback,
                                              int attempts = DEFAULT_ATTEMPTS, int timeout = DEFAULT_TIMEOUT);
    // Adds the statement part "xapi" and the attachment part; throws ArgumentException for an attachment name
    // without "." or with characters that would break the part headers.
    static void FillMultiPartDataContent(MultipartFormData& content, const std::string& json,
                                         std::vector<std::uint8_t> attachmentBytes,
                                         const std::string& attachmentName,
                                         const std::string& attachmentMediaType, const std::string& sha256);
    static void PostMultipartData(std::string postURL, std::vector<std::uint8_t> body,
                                  std::vector<std::uint8_t> boundary, RequestCallback callback, int attempts,
                                  int timeout);

    // On a worker of the caller's choosing: blocks that thread, never the main thread.
    static std::optional<HttpResponse> SendPostRequestAsync(std::string url, std::string postData,
                                                            int attempts = DEFAULT_ATTEMPTS,
                                                            int timeout = DEFAULT_TIMEOUT);
    static std::future<std::optional<HttpResponse>> SendPostRequestAsyncTask(std::string url,
                                                                             std::string postData,
                                                                             int attempts = DEFAULT_ATTEMPTS,
                                                                             int timeout = DEFAULT_TIMEOUT);
    // Connection when no answer came, Server for a status that is no success; the cause is the
    // HttpRequestException (or the transport's failure) the log shows.
    static std::expected<HttpResponse, Error> PostRequestAsyncAttempt(const std::string& url,
                                                                      const std::string& postData,
                                                                      int timeout);
};

}  // namespace Zyvo::Portal
