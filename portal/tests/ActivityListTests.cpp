/*
 * Runs the activity helper against a reference portal and a reference statement store that the
 * fixture owns. A PIN gives a list of entries, an entry gives a full record, and a record is used
 * to send statements to the store or to start an application. The portal address comes from the
 * current device manager, so tests steer the helper by swapping that device or by injecting faults
 * into the servers. Answers come through callbacks, some at once and some while frames run, so the
 * List and Full helpers pump frames until one arrives.
 */
#include <gtest/gtest.h>

#include "PortalTestSupport.hpp"
#include "platform/android/JavaClass.hpp"
#include "portal/ActivityHelper.hpp"
#include "portal/AndroidDevice.hpp"
#include "portal/Device.hpp"
#include "portal/StandaloneDevice.hpp"
#include "portal/XapiStatementFactory.hpp"
#include "portal/XapiVocabulary.hpp"
#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/ReferencePortal.hpp"
#include "testing/backends/XapiValidator.hpp"

namespace Zyvo::Portal {
namespace {

using Platform::Android::AndroidSystem;
using Xapi::Json;
using Zyvo::Testing::Fault;
using Zyvo::Testing::ReferenceLrs;
using Zyvo::Testing::ReferencePortal;

// Being a template over the exception type, an instance such as Holds<ServerException> converts to
// a plain function pointer and fits in a table of cases.
template <class T>
bool Holds(const Error& error) {
    return error.Holds<T>();
}

class ActivityList : public Testing::PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        ::setenv("ZYVO_JWT_SECRET", "list-secret", 1);
        UseDevice(portal.RootUrl());
    }
    void TearDown() override {
        // The device manager and the environment variable belong to the process, not to the
        // fixture, so both are undone here or they would leak into the next test. With no manager
        // set, device calls go to the Android plug-in again.
        AppManagement::Device::SetDeviceManager(nullptr);
        ::unsetenv("ZYVO_JWT_SECRET");
        PortalTest::TearDown();
    }
    // Passing no root gives a device that knows no portal, which the helper reports as
    // PortalURLNotFoundException.
    void UseDevice(std::optional<std::string> root) {
        AppManagement::Device::SetDeviceManager(std::make_unique<Testing::TestDevice>(std::move(root)));
    }
    Json Activity(const std::string& id) const {
        Json statement = Testing::LaunchStatementJson(portal.ActivityIri(id), lrs.StatementsUrl());
        // Assigning the extensions replaces whatever the sample statement had there. Only a
        // planned start is given, so the parsed entry has a start date and no end date.
        statement["object"]["definition"]["extensions"] = {
            {Vocabulary::TinCanPlannedStartTime, "2024-03-05T08:00:00Z"},
            {ActivityHelper::_thumbnailUri, portal.BaseUrl() + "/files/" + id + ".png"}};
        return statement;
    }
    // The outer optional tells whether the callback has come, the inner expected holds what it
    // said. If the wait runs out, the caller gets a default error next to the failed expectation
    // instead of reading an empty optional.
    std::expected<ActivityHelper::Entries, Error> List(std::string_view pin) {
        std::optional<std::expected<ActivityHelper::Entries, Error>> result;
        ActivityHelper::RequestPinActivities(pin, [&](auto answer) { result = std::move(answer); });
        EXPECT_TRUE(RunFramesUntil([&] { return result.has_value(); }));
        return result.value_or(std::unexpected(Error()));
    }
    // Waits in the same way as List, but for the full record of one entry. The entry's login token
    // is the PIN that the request uses.
    std::expected<std::shared_ptr<FullActivityData>, Error> Full(
        std::shared_ptr<const BasicActivityData> basic) {
        std::optional<std::expected<std::shared_ptr<FullActivityData>, Error>> result;
        ActivityHelper::RequestFullActivityData(std::move(basic),
                                                [&](auto answer) { result = std::move(answer); });
        EXPECT_TRUE(RunFramesUntil([&] { return result.has_value(); }));
        return result.value_or(std::unexpected(Error()));
    }

    // Members are built before SetUp runs and destroyed after TearDown, so the servers exist
    // whenever the device points at them.
    ReferencePortal portal;
    ReferenceLrs lrs;
};

TEST_F(ActivityList, FailedRequestsMapToTheirErrorKinds) {
    portal.SetActivities("1234", Json::array());
    // An empty PIN is turned down before anything is sent, as the request count of 0 shows.
    EXPECT_TRUE(Holds<NoPinException>(List("").error()));
    EXPECT_EQ(portal.RequestCount(), 0u);

    struct Case {
        std::optional<Fault> fault;
        bool unreachable;
        bool (*cause)(const Error&);
        ErrorKind kind;
        std::size_t requests;
    };
    // The last column counts requests that reached the portal. An error status leads to three, a
    // reply that cannot be parsed ends after one, and an unreachable portal sees none. Of the
    // statuses tried, 401 means a wrong PIN, while 404 is reported as a server failure just like
    // 500.
    const Case cases[] = {
        {Fault::WithStatus(401), false, Holds<WrongPinException>, ErrorKind::Refused, 3},
        {Fault::WithStatus(500), false, Holds<ServerException>, ErrorKind::Server, 3},
        {Fault::WithStatus(404), false, Holds<ServerException>, ErrorKind::Server, 3},
        {std::nullopt, true, Holds<ConnectionException>, ErrorKind::Connection, 0},
        {Fault::Malformed(), false, Holds<ActivityParsingException>, ErrorKind::InvalidInput, 1},
    };
    for (const Case& c : cases) {
        // An injected fault stays active over repeated requests, so it must be cleared, along with
        // the request log, or it would spill into the next case and spoil its count.
        portal.ClearFaults();
        portal.ClearRequests();
        if (c.fault) portal.InjectFault(*c.fault);
        // Nothing listens on the closed port, so the connection itself fails while the address
        // keeps its usual shape.
        UseDevice(c.unreachable ? "http://127.0.0.1:" + std::to_string(Testing::ClosedPort()) + "/trekora/"
                                : portal.RootUrl());
        auto answer = List("1234");
        ASSERT_FALSE(answer);
        EXPECT_TRUE(c.cause(answer.error())) << answer.error().Message;
        EXPECT_EQ(answer.error().Kind, c.kind) << answer.error().Message;
        EXPECT_EQ(portal.RequestCount(), c.requests);
    }
    UseDevice(std::nullopt);
    EXPECT_TRUE(Holds<PortalURLNotFoundException>(List("1234").error()));
}

// A device bridge that fails is a failure of the request, reported to its callback like any other.
TEST_F(ActivityList, AFailingDeviceBridgeReachesTheCallback) {
    // Without a manager, Device falls back to the Android plug-in, and unregistering its class
    // makes that call fail. The bridge's own message must survive inside the reported error.
    AppManagement::Device::SetDeviceManager(nullptr);
    Platform::Android::JavaClass::Unregister(AppManagement::AndroidDevice::pluginName);
    auto list = List("1234");
    ASSERT_FALSE(list);
    EXPECT_TRUE(Holds<PortalURLNotFoundException>(list.error())) << list.error().Message;
    EXPECT_NE(list.error().Message.find("ClassNotFoundException"), std::string::npos);

    // Built by hand, since listing cannot supply an entry while the portal address is unknown.
    auto basic = std::make_shared<BasicActivityData>();
    basic->_ActivityURL = portal.ActivityIri("a1");
    basic->_LoginToken = "1234";
    EXPECT_EQ(Full(basic).error().Message, "Failed to launch activity.\nCould not get portal url.");
    std::optional<std::expected<std::shared_ptr<FullActivityData>, Error>> byId;
    ActivityHelper::RequestFullActivityData("a1", "device-7", [&](auto answer) { byId = std::move(answer); });
    // No frames have run since the request, so this also shows that the callback came before the
    // call returned.
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->error().Message, "Failed to launch activity.\nCould not get portal url.");
    EXPECT_EQ(portal.RequestCount(), 0u);
    EXPECT_EQ(Logged("1234"), 0u);
}

TEST_F(ActivityList, ABadEntryCostsOnlyItself) {
    Json noContext = Activity("a2");
    noContext.erase("context");
    // This consent question has no context either, yet it is kept, so it follows other rules than
    // an activity. Of its two descriptions the English one is expected as the message.
    Json consent = Json::parse(
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","actor":{"name":"Ann","mbox":"mailto:ann@example.com"},
        "verb":{"id":"http://adlnet.gov/expapi/verbs/asked"},
        "object":{"id":"https://portal.zyvo.example/consent/1","definition":{
            "description":{"en-US":"May we record this session?","nl-BE":"Mogen we opnemen?"},
            "type":"http://adlnet.gov/expapi/activities/cmi.interaction"}}})");
    Json noInstructor = Activity("a4");
    noInstructor["context"].erase("instructor");
    // Index 1 is dropped and the others keep their order, so input indexes 0, 2 and 3 become 0, 1
    // and 2 in the answer.
    portal.SetActivities("1234", Json::array({Activity("a1"), noContext, consent, noInstructor}));

    auto answer = List("1234");
    ASSERT_TRUE(answer) << answer.error().Message;
    ASSERT_EQ(answer->size(), 3u);
    // The first count matches the start of the message and shows that a single entry failed. The
    // second pins that entry to index 1, its position in the portal's answer.
    EXPECT_EQ(Console().Count(LogType::Error, "Failed to parse activities response data at index "), 1u);
    EXPECT_EQ(Console().Count(LogType::Error,
                              "Failed to parse activities response data at index 1. See exception below:"),
              1u);

    // The list mixes activities and consent questions behind a common base pointer, so the cast
    // also checks which type was made.
    auto* first = dynamic_cast<BasicActivityData*>((*answer)[0].get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->_ActivityURL, portal.ActivityIri("a1"));
    EXPECT_EQ(first->_ActorName, "Ann Example");
    EXPECT_EQ(first->_ActorIdentifier, "ann@example.com");
    EXPECT_EQ(first->_ActivityName, "Pump service");
    // The PIN is not part of the statement. The helper copies it into the entry so that the later
    // request for full data can use it.
    EXPECT_EQ(first->_LoginToken, "1234");
    EXPECT_EQ(first->_Organizer, "Bo Trainer");
    EXPECT_EQ(first->_StartDate, "2024-03-05T08:00:00Z");
    EXPECT_FALSE(first->_EndDate);
    EXPECT_EQ(first->_ThumbnailURL, portal.BaseUrl() + "/files/a1.png");
    EXPECT_EQ(first->_PlayerRoles, std::vector<std::string>{"operator"});
    EXPECT_EQ(first->_RegistrationID.ToString(), "ec531277-b57b-4c15-8d91-d292c5b2b8f7");

    auto* asked = dynamic_cast<ConsentMessageData*>((*answer)[1].get());
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Message, "May we record this session?");
    EXPECT_EQ(asked->ID.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // An activity without an instructor is still listed, with "/" in place of the organizer's
    // name.
    EXPECT_EQ(dynamic_cast<BasicActivityData*>((*answer)[2].get())->_Organizer, "/");
    // The PIN never reaches the log.
    EXPECT_EQ(Logged("1234"), 0u);
}

TEST_F(ActivityList, FullDataOfAnEntryReadsItsContextActivities) {
    Json full = Activity("a1");
    Json& other = full["context"]["contextActivities"]["other"];
    // A context activity is told apart by its type. For a media file the name becomes FileID and
    // the id becomes the download path.
    other.push_back({{"id", "https://files.zyvo.example/pump.zyvoe"},
                     {"definition", {{"name", {{"en-US", "pump.zyvoe"}}}, {"type", Vocabulary::MediaType}}}});
    // For a collaboration room the id is the relay address, and the extensions give the key,
    // player name, color and room name. The color sits one level deeper, under "value".
    other.push_back({{"id", "https://relay.zyvo.example/rooms/7"},
                     {"definition",
                      {{"type", Vocabulary::CollaborationType},
                       {"extensions",
                        {{Vocabulary::Portal("/xapi/extensions/apiKey"), "room-key"},
                         {Vocabulary::Portal("/xapi/extensions/nickName"), "ann"},
                         {Vocabulary::TinCanColor, {{"value", "#ff8800"}}},
                         {Vocabulary::Portal("/xapi/extensions/room"), "Pump room"}}}}}});
    // One activity has an unknown type and the next has no definition at all. Each logs one error,
    // hence the count of 2 below, and the rest of the record is still filled.
    other.push_back({{"id", "https://elsewhere.example/x"},
                     {"definition", {{"type", "https://elsewhere.example/type"}}}});
    other.push_back({{"id", "https://elsewhere.example/y"}});
    portal.SetActivities("1234", Json::array({Activity("a1")}));
    portal.SetFullStatement("a1", "1234", full);

    auto entries = List("1234");
    ASSERT_TRUE(entries);
    auto basic = std::dynamic_pointer_cast<BasicActivityData>(entries->at(0));
    auto record = Full(basic);
    ASSERT_TRUE(record) << record.error().Message;
    const FullActivityData& data = **record;
    EXPECT_EQ(data.PlayerLoginToken, "1234");
    EXPECT_EQ(data.ActivityID, portal.ActivityIri("a1"));
    EXPECT_EQ(data.FileID, "pump.zyvoe");
    EXPECT_EQ(data.FileDownloadPath, "https://files.zyvo.example/pump.zyvoe");
    EXPECT_EQ(data.ApplicationURL, "https://portal.zyvo.example/apps/com.zyvo.trainer");
    EXPECT_EQ(data.ApplicationName, "Trainer");
    EXPECT_EQ(data.RelayURL, "https://relay.zyvo.example/rooms/7");
    EXPECT_EQ(data.RelayAppID, "room-key");
    EXPECT_EQ(data.RelayPlayerID, "ann");
    EXPECT_EQ(data.PlayerColor, "#ff8800");
    EXPECT_EQ(data.RelayRoomName, "Pump room");
    EXPECT_EQ(data.StatementsURL, lrs.StatementsUrl());
    EXPECT_TRUE(data.SessionID);
    EXPECT_EQ(Console().Count(LogType::Error, "Unexpected context activity type in activity details xapi."),
              2u);
    // The room key was read into RelayAppID, yet it must not show up in the log, not even through
    // the errors about its neighbours.
    EXPECT_EQ(Logged("room-key"), 0u);

    // Without the store's address the whole record fails.
    full["context"]["extensions"].erase(Vocabulary::LrsUrlExtension);
    portal.SetFullStatement("a1", "1234", full);
    EXPECT_EQ(Full(basic).error().Message, "Could not parse activity statement.");
    // A wrong PIN fails the request.
    auto wrongPin = std::make_shared<BasicActivityData>(*basic);
    // Changing a copy leaves the listed entry as it was. The portal has the statement under 1234,
    // so 9999 fails at the request, before the parsing failure checked above could occur.
    wrongPin->_LoginToken = "9999";
    EXPECT_TRUE(Full(wrongPin).error().Message.starts_with("Could not get activity statement. Error:\n"));
}

TEST_F(ActivityList, ThePinGoesOnlyToThePortal) {
    auto basic = std::make_shared<BasicActivityData>();
    basic->_LoginToken = "1234";
    // The first address has the same path shape as a portal activity, so a matching path is not
    // enough. An entry whose address lies outside the portal is turned down before its PIN is
    // sent.
    for (std::string url : {"https://evil.example/trekora/api/v1/activities/a1", "http://example.com/a1",
                            "http://127.0.0.1:1/a1"}) {
        basic->_ActivityURL = url;
        auto record = Full(basic);
        ASSERT_FALSE(record);
        EXPECT_NE(record.error().Message.find("not the portal's"), std::string::npos) << url;
    }
    EXPECT_EQ(portal.RequestCount(), 0u);
    EXPECT_EQ(Logged("1234"), 0u);

    portal.SetFullStatement("a1", "1234", Activity("a1"));
    std::optional<std::expected<std::shared_ptr<FullActivityData>, Error>> byDevice;
    // This overload takes a bare activity id and a device id instead of an entry, and passes the
    // device id on as a request parameter.
    ActivityHelper::RequestFullActivityData("a1", "device-7",
                                            [&](auto answer) { byDevice = std::move(answer); });
    ASSERT_TRUE(RunFramesUntil([&] { return byDevice.has_value(); }));
    ASSERT_TRUE(*byDevice);
    EXPECT_EQ((**byDevice)->ActivityName, "Pump service");
    EXPECT_EQ(portal.Requests().back().Param("device"), "device-7");
}

TEST_F(ActivityList, LaunchedAndConsentStatementsReachTheStore) {
    // Built with a token and a session id but no lobby or device id. The statement names the
    // reference store as the place to send to.
    FullActivityData data(Testing::LaunchStatement(portal.ActivityIri("a1"), lrs.StatementsUrl()), "1234",
                          std::nullopt, "session-9", std::nullopt);
    int calls = 0;
    // What the requests said, for a wait that runs out.
    auto told = [&] {
        // gtest evaluates streamed operands only when an assertion fails, so this text is built at
        // that moment and shows the state at the time of the failure.
        std::string text = "\nstatements at the store: " + std::to_string(lrs.Statements().size()) +
                           ", callbacks: " + std::to_string(calls);
        for (LogType type : {LogType::Error, LogType::Exception, LogType::Warning}) {
            for (const std::string& line : Console().Messages(type)) text += "\n  " + line;
        }
        return text;
    };
    ActivityHelper::SendSessionLaunchedStatement(data, [&] { ++calls; });
    // The callback also comes when the wait for the store runs out, which a loaded machine can reach first.
    ASSERT_TRUE(RunFramesUntil([&] { return calls == 1 && lrs.Statements().size() == 1; })) << told();
    Json launched = lrs.Statements()[0];
    EXPECT_EQ(launched["verb"]["id"], "http://adlnet.gov/expapi/verbs/launched");
    EXPECT_EQ(launched["context"]["extensions"][XapiStatementFactory::S_SessionID_URI], "session-9");
    // The record's DeviceID is unset, so this value does not come from that field.
    EXPECT_EQ(launched["context"]["extensions"][XapiStatementFactory::S_DeviceID_URI], "device-7");

    ConsentMessageData consent;
    consent.Actor = Testing::LaunchStatement().actor;
    consent.Activity = Xapi::Activity::FromJson(Json::parse(R"({"id":"https://portal.zyvo.example/consent/1",
        "definition":{"name":{"en-US":"Recording"},"description":{"en-US":"May we?"},"type":"http://adlnet.gov/expapi/activities/cmi.interaction"}})"));
    // The consent calls take no callback, so the test waits for the second statement to arrive at
    // the store. The record is passed along with the consent.
    ActivityHelper::SendConsentMessageRejected(consent, data);
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.Statements().size() == 2; })) << told();
    Json answered = lrs.Statements()[1];
    EXPECT_EQ(answered["result"]["response"], "Reject");
    // The question above does have a description, so its absence here shows that the answer leaves
    // it out.
    EXPECT_FALSE(answered["object"]["definition"].contains("description"));
    auto problems = Zyvo::Testing::ValidateXapiStatements(lrs.Statements());
    // Calling front() on an empty list would be undefined, but it runs only when the expectation
    // fails, and then there is at least one problem.
    EXPECT_TRUE(problems.empty()) << problems.front();

    // Failures are logged, and the callback still comes once.
    lrs.InjectFault(Fault::WithStatus(500));
    ActivityHelper::SendSessionLaunchedStatement(data, [&] { ++calls; });
    ActivityHelper::SendConsentMessageAccepted(consent, data);
    // The launched call reports through its callback and the consent call only through the log, so
    // the wait needs one condition for each.
    ASSERT_TRUE(RunFramesUntil([&] {
        return calls == 2 && Logged("Failed to send the consent answer") == 1;
    })) << told();
    EXPECT_EQ(Console().Count(LogType::Exception, "Failed to send Session Launched REST Call: "), 1u);

    struct Case {
        FullActivityData record;
        const char* message;
    };
    UseDevice(portal.RootUrl());
    // The empty record lacks both statement and session and is reported for the statement, so that
    // is checked first. The second record has the statement and fails on the session.
    for (const Case& c : {Case{FullActivityData(), "No ActivityStatement found!"},
                          Case{FullActivityData(data.ActivityStatement, std::nullopt, std::nullopt,
                                                std::nullopt, std::nullopt),
                               "No SessionID found!"}}) {
        ActivityHelper::SendSessionLaunchedStatement(c.record, [&] { ++calls; });
        EXPECT_EQ(Console().Count(LogType::Exception, c.message), 1u);
    }
    // Two earlier calls plus one for each bad record. No frames ran in between, so for these
    // records the callback comes before the call returns.
    EXPECT_EQ(calls, 4);
    // Each unusable record logs this line besides its exception. The send that failed with status
    // 500 is logged differently and does not count here.
    EXPECT_EQ(Console().Count(LogType::Error, "Failed to create Launched Statement. Exception below:"), 2u);
}

TEST_F(ActivityList, LaunchTriesTheBareIdOnceWhenTheSuffixedOneFails) {
    RestartAndroid();
    FullActivityData data(Testing::LaunchStatement(), "1234", "com.zyvo.lobby", "session-1", "device-x");
    // Only the bare id is installed, so the attempt with the suffixed id fails and the second one
    // succeeds. The lobby id in the record is not the application that gets started.
    AndroidSystem::InstallPackage("com.zyvo.trainer");
    EXPECT_TRUE(ActivityHelper::LaunchActivityApplication(data));
    EXPECT_EQ(Console().Count(LogType::Log, "Attempting to launch app: com.zyvo.trainer"), 1u);
    EXPECT_EQ(Console().Count(LogType::Log, "Attempting to launch android app com.zyvo.trainer.oculus"), 1u);
    // The count goes by the start of the message, and the suffixed line begins with the same text.
    // One suffixed and one bare attempt therefore give 2.
    EXPECT_EQ(Console().Count(LogType::Log, "Attempting to launch android app com.zyvo.trainer"), 2u);
    // Two attempts leave one recorded launch, because the failed one is not recorded.
    ASSERT_EQ(AndroidSystem::Launches().size(), 1u);
    EXPECT_EQ(AndroidSystem::Launches()[0].packageId, "com.zyvo.trainer");

    // With the package gone both ids fail and the result is false. An empty record names no
    // application and also gives false instead of throwing.
    AndroidSystem::RemovePackage("com.zyvo.trainer");
    EXPECT_FALSE(ActivityHelper::LaunchActivityApplication(data));
    EXPECT_FALSE(ActivityHelper::LaunchActivityApplication(FullActivityData()));
}

}  // namespace
}  // namespace Zyvo::Portal
