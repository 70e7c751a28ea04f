/*
 * Checks how a launch statement becomes a SessionInfo, how role and colour texts are parsed, and
 * what the two built-in records hold. The statement tests start from a complete JSON statement,
 * change it in place and pass it through Statement::FromJson to
 * SessionInfo::FromActivityStatement. Absent optional activities leave their fields unset, whereas
 * a required piece that is absent or unreadable gives an error instead of a record. The built-in
 * records draw on stored settings, so there the order of writing and reading matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/work/HtmlColor.hpp"
#include "app/work/PlayerRoles.hpp"
#include "app/work/SessionInfo.hpp"
#include "app/work/tests/WorkTestSupport.hpp"
#include "engine/StoredSettings.hpp"

using namespace Zyvo;
using namespace Zyvo::Work;
using Portal::Xapi::Json;
using Portal::Xapi::Statement;

namespace {

class SessionInfoTest : public TestSupport::WorkTest {};

// Returns a reference into the caller's statement, so an assignment or erase through it changes
// that statement. In the complete statement index 0 is the media activity, 1 the job order and 2
// the collaboration activity; erasing one shifts those behind it.
Json& Other(Json& statement, std::size_t index) {
    return statement["context"]["contextActivities"]["other"][index];
}
Json& RelayExtensions(Json& statement) { return Other(statement, 2)["definition"]["extensions"]; }

// For statements that should be readable. A failure is recorded with its message and null is
// returned, so callers assert on the pointer before using it. ADD_FAILURE is used because the
// ASSERT macros need a function that returns void.
std::shared_ptr<SessionInfo> Read(const Json& statement) {
    auto info = SessionInfo::FromActivityStatement(Statement::FromJson(statement));
    if (!info) {
        ADD_FAILURE() << info.error().Message;
        return nullptr;
    }
    return *info;
}

}  // namespace

TEST_F(SessionInfoTest, ReadsEveryPieceOfTheLaunchStatement) {
    auto info = Read(TestSupport::LaunchStatementJson());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Instructor, "Bo Trainer");
    // teacher and Learner read ignoring case; Guest is no role and is skipped.
    EXPECT_EQ(info->PlayerRoles, PlayerRoles::Teacher | PlayerRoles::Learner);
    // The first name entry, whatever its language.
    EXPECT_EQ(info->FileID, "Pomp.zyvoe");
    EXPECT_EQ(info->FileDownloadPath, "https://portal.zyvo.example/trekora/api/v1/models/m7");
    EXPECT_EQ(info->JobOrderID, "JOB_1");
    EXPECT_EQ(info->JobOrderURL, "https://backend.zyvo.example/rest/v1/joborder/JOB_1");
    EXPECT_EQ(info->WorkMasterURL, "https://backend.zyvo.example/rest/v1/workmaster/W1");
    EXPECT_EQ(info->WorkAlertsURL, "https://backend.zyvo.example/rest/v1/workalert");
    EXPECT_TRUE(info->IsActivityJob());
    EXPECT_EQ(info->RelayURL, "https://relay.zyvo.example/rooms/r1");
    EXPECT_EQ(info->RelayAppID, "app-key-1");
    EXPECT_EQ(info->RelayPlayerID, "Ann");
    EXPECT_EQ(info->RelayRoomName, "Pump room");
    EXPECT_TRUE(info->RelayExpectedUsers.empty());
    EXPECT_NEAR(info->PlayerColor.r, 1.0f, 1e-6f);
    // 0.647 is a rounded figure, hence the wider tolerance: 165/255, for one, is 0.64706, which
    // 1e-6 would reject.
    EXPECT_NEAR(info->PlayerColor.g, 0.647f, 1e-3f);
    EXPECT_NEAR(info->PlayerColor.b, 0.0f, 1e-6f);
    EXPECT_NEAR(info->PlayerColor.a, 1.0f, 1e-6f);
}

TEST_F(SessionInfoTest, OptionalActivitiesLeaveTheirPropertiesUnset) {
    Json statement = TestSupport::LaunchStatementJson();
    // Refers into the current statement, so it is good only until statement is assigned afresh
    // below.
    auto& others = statement["context"]["contextActivities"]["other"];
    others.erase(0);  // the media activity
    // The first erase moved the job order from index 1 to 0, so the same index is erased twice.
    // The collaboration activity stays, which is why the read still succeeds.
    others.erase(0);  // the job order
    auto info = Read(statement);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->FileID);
    EXPECT_FALSE(info->FileDownloadPath);
    EXPECT_FALSE(info->JobOrderID);
    EXPECT_FALSE(info->JobOrderURL);
    EXPECT_FALSE(info->WorkMasterURL);
    EXPECT_FALSE(info->WorkAlertsURL);
    EXPECT_FALSE(info->IsActivityJob());

    // A job order whose name is empty is no work-instruction session.
    statement = TestSupport::LaunchStatementJson();
    Other(statement, 1)["definition"]["name"] = {{"en-US", ""}};
    info = Read(statement);
    ASSERT_TRUE(info);
    // An empty name is kept as an empty text, unlike the unset value of a missing job order.
    // IsActivityJob is false for both.
    EXPECT_EQ(info->JobOrderID, "");
    EXPECT_FALSE(info->IsActivityJob());

    // The colour may also stand as a JSON object; a colour that is no HTML colour leaves the construction
    // value.
    statement = TestSupport::LaunchStatementJson();
    RelayExtensions(statement)["http://id.tincanapi.com/extension/color"] = {{"value", "#00FF0080"}};
    info = Read(statement);
    ASSERT_TRUE(info);
    // The fourth pair of digits is the alpha: 0x80 is 128, so 128/255.
    EXPECT_EQ(info->PlayerColor, Engine::Color(0, 1, 0, 128 / 255.0f));
    // This text is valid JSON and only the colour inside it is unusable, so the read succeeds.
    // Text that is not JSON at all fails the whole read, as the next test shows.
    RelayExtensions(statement)["http://id.tincanapi.com/extension/color"] = "{\"value\": \"orange-ish\"}";
    info = Read(statement);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->PlayerColor, Engine::Color(0, 0, 0, 0));
}

TEST_F(SessionInfoTest, AMissingOrUnreadablePieceMakesTheWholeResultAnError) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    };
    // Each change breaks one piece of an otherwise complete statement. A job order may be absent
    // altogether, but once present it must carry its work master and alerts addresses. A bare
    // "#FFA500" fails because the colour is expected inside a JSON object, under "value".
    const Case cases[] = {
        {"no context", [](Json& s) { s.erase("context"); }},
        {"no instructor", [](Json& s) { s["context"].erase("instructor"); }},
        {"no roles",
         [](Json& s) {
             s["context"]["extensions"].erase("https://vocab.zyvo.example/xapi/extensions/business-role");
         }},
        {"roles no JSON array",
         [](Json& s) {
             s["context"]["extensions"]["https://vocab.zyvo.example/xapi/extensions/business-role"] =
                 "[teacher";
         }},
        {"no collaboration activity", [](Json& s) { s["context"]["contextActivities"]["other"].erase(2); }},
        {"no room",
         [](Json& s) { RelayExtensions(s).erase("https://vocab.zyvo.example/xapi/extensions/room"); }},
        {"no nickname",
         [](Json& s) { RelayExtensions(s).erase("https://vocab.zyvo.example/xapi/extensions/nickName"); }},
        {"no application id",
         [](Json& s) { RelayExtensions(s).erase("https://vocab.zyvo.example/xapi/extensions/apiKey"); }},
        {"no colour", [](Json& s) { RelayExtensions(s).erase("http://id.tincanapi.com/extension/color"); }},
        {"colour no JSON",
         [](Json& s) { RelayExtensions(s)["http://id.tincanapi.com/extension/color"] = "#FFA500"; }},
        {"room no text",
         [](Json& s) { RelayExtensions(s)["https://vocab.zyvo.example/xapi/extensions/room"] = 4; }},
        {"job order without alerts address",
         [](Json& s) {
             Other(s, 1)["definition"]["extensions"].erase("https://vocab.zyvo.example/isa95/workalerts-url");
         }},
        {"job order without work master",
         [](Json& s) {
             Other(s, 1)["definition"]["extensions"].erase("https://vocab.zyvo.example/isa95/workmaster");
         }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's damage does not carry over into the next.
        Json statement = TestSupport::LaunchStatementJson();
        c.change(statement);
        auto info = SessionInfo::FromActivityStatement(Statement::FromJson(statement));
        EXPECT_FALSE(info.has_value()) << c.what;
        // EXPECT_FALSE does not stop the test, so this guards error(), which may be read only from
        // a failed result. The remaining cases still run.
        if (!info) {
            EXPECT_EQ(info.error().Kind, ErrorKind::InvalidInput) << c.what;
            EXPECT_TRUE(info.error().Exception) << c.what;
        }
    }
}

TEST(PlayerRolesText, ReadsNamesListsAndNumbers) {
    struct Case {
        const char* text;
        std::optional<PlayerRoles> roles;
    };
    // A number is taken as the bit value itself: 48 is 16 + 32, the bits of Teacher and Learner
    // together. It counts only when it stands alone, so "Teacher, 2" is refused. One empty or
    // unknown entry refuses the whole text, while a launch statement merely skips an unknown role
    // such as Guest.
    const Case cases[] = {
        {"Teacher", PlayerRoles::Teacher},
        {"  coordinator ", PlayerRoles::Coordinator},
        {"teacher, LEARNER", PlayerRoles::Teacher | PlayerRoles::Learner},
        {"48", PlayerRoles::Teacher | PlayerRoles::Learner},
        {"512", static_cast<PlayerRoles>(512)},
        {"Guest", std::nullopt},
        {"Teacher,,Learner", std::nullopt},
        {"Teacher, 2", std::nullopt},
        {"", std::nullopt},
        {"4x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePlayerRoles(c.text), c.roles) << c.text;
}

TEST(HtmlColorText, ReadsTheHexadecimalForms) {
    struct Case {
        const char* text;
        std::optional<Engine::Color> color;
    };
    // In the short forms each digit is doubled: #F80 becomes FF, 88, 00, which is 255, 136, 0, and
    // a fourth digit 8 gives alpha 136. Without a fourth part the alpha is full. The leading # is
    // required, and five digits fit no form.
    const Case cases[] = {
        {"#FFA500", Engine::Color::FromBytes(255, 165, 0)},
        {"#ffa500", Engine::Color::FromBytes(255, 165, 0)},
        {"#F80", Engine::Color::FromBytes(255, 136, 0)},
        {"#F808", Engine::Color::FromBytes(255, 136, 0, 136)},
        {"#11223344", Engine::Color::FromBytes(0x11, 0x22, 0x33, 0x44)},
        {"FFA500", std::nullopt},
        {"#FFA50", std::nullopt},
        {"#GGA500", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto color = ParseHtmlColor(c.text);
        // Must stop the test on a mismatch, because the comparison below dereferences both
        // optionals after testing just one.
        ASSERT_EQ(color.has_value(), c.color.has_value()) << c.text;
        if (color) {
            EXPECT_EQ(*color, *c.color) << c.text;
        }
    }
}

TEST_F(SessionInfoTest, TheBuiltInRecordsTakeTheirAddressesFromSettings) {
    // Read before the settings below are written, so the model address and the application id are
    // the built-in constants.
    auto info = SessionInfo::FromDefault();
    EXPECT_EQ(info->FileID, "Cube2021.zyvoe");
    EXPECT_EQ(info->FileDownloadPath, SessionInfo::DefaultTestModelUrl);
    EXPECT_EQ(info->RelayAppID, SessionInfo::DefaultTestRelayAppId);
    EXPECT_EQ(info->RelayPlayerID, "Anonymous user");
    EXPECT_EQ(info->RelayRoomName, "Default Room");
    EXPECT_EQ(info->PlayerRoles, PlayerRoles::Reviewer);
    EXPECT_EQ(info->PlayerColor, Engine::Color(1, 165 / 255.0f, 0, 1));
    EXPECT_FALSE(info->IsActivityJob());

    // Both settings have to be stored before FromDefaultJob is called, since the record takes its
    // values while it is being made.
    Engine::StoredSettings::SetString(SessionInfo::TestWorkBackendUrlKey, "https://backend.example/v1");
    Engine::StoredSettings::SetString(SessionInfo::TestRelayAppIdKey, "app-2");
    auto job = SessionInfo::FromDefaultJob();
    EXPECT_EQ(job->RelayPlayerID, "Test Player ID");
    EXPECT_EQ(job->RelayRoomName, "Test Room Name");
    EXPECT_EQ(job->RelayAppID, "app-2");
    EXPECT_EQ(job->PlayerRoles, PlayerRoles{});
    EXPECT_EQ(job->JobOrderID, "JOB_00116");
    // The stored backend address is the common prefix: "/joborder/" and the job order id are
    // appended here, and the two addresses below are formed on the same base.
    EXPECT_EQ(job->JobOrderURL, "https://backend.example/v1/joborder/JOB_00116");
    EXPECT_EQ(job->WorkMasterURL, "https://backend.example/v1/workmaster/Dwx2");
    EXPECT_EQ(job->WorkAlertsURL, "https://backend.example/v1/workalert");
    EXPECT_TRUE(job->IsActivityJob());
}
