/*
 * Drives the REST helpers against a reference portal and a reference record store that run inside
 * the test, with faults injected on request. A typical test starts a request, runs frames until
 * its callback has fired, and then compares the callback's data, the requests the backend recorded
 * and the log lines. The request counts and log counts together pin the retry rule: several
 * attempts, but one callback and one final log entry. Other tests cover masking of secrets in the
 * log, multipart bodies, image downloads and the posts that work without frames.
 */
#include <gtest/gtest.h>

#include "PortalTestSupport.hpp"
#include "portal/Hs256.hpp"
#include "portal/LogRedaction.hpp"
#include "portal/RestCallHelper.hpp"
#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/ReferencePortal.hpp"

namespace Zyvo::Portal {
namespace {

using Zyvo::Testing::Fault;
using Zyvo::Testing::ReferenceLrs;
using Zyvo::Testing::ReferencePortal;

// What a callback saw, copied before the request is disposed.
struct Finished {
    // Counted rather than flagged, so that a second callback for the same request shows up.
    int calls = 0;
    WebRequestOutcome outcome = WebRequestOutcome::InProgress;
    long code = 0;
    std::string text;
    std::string error;
    // The lambda holds a pointer to this object, which must therefore stay alive and in place
    // until the request has ended.
    RestCallHelper::RequestCallback Callback() {
        return [this](const WebRequest& request) {
            ++calls;
            outcome = request.Outcome();
            code = request.ResponseCode();
            text = request.Text();
            error = request.Error();
        };
    }
};

// A single statement object; tests that post a list wrap it in brackets themselves.
constexpr const char* kStatement =
    R"({"actor":{"mbox":"mailto:ann@example.com"},"verb":{"id":"http://adlnet.gov/expapi/verbs/initialized"},)"
    R"("object":{"id":"https://portal.example/api/v1/activities/42"}})";

class RestCalls : public Testing::PortalTest {
protected:
    bool Run(const std::function<bool()>& condition) { return RunFramesUntil(condition); }
    // One such line is logged per attempt, so the count shows the retries even when no backend was
    // reached.
    std::size_t AttemptLines() const { return Console().Count(LogType::Log, "webrequest attempt"); }

    // The backends are members, so they are created for each test and outlive TearDown, which
    // destroys the engine that talks to them.
    ReferencePortal portal;
    ReferenceLrs lrs;
};

TEST_F(RestCalls, AttemptsBelowOneMakeOneAttempt) {
    struct Case {
        int attempts;
        std::size_t expected;
    };
    // Zero and negative counts are raised to one; 3 shows that larger values are taken as given.
    for (Case c : {Case{0, 1}, Case{-2, 1}, Case{1, 1}, Case{3, 3}}) {
        portal.ClearRequests();
        portal.ClearFaults();
        Console().Clear();
        // Without a count the fault applies to all requests, so the retries fail as well.
        portal.InjectFault(Fault::WithStatus(500));
        Finished finished;
        RestCallHelper::SendGetRequest(portal.ApiBase(2) + "activities?pin=1234", finished.Callback(),
                                       c.attempts, 4);
        ASSERT_TRUE(Run([&] { return finished.calls > 0; }));
        EXPECT_EQ(portal.RequestCount(), c.expected) << c.attempts;
        EXPECT_EQ(finished.calls, 1);
        EXPECT_EQ(finished.outcome, WebRequestOutcome::ProtocolError);
        EXPECT_EQ(finished.code, 500);
        // The failure is logged once, after the last attempt, not once per attempt.
        EXPECT_EQ(Console().Count(LogType::Exception, "ProtocolError in GET request to"), 1u);
    }
}

TEST_F(RestCalls, SuccessInTheSecondAttemptCallsBackOnceWithoutError) {
    portal.SetActivities("1234", ReferencePortal::Json::array());
    // The second argument limits the fault to one request, so the retry gets the real answer.
    portal.InjectFault(Fault::WithStatus(503, 1));
    Finished finished;
    RestCallHelper::SendGetRequest(portal.ApiBase(2) + "activities?pin=1234", finished.Callback());
    ASSERT_TRUE(Run([&] { return finished.calls > 0; }));
    // Extra frames give a mistaken second callback the chance to arrive before the count is
    // checked.
    for (int i = 0; i < 3; ++i) Frames(1);
    EXPECT_EQ(finished.calls, 1);
    EXPECT_EQ(finished.outcome, WebRequestOutcome::Success);
    EXPECT_EQ(finished.text, "[]");
    EXPECT_EQ(AttemptLines(), 2u);
    // The failed first attempt leaves no exception in the log, since the request as a whole
    // succeeded.
    EXPECT_EQ(Console().Count(LogType::Exception), 0u);
    EXPECT_EQ(Console().Count(LogType::Log, "GET request to "), 1u);
}

TEST_F(RestCalls, ThreeTimeOutsGiveOneLoggedError) {
    // The answer is held back longer than the timeout passed below, so all three attempts run out
    // of time.
    portal.InjectFault(Fault::Delayed(std::chrono::milliseconds(2500)));
    Finished finished;
    RestCallHelper::SendGetRequest(portal.ApiBase(2) + "activities?pin=1234", finished.Callback(), 3, 1);
    ASSERT_TRUE(Run([&] { return finished.calls > 0; }));
    EXPECT_EQ(finished.calls, 1);
    EXPECT_EQ(finished.outcome, WebRequestOutcome::ConnectionError);
    EXPECT_EQ(AttemptLines(), 3u);
    // Three attempts, yet one exception of any kind: the count without a fragment would catch
    // extra ones.
    EXPECT_EQ(Console().Count(LogType::Exception), 1u);
    EXPECT_EQ(Console().Count(LogType::Exception, "ConnectionError in GET request to"), 1u);
}

TEST_F(RestCalls, WrongPinEndsAsProtocolError401AfterThreeAttempts) {
    // Makes 1234 the known PIN, so that 9999 is answered with 401.
    portal.SetActivities("1234", ReferencePortal::Json::array());
    Finished finished;
    // Relies on the default number of attempts, which is three; a 401 is retried like other
    // failures.
    RestCallHelper::SendGetRequest(portal.ApiBase(2) + "activities?pin=9999", finished.Callback());
    ASSERT_TRUE(Run([&] { return finished.calls > 0; }));
    EXPECT_EQ(finished.outcome, WebRequestOutcome::ProtocolError);
    EXPECT_EQ(finished.code, 401);
    EXPECT_EQ(finished.error, "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(portal.RequestCount("/trekora/api/v2/activities"), 3u);
    // The PIN is never logged in clear.
    EXPECT_FALSE(Logged("9999"));
    // Shows that the address was logged with its value masked, not that the log merely lacks the
    // address.
    EXPECT_TRUE(Logged("activities?pin=***"));
}

// A proxy that answers with a redirect has delivered nothing; the request is not followed elsewhere.
TEST_F(RestCalls, OnlyA2xxAnswerSucceeds) {
    for (int status : {301, 302, 303, 307, 308}) {
        lrs.ClearFaults();
        lrs.ClearRequests();
        portal.ClearRequests();
        // The redirect points at the other backend, so a client that followed it would be noticed
        // by the portal's request count.
        lrs.InjectFault(Fault::Redirected(status, portal.BaseUrl() + "/trekora/api/v1/statements"));
        Finished finished;
        RestCallHelper::SendPostRequest(lrs.StatementsUrl(), std::string("[") + kStatement + "]",
                                        finished.Callback(), 1);
        ASSERT_TRUE(Run([&] { return finished.calls > 0; })) << status;
        EXPECT_EQ(finished.outcome, WebRequestOutcome::ProtocolError) << status;
        // The caller gets the redirect's own status, not that of its target.
        EXPECT_EQ(finished.code, status);
        EXPECT_EQ(portal.RequestCount(), 0u);
        EXPECT_TRUE(lrs.Statements().empty());
    }
    // The console is not cleared in the loop, so this looks at all five failures and finds the one
    // for 302.
    EXPECT_EQ(Console().Count(LogType::Exception, "HTTP/1.1 302 Found"), 1u);
}

TEST_F(RestCalls, TransportFaultsAreConnectionErrors) {
    struct Case {
        std::string url;
        std::optional<Fault> fault;
        WebRequestOutcome outcome;
    };
    // The outcome judges the transfer, not the content: a malformed answer still counts as
    // Success, and reading it is left to the caller. A file address is not fetched at all and ends
    // as a connection error.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(Testing::ClosedPort()) + "/x", std::nullopt,
         WebRequestOutcome::ConnectionError},
        {portal.ApiBase(2) + "activities?pin=1", Fault::ClosedConnection(),
         WebRequestOutcome::ConnectionError},
        {portal.ApiBase(2) + "activities?pin=1", Fault::Malformed(), WebRequestOutcome::Success},
        {"file:///etc/passwd", std::nullopt, WebRequestOutcome::ConnectionError},
    };
    for (const Case& c : cases) {
        // An earlier case's fault would otherwise still be in force for the next address.
        portal.ClearFaults();
        if (c.fault) portal.InjectFault(*c.fault);
        Finished finished;
        RestCallHelper::SendGetRequest(c.url, finished.Callback(), 1, 4);
        ASSERT_TRUE(Run([&] { return finished.calls > 0; })) << c.url;
        EXPECT_EQ(finished.outcome, c.outcome) << c.url << ": " << finished.error;
    }
}

TEST_F(RestCalls, NullCallbackStillSendsAndLogs) {
    RestCallHelper::SendPostRequest(lrs.StatementsUrl(), std::string("[") + kStatement + "]", nullptr);
    // With no callback to wait for, the final log line is the sign that the request has ended.
    ASSERT_TRUE(Run([&] { return Logged("POST request to ") > 0; }));
    EXPECT_EQ(AttemptLines(), 1u);
    EXPECT_EQ(Console().Count(LogType::Log, "POST request to "), 1u);
}

TEST_F(RestCalls, PostAndPutCarryTheirBodiesAndHeaders) {
    Finished post;
    RestCallHelper::SendPostRequest(lrs.StatementsUrl(), std::string("[") + kStatement + "]",
                                    post.Callback());
    ASSERT_TRUE(Run([&] { return post.calls > 0; }));
    EXPECT_EQ(post.outcome, WebRequestOutcome::Success);
    // Asserted because the next line takes the first element.
    ASSERT_EQ(lrs.Requests().size(), 1u);
    auto request = lrs.Requests()[0];
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Accept"), "*/*");
    EXPECT_EQ(request.Header("X-Experience-API-Version"), "1.0.3");
    // The store keeps the statements from the posted list one by one, so index 0 is the object and
    // not the list.
    EXPECT_EQ(lrs.Statements().at(0)["verb"]["id"], "http://adlnet.gov/expapi/verbs/initialized");
    // The body is logged with the learner's address masked.
    EXPECT_TRUE(Logged(
        R"(POST Data: [{"actor":{"mbox":"***"},"verb":{"id":"http://adlnet.gov/expapi/verbs/initialized"})"))
        << LogText();
    EXPECT_FALSE(Logged("ann@example.com"));

    Finished put;
    std::string url = portal.ApiBase(1) + "activities/a1/session/s1";
    RestCallHelper::SendPutRequest(url, R"({"state":"run"})", put.Callback());
    ASSERT_TRUE(Run([&] { return put.calls > 0; }));
    EXPECT_EQ(put.outcome, WebRequestOutcome::ProtocolError);  // the portal offers no PUT
    auto sent = portal.Requests();
    // The backend did not record the refused request, so the body is checked through the log
    // instead.
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Logged(R"(PUT Data :{"state":"run"})"));
}

TEST_F(RestCalls, SecretsNeverReachTheLog) {
    portal.SetLaunchParameters("a1", "s1", {{"rtc.entitlementKey", "ENTITLEMENT"}, {"rtc.callID", "call-7"}});
    Finished finished;
    RestCallHelper::SendGetRequest(portal.ApiBase(1) + "activities/a1/session/s1", finished.Callback());
    ASSERT_TRUE(Run([&] { return finished.calls > 0; }));
    // Masking touches the log alone: the caller still receives the key it asked for.
    EXPECT_NE(finished.text.find("ENTITLEMENT"), std::string::npos);
    EXPECT_FALSE(Logged("ENTITLEMENT"));
    // Values whose names are not secret stay readable in the log.
    EXPECT_TRUE(Logged("call-7"));

    // A token no port number, time or identifier in the log can spell by chance.
    RestCallHelper::SendPostRequest(lrs.StatementsUrl(),
                                    R"({"PlayerLoginToken":"TOKEN-OF-ANN","apiKey":"K"})", nullptr, 1);
    // Waits for the failure line, which comes at the end, so that the body has been logged by the
    // time it is searched.
    ASSERT_TRUE(Run([&] { return Logged("in POST request to ") > 0; }));
    EXPECT_FALSE(Logged("TOKEN-OF-ANN")) << LogText();
}

TEST(LogRedactionRules, MasksSecretParametersWhereverAnAddressCarriesThem) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Names are compared without regard to case and after undoing percent escapes and plus signs,
    // so %70in and +pin+ both count as pin, but they are printed as written. The whole name must
    // match: pinned is kept. A semicolon separates parameters like an ampersand does, also inside
    // the path, and the fragment and the password before the host are covered too. A pin without a
    // value has nothing to mask.
    for (Case c :
         {Case{"https://p/x/activities?pin=1234", "https://p/x/activities?pin=***"},
          Case{"https://p/x?device=d&PIN=1&token=abc#f", "https://p/x?device=d&PIN=***&token=***#f"},
          Case{"https://p/x?pinned=1&pin", "https://p/x?pinned=1&pin"},
          Case{"https://p/x?a=1;pin=2", "https://p/x?a=1;pin=***"},
          Case{"https://p/x?%70in=1234&p%49N=5", "https://p/x?%70in=***&p%49N=***"},
          Case{"https://p/x?+pin+=1", "https://p/x?+pin+=***"},
          Case{"https://p/a;pin=1234/b;v=2?x=1", "https://p/a;pin=***/b;v=2?x=1"},
          Case{"https://ann:secret@p/x", "https://ann:***@p/x"},
          Case{"https://p/x#token=abc&view=2", "https://p/x#token=***&view=2"},
          Case{"https://p/x?apiKey=K&PlayerLoginToken=T", "https://p/x?apiKey=***&PlayerLoginToken=***"}}) {
        EXPECT_EQ(MaskUrl(c.in), c.out);
    }
}

TEST(LogRedactionRules, MasksSecretMembersAtAnyDepthWithTheirEscapesRead) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A hundred nested arrays, valid JSON of 200 bytes, to exceed the depth that is accepted for
    // logging.
    std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const Case& c : {Case{R"({"launchParameters":{"rtc.entitlementKey":"E","rtc.provider":"p"}})",
                               R"({"launchParameters":{"rtc.entitlementKey":"***","rtc.provider":"p"}})"},
                          Case{R"({"https://v/xapi/extensions/apiKey" : "K", "n": 1})",
                               R"({"https://v/xapi/extensions/apiKey":"***","n":1})"},
                          Case{R"({"api\u004bey":"K","p\u0069n":"1234"})", R"({"apiKey":"***","pin":"***"})"},
                          Case{R"({"PlayerToken":"a\"b","PlayerLoginToken":1234,"pin":["1234",{"x":1}]})",
                               R"({"PlayerToken":"***","PlayerLoginToken":"***","pin":"***"})"},
                          Case{R"([{"actor":{"name":"Ann","mbox":"mailto:ann@example.com"}},{"PIN":"9"}])",
                               R"([{"actor":{"name":"Ann","mbox":"***"}},{"PIN":"***"}])"},
                          Case{R"(["apiKey", "x"])", R"(["apiKey","x"])"},
                          Case{"plain text", "<10 bytes that are no JSON text>"},
                          Case{R"({"pin":"1234")", "<13 bytes that are no JSON text>"},
                          Case{deep, "<200 bytes nested too deeply to log>"},
                          Case{std::string(MaxLoggedBodyBytes + 1, ' '),
                               "<" + std::to_string(MaxLoggedBodyBytes + 1) + " bytes not logged>"}}) {
        // The failure message is cut to 80 characters, because the longest input exceeds the
        // logging limit.
        EXPECT_EQ(RedactBody(c.in), c.out) << c.in.substr(0, 80);
    }
}

TEST_F(RestCalls, MultipartStatementWithAttachmentReachesTheRecordStore) {
    // The data holds a zero byte, which would cut the content short if a step treated it as a C
    // string.
    std::vector<std::uint8_t> photo{0xFF, 0xD8, 0xFF, 0x00, 0x0D, 0x0A, 0x2D, 0x2D};
    std::string sha = Sha256Hex(photo);
    Finished finished;
    RestCallHelper::SendPostRequestWithImage(lrs.StatementsUrl(), kStatement, photo, "photo.final.jpg", sha,
                                             finished.Callback());
    ASSERT_TRUE(Run([&] { return finished.calls > 0; }));
    ASSERT_EQ(finished.outcome, WebRequestOutcome::Success) << finished.text;
    auto request = lrs.Requests().at(0);
    EXPECT_TRUE(request.Header("Content-Type").starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(request.Header("X-Experience-API-Version"), "1.0.3");
    // The JSON posts send an Accept header; the multipart post does not.
    EXPECT_FALSE(request.HasHeader("Accept"));
    ASSERT_EQ(lrs.MultipartBodies().size(), 1u);
    auto parts = lrs.MultipartBodies()[0];
    ASSERT_EQ(parts.size(), 2u);
    // Sorted by descending name, which puts xapi before photo.final, so the checks below do not
    // depend on the order in which the backend lists the parts.
    std::sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.name > b.name; });
    EXPECT_EQ(parts[0].name, "xapi");
    EXPECT_EQ(parts[0].fileName, "xapi.json");
    EXPECT_EQ(parts[0].contentType, "application/json");
    EXPECT_EQ(parts[0].content, kStatement);
    // The part name is the file name without its last extension, so the inner dot of
    // photo.final.jpg is kept.
    EXPECT_EQ(parts[1].name, "photo.final");
    EXPECT_EQ(parts[1].fileName, "photo.final.jpg");
    EXPECT_EQ(parts[1].contentType, "image/jpeg");
    // Built from the iterators to compare the full length, zero byte included.
    EXPECT_EQ(parts[1].content, std::string(photo.begin(), photo.end()));
    EXPECT_EQ(lrs.Statements().size(), 1u);
}

TEST(MultipartBody, PartsCarryTheirHeadersInOrder) {
    // A fixed boundary makes the serialized body predictable, so it can be compared as a whole.
    MultipartFormData content("BOUNDARY");
    RestCallHelper::FillMultiPartDataContent(content, "{}", {'x'}, "clip.mp4", "video/mp4", "abc123");
    std::vector<std::uint8_t> bytes = content.Serialize();
    // The hash header belongs to the attachment part and not to the statement part. Lines end in
    // CR LF, an empty line separates headers from content, and the closing boundary has two more
    // dashes.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "--BOUNDARY\r\nContent-Disposition: form-data; name=\"xapi\"; filename=\"xapi.json\"\r\n"
              "Content-Type: application/json\r\n\r\n{}\r\n"
              "--BOUNDARY\r\nContent-Disposition: form-data; name=\"clip\"; filename=\"clip.mp4\"\r\n"
              "Content-Type: video/mp4\r\nContent-Transfer-Encoding: binary\r\nX-Experience-API-Hash: "
              "abc123\r\n\r\n"
              "x\r\n--BOUNDARY--\r\n");
    MultipartFormData other("B");
    // Without a dot there is no extension to split off, so no part name can be derived.
    EXPECT_THROW(RestCallHelper::FillMultiPartDataContent(other, "{}", {}, "noextension", "image/jpeg", "h"),
                 ArgumentException);
    // A quotation mark would end the quoted file name in the Content-Disposition header early.
    EXPECT_THROW(RestCallHelper::FillMultiPartDataContent(other, "{}", {}, "a\"b.jpg", "image/jpeg", "h"),
                 ArgumentException);
    EXPECT_EQ(MultipartFormData::GenerateBoundary().size(), 40u);
    EXPECT_NE(MultipartFormData::GenerateBoundary(), MultipartFormData::GenerateBoundary());
}

TEST_F(RestCalls, RequestsThatCannotBeBuiltStillCallBackOnce) {
    Finished noDot;
    // The name photo has no dot, so building the multipart body fails before anything is sent.
    RestCallHelper::SendPostRequestWithAttachment(lrs.StatementsUrl(), kStatement, {1, 2}, "photo",
                                                  "image/jpeg", "h", noDot.Callback());
    Finished throwing;
    // The factory that creates the request throws; three attempts are allowed, yet the caller
    // hears of it once.
    RestCallHelper::SendWebRequest(
        []() -> std::unique_ptr<WebRequest> { throw InvalidOperationException("boom"); }, throwing.Callback(),
        3, 4);
    // No network is involved, so a fixed number of frames is enough and also leaves room for an
    // unwanted second callback.
    for (int i = 0; i < 3; ++i) Frames(1);
    EXPECT_EQ(noDot.calls, 1);
    EXPECT_EQ(noDot.outcome, WebRequestOutcome::DataProcessingError);
    EXPECT_EQ(throwing.calls, 1);
    EXPECT_EQ(throwing.outcome, WebRequestOutcome::DataProcessingError);
    EXPECT_NE(throwing.error.find("boom"), std::string::npos);
    // Nothing reached the store, so the failure happened while building and not while sending.
    EXPECT_EQ(lrs.RequestCount(), 0u);
    // One exception for each of the two requests, although the second had three attempts to spend.
    EXPECT_EQ(Console().Count(LogType::Exception), 2u);
}

TEST_F(RestCalls, ImageDownloadGivesAPictureOnlyWhenTheBytesDecode) {
    // A 1 x 1 red PNG.
    const unsigned char png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                                 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
                                 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00,
                                 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00,
                                 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    std::string good =
        portal.SetFile("tile.png", std::string(reinterpret_cast<const char*>(png), sizeof png), "image/png");
    // Served with the type image/png on purpose: the bytes decide whether there is a picture, not
    // the header.
    std::string bad = portal.SetFile("tile.txt", "not a picture", "image/png");
    struct Case {
        std::string url;
        bool picture;
    };
    // The third address does not exist on the portal; a failed download calls back with no
    // picture, just like one that does not decode.
    for (const Case& c :
         {Case{good, true}, Case{bad, false}, Case{portal.BaseUrl() + "/files/missing.png", false}}) {
        int calls = 0;
        std::optional<ImageData> image;
        RestCallHelper::DownloadImageRequest(c.url, [&](std::optional<ImageData> result) {
            ++calls;
            image = std::move(result);
        });
        // calls is tested rather than image, since an empty image is a valid result.
        ASSERT_TRUE(Run([&] { return calls > 0; })) << c.url;
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(image.has_value(), c.picture) << c.url;
        if (image) {
            EXPECT_EQ(image->Width, 1);
            // One pixel gives four bytes in the order red, green, blue, alpha; the opaque alpha is
            // added, as the picture is plain red.
            EXPECT_EQ(image->Pixels, (std::vector<std::uint8_t>{0xFF, 0x00, 0x00, 0xFF}));
        }
    }
}

TEST_F(RestCalls, AsynchronousPostAnswersOnAWorker) {
    auto accepted =
        RestCallHelper::SendPostRequestAsyncTask(lrs.StatementsUrl(), std::string("[") + kStatement + "]");
    // Blocks this thread without running frames, so the post has to finish on its own.
    auto response = accepted.get();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->StatusCode, 200);
    EXPECT_EQ(lrs.Requests().at(0).Header("X-Experience-API-Version"), "1.0.3");

    lrs.InjectFault(Fault::WithStatus(404));
    // Zero attempts are raised to one here too, and a status of 404 gives an empty result.
    EXPECT_FALSE(RestCallHelper::SendPostRequestAsync(lrs.StatementsUrl(), "[]", 0));
    // One attempt from the successful post and one from this call; the console is not cleared in
    // between.
    EXPECT_EQ(Console().Count(LogType::Log, "Http request attempt"), 2u);
    EXPECT_EQ(Console().Count(LogType::Exception, "failed.\n Error NotFound"), 1u);

    std::string closed = "http://127.0.0.1:" + std::to_string(Testing::ClosedPort()) + "/statements";
    // The default of three attempts is used and all are refused, which takes the count from 2 to
    // 5.
    EXPECT_FALSE(RestCallHelper::SendPostRequestAsync(closed, "[]"));
    EXPECT_EQ(Console().Count(LogType::Log, "Http request attempt"), 5u);
}

}  // namespace
}  // namespace Zyvo::Portal
