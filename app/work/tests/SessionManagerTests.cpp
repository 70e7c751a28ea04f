/*
 * Runs TrekorerSessionManager from its creation, through InitializeCurrentSession, to the
 * statements it sends to a reference record store. Launch data is held statically by
 * Portal::SessionManager and has to be set before initialisation; without it the test session
 * runs. Initialisation makes the session folder with its subfolders and fills the session record,
 * or returns an error. Annotations go out only after the session is marked as playing via the
 * portal, and arrive over later frames, so those tests run frames until the store has them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/work/TrekorerSessionManager.hpp"
#include "app/work/tests/WorkTestSupport.hpp"
#include "engine/Application.hpp"
#include "portal/Hs256.hpp"
#include "portal/SessionManager.hpp"
#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/XapiValidator.hpp"

using namespace Zyvo;
using namespace Zyvo::Work;
using Portal::Xapi::Json;
using Portal::Xapi::Statement;
namespace fs = std::filesystem;

namespace {

// Has to equal the registration in the support's launch statement, in lower case, because it is
// compared with the name of the session folder.
const char* const Registration = "ec531277-b57b-4c15-8d91-d292c5b2b8f7";
const char* const SubFolders[] = {"Screenshots", "Videoshots", "Recordings", "Views", "Downloads", "Temp"};

class SessionManagerTest : public TestSupport::WorkTest {
protected:
    // Adds the component inside Build and hands it out through the captured pointer. The world
    // owns it, so the reference is good only until its scene object is destroyed. The session is
    // not initialised yet; each test does that itself.
    TrekorerSessionManager& CreateManager() {
        TrekorerSessionManager* manager = nullptr;
        world->Build([&] { manager = &world->Create("Session").AddComponent<TrekorerSessionManager>(); });
        return *manager;
    }

    // Replaces the static activity data, so it must come before InitializeCurrentSession and also
    // serves managers created later in the same test. Pass std::nullopt to launch without a
    // session id.
    void Launch(const Json& statement, std::optional<std::string> sessionId = "session-1") {
        Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>(
            Statement::FromJson(statement), std::nullopt, std::nullopt, std::move(sessionId), std::nullopt));
    }

    // Gives an empty text for a success, so it can be called without first checking the result.
    static std::string ErrorText(const std::expected<void, Error>& result) {
        return result ? std::string() : result.error().Message;
    }

    fs::path Persistent() const { return Engine::Application::PersistentDataPath(); }
};

}  // namespace

TEST_F(SessionManagerTest, WithoutALaunchStatementTheTestSessionRuns) {
    TrekorerSessionManager& manager = CreateManager();
    // The instance and the environments folder exist as soon as the component is created, before
    // any session is initialised.
    EXPECT_EQ(TrekorerSessionManager::Instance(), &manager);
    EXPECT_EQ(manager.EnvironmentsPath, (Persistent() / "Environments").string());
    EXPECT_TRUE(fs::is_directory(manager.EnvironmentsPath));

    EXPECT_TRUE(manager.InitializeCurrentSession());
    EXPECT_EQ(manager.SessionDataPath, (Persistent() / "TestSession").string());
    for (const char* sub : SubFolders)
        EXPECT_TRUE(fs::is_directory(Persistent() / "TestSession" / sub)) << sub;
    EXPECT_EQ(manager.DownloadsPath, (Persistent() / "TestSession" / "Downloads").string());
    EXPECT_EQ(manager.CurrentSessionInfo()->RelayRoomName, "Default Room");
    EXPECT_FALSE(manager.StatementFactory());

    // The senders do nothing while no portal session is live.
    Zyvo::Testing::ReferenceLrs lrs;
    TrekorerSessionManager::SendAnnotationStatement("Part", "Note");
    // Lets the world run a few steps before the count is read, as sending is not finished within
    // the call.
    world->Step(5);
    EXPECT_EQ(lrs.RequestCount(), 0u);
}

TEST_F(SessionManagerTest, TheSessionFolderIsTheRegistrationAndIsFoundAgainOnTheNextStart) {
    Launch(TestSupport::LaunchStatementJson());
    {
        TrekorerSessionManager& manager = CreateManager();
        ASSERT_TRUE(manager.InitializeCurrentSession());
        // The registration in its lower-case form, whatever case the statement wrote.
        EXPECT_EQ(manager.SessionDataPath, (Persistent() / Registration).string());
        for (const char* sub : SubFolders)
            EXPECT_TRUE(fs::is_directory(Persistent() / Registration / sub)) << sub;
        EXPECT_EQ(manager.CurrentSessionInfo()->RelayRoomName, "Pump room");
        ASSERT_TRUE(manager.StatementFactory());
        EXPECT_EQ(manager.StatementFactory()->DefaultContextExtensions.at(
                      Portal::XapiStatementFactory::S_DeviceID_URI),
                  "device-7");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the manager is destroyed.
        std::ofstream(fs::path(manager.ViewsPath) / "view1.json") << "{}";
        // Ends the life of manager, which is why it is confined to this block. Destroying it also
        // clears the static instance, so the next manager can take its place.
        world->Build([&] { Engine::Object::DestroyImmediate(&manager.GetSceneObject()); });
    }
    EXPECT_EQ(TrekorerSessionManager::Instance(), nullptr);
    // The launch data is still set, so the second manager arrives at the same folder. Initialising
    // it must keep what is already there, which the view file proves.
    TrekorerSessionManager& again = CreateManager();
    ASSERT_TRUE(again.InitializeCurrentSession());
    EXPECT_TRUE(fs::exists(fs::path(again.ViewsPath) / "view1.json"));
}

TEST_F(SessionManagerTest, FailuresLeaveTheEmptyRecord) {
    struct Case {
        const char* what;
        Json statement;
        std::optional<std::string> sessionId;
        const char* message;
    };
    Json noRegistration = TestSupport::LaunchStatementJson();
    noRegistration["context"].erase("registration");
    Json noRoom = TestSupport::LaunchStatementJson();
    noRoom["context"]["contextActivities"]["other"][2]["definition"]["extensions"].erase(
        "https://vocab.zyvo.example/xapi/extensions/room");
    // The message column is a fragment that tells the failures apart, as all three have the same
    // error kind. Session id "s" merely has to be present.
    const Case cases[] = {
        {"no registration", noRegistration, "s", "registration"},
        {"no session id", TestSupport::LaunchStatementJson(), std::nullopt, "session ID"},
        {"no room", noRoom, "s", "/xapi/extensions/room"},
    };
    for (const Case& c : cases) {
        Launch(c.statement, c.sessionId);
        TrekorerSessionManager& manager = CreateManager();
        auto error = manager.InitializeCurrentSession();
        // Despite its name, error holds the whole result, which is false when initialisation
        // failed.
        ASSERT_FALSE(error) << c.what;
        EXPECT_EQ(error.error().Kind, ErrorKind::InvalidInput) << c.what;
        EXPECT_NE(ErrorText(error).find(c.message), std::string::npos) << c.what << ": " << ErrorText(error);
        ASSERT_TRUE(manager.CurrentSessionInfo()) << c.what;
        // The first two statements do contain a room name, yet it is unset here: after a failure
        // nothing from the statement shows in the record. The record itself is never null in these
        // cases, so its fields can still be read.
        EXPECT_FALSE(manager.CurrentSessionInfo()->RelayRoomName) << c.what;
    }

    // A session folder that cannot be made stops with the error.
    Launch(TestSupport::LaunchStatementJson());
    // Clears whatever stands at this path, so that a plain file can take the folder's name. A
    // directory cannot be created over it, which gives an IO error instead of the InvalidInput of
    // the cases above.
    fs::remove_all(Persistent() / Registration);
    std::ofstream(Persistent() / Registration) << "a file in the way";
    TrekorerSessionManager& manager = CreateManager();
    auto error = manager.InitializeCurrentSession();
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error().Kind, ErrorKind::IO);
    EXPECT_NE(ErrorText(error).find("Cannot create the folder"), std::string::npos) << ErrorText(error);
}

TEST_F(SessionManagerTest, AnnotationsReachTheRecordStore) {
    Zyvo::Testing::ReferenceLrs lrs;
    // The store's own address goes into the launch statement, and that is how the senders come to
    // post there.
    Launch(TestSupport::LaunchStatementJson(lrs.StatementsUrl()));
    TrekorerSessionManager& manager = CreateManager();
    ASSERT_TRUE(manager.InitializeCurrentSession());
    // Opens the way for the senders, which do nothing while no portal session is live, so it has
    // to precede them.
    Portal::SessionManager::SetIsPlayingViaPortal(true);

    TrekorerSessionManager::SendAnnotationStatement("Pump Housing", "Loose bolt");
    std::vector<std::uint8_t> photo = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0xFF, 0xD9};
    TrekorerSessionManager::SendAnnotationWithAttachmentStatement("Valve", "See photo", photo, "note.jpg");
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.Statements().size() == 2; }));

    std::vector<Json> statements = lrs.Statements();
    EXPECT_EQ(Zyvo::Testing::ValidateXapiStatements(statements), std::vector<std::string>{});
    const Json* text = nullptr;
    const Json* withPhoto = nullptr;
    // The statements are told apart by their attachments, so the order of arrival does not matter.
    // Both pointers lead into the local vector, which must stay unchanged while they are used. Two
    // statements of the same kind would leave one pointer null and stop at the next line.
    for (const Json& s : statements) (s.contains("attachments") ? withPhoto : text) = &s;
    ASSERT_TRUE(text && withPhoto);

    const Json& note = *text;
    EXPECT_EQ(note["actor"]["mbox"], "mailto:ann@example.com");
    EXPECT_EQ(note["verb"]["id"], "http://adlnet.gov/expapi/verbs/commented");
    EXPECT_EQ(note["verb"]["display"]["en-US"], "commented");
    // The full materials address inside the portal's activity path, the part name escaped at its end.
    EXPECT_EQ(
        note["object"]["id"],
        "https://vocab.zyvo.example/api/v1/https://trekora.zyvo.example/api/v1/materials/Pump%20Housing");
    EXPECT_EQ(note["object"]["definition"]["type"], "https://vocab.zyvo.example/isa95/material");
    // The name keeps its plain space; only the address has it escaped as %20.
    EXPECT_EQ(note["object"]["definition"]["name"]["nl-BE"], "Pump Housing");
    const Json& context = note["context"];
    EXPECT_EQ(context["contextActivities"]["category"][0]["id"],
              "https://vocab.zyvo.example/xapi/categories/trekora");
    EXPECT_EQ(context["contextActivities"]["parent"][0]["id"],
              "https://vocab.zyvo.example/api/v1/https://trekora.zyvo.example/api/v1/productdesigns/568");
    EXPECT_EQ(context["contextActivities"]["parent"][0]["definition"]["type"],
              "http://activitystrea.ms/schema/1.0/product");
    EXPECT_EQ(context["contextActivities"]["parent"][0]["definition"]["name"]["nl-BE"], "mock name");
    EXPECT_EQ(context["contextActivities"]["grouping"][0]["id"],
              "https://portal.zyvo.example/trekora/api/v1/activities/a1");
    // Comes from the default argument of Launch, while the device id below is one of the factory's
    // default context extensions.
    EXPECT_EQ(context["extensions"]["https://w3id.org/xapi/cmi5/context/extensions/sessionid"], "session-1");
    EXPECT_EQ(context["extensions"]["https://device.zyvo.example/context/extensions/device-id"], "device-7");
    EXPECT_EQ(note["result"]["extensions"]["https://w3id.org/xapi/openlearning/extensions/comment"],
              "Loose bolt");
    EXPECT_TRUE(note.contains("timestamp"));

    const Json& attachment = (*withPhoto)["attachments"][0];
    EXPECT_EQ(attachment["usageType"], "http://id.tincanapi.com/attachment/supporting_media");
    EXPECT_EQ(attachment["display"]["en-US"], "Test Note");
    EXPECT_EQ(attachment["contentType"], "image/jpeg");
    EXPECT_EQ(attachment["length"], photo.size());
    // Length and hash are taken over the raw photo bytes, the same bytes that travel in the
    // multipart body checked below.
    EXPECT_EQ(attachment["sha2"], Portal::Sha256Hex(photo));
    auto bodies = lrs.MultipartBodies();
    // Only the statement with the photo is sent as multipart, so two statements give one such
    // body.
    ASSERT_EQ(bodies.size(), 1u);
    bool found = false;
    for (const auto& part : bodies[0]) {
        if (part.fileName != "note.jpg") continue;
        // Without this flag the loop would pass unnoticed if no part bore the file name, since the
        // other parts are skipped.
        found = true;
        EXPECT_EQ(part.name, "note");
        EXPECT_EQ(part.contentType, "image/jpeg");
        // Built from iterators because the photo contains a zero byte, at which a C string would
        // end.
        EXPECT_EQ(part.content, std::string(photo.begin(), photo.end()));
    }
    EXPECT_TRUE(found);
}

TEST_F(SessionManagerTest, ANoteWaitsInTheSessionOutboxWhileTheStoreFails) {
    Zyvo::Testing::ReferenceLrs lrs;
    Launch(TestSupport::LaunchStatementJson(lrs.StatementsUrl()));
    // This component supplies the queue that is asserted below; the other annotation test does
    // without it.
    world->Build([&] { world->Create("Portal").AddComponent<Portal::SessionManager>(); });
    TrekorerSessionManager& manager = CreateManager();
    ASSERT_TRUE(manager.InitializeCurrentSession());
    Portal::SessionManager::SetIsPlayingViaPortal(true);
    ASSERT_TRUE(Portal::SessionManager::Instance() && Portal::SessionManager::Instance()->Queue());
    // More failures than one send's attempts: a note posted directly would be lost.
    lrs.InjectFault(Zyvo::Testing::Fault::WithStatus(503, 6));
    TrekorerSessionManager::SendAnnotationStatement("Pump Housing", "Loose bolt");
    // The limit is 90 seconds to leave time for the repeated attempts. Exactly one statement is
    // awaited.
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.Statements().size() == 1; }, std::chrono::seconds(90)));
    EXPECT_EQ(
        lrs.Statements()[0]["result"]["extensions"]["https://w3id.org/xapi/openlearning/extensions/comment"],
        "Loose bolt");
}

TEST(AnnotationHash, IsTheLowerCaseSha256OfTheBytes) {
    // Empty input is valid and gives the well-known SHA-256 of zero bytes, not an empty text. The
    // second value is the standard result for "abc".
    EXPECT_EQ(TrekorerXapiStatementFactory::ComputeSha256Hash({}),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    std::string abc = "abc";
    EXPECT_EQ(TrekorerXapiStatementFactory::ComputeSha256Hash(Portal::AsBytes(abc)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SessionManagerTest, AnnotationsGoOnlyOverASafeTransport) {
    Launch(TestSupport::LaunchStatementJson("http://lrs.zyvo.example/trekora/api/v1/statements"));
    TrekorerSessionManager& manager = CreateManager();
    // An http address does not stop the session from starting; the refusal comes only when
    // something is sent.
    ASSERT_TRUE(manager.InitializeCurrentSession());
    Portal::SessionManager::SetIsPlayingViaPortal(true);
    TrekorerSessionManager::SendAnnotationStatement("Part", "Note");
    // No frames are run in between, so the refusal is logged within the call itself. It reaches
    // the caller only through the log, exactly once.
    EXPECT_EQ(Logged(Engine::LogType::Exception, "https"), 1u);
}
