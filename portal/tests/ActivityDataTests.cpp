/*
 * Checks how a launch record is built from a listed entry and a launch statement, written to JSON
 * and read back. The constructor takes player, token and activity from its two inputs and makes up
 * a session id. Writing puts the identity fields at the top level and the details for the started
 * application under Args, while reading looks at the top level alone. The tests compare exact text
 * or key order where the receiver's format matters, and call RestartAs first where the running
 * application's id ends up in the output.
 */
#include <gtest/gtest.h>

#include "PortalTestSupport.hpp"
#include "portal/FullActivityData.hpp"
#include "portal/StringKey.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;

// Shares its activity address and registration with Entry(), so the two describe the same launch.
// The mailbox has a mailto: prefix here, whereas the entry holds the bare address.
Xapi::Statement LaunchStatement() {
    return Xapi::Statement::FromJsonText(R"({"actor":{"name":"Ann","mbox":"mailto:ann@example.com"},
        "verb":{"id":"http://adlnet.gov/expapi/verbs/launched"},
        "object":{"id":"https://portal.example/api/v1/activities/42"},
        "context":{"registration":"ec531277-b57b-4c15-8d91-d292c5b2b8f7"}})");
}

// Leaves the player roles unset, which is why the payload test expects PlayerRoles to be null. The
// registration text is a valid Guid, so dereferencing the parse result is fine.
BasicActivityData Entry() {
    BasicActivityData basic;
    basic._ActorName = "Ann";
    basic._ActorIdentifier = "ann@example.com";
    basic._LoginToken = "1234";
    basic._ActivityURL = "https://portal.example/api/v1/activities/42";
    basic._ActivityName = "Pump service";
    basic._StartDate = "2024-03-05";
    basic._EndDate = "2024-03-06";
    basic._Organizer = "/";
    basic._RegistrationID = *Guid::Parse("ec531277-b57b-4c15-8d91-d292c5b2b8f7");
    return basic;
}

class ActivityData : public Testing::PortalTest {};

TEST_F(ActivityData, EmptyRecordWritesOnlyTheOwnApplication) {
    RestartAs("com.zyvo.trainer");
    EXPECT_EQ(FullActivityData().ToJObject().dump(), R"({"Args":{"LobbyApplicationID":"com.zyvo.trainer"}})");
}

TEST_F(ActivityData, WritesTheLaunchPayloadInOrder) {
    RestartAs("com.zyvo.trainer");
    FullActivityData data(Entry(), LaunchStatement());
    // Differs from the running application on purpose. The record's own value goes to the top
    // level, while Args must carry com.zyvo.trainer, the id given to RestartAs.
    data.LobbyApplicationID = "com.zyvo.lobby";
    data.DeviceID = "dev-1";
    data.FileID = "pump.zyvoe";
    data.RelayURL = "https://vocab.example/relay/1";
    data.RelayPlayerID = "ann";
    Json json = data.ToJObject();
    std::vector<std::string> keys;
    // Walks the object in stored order. The expected order is not alphabetical, so a JSON type
    // that sorts its keys would fail here.
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"LobbyApplicationID", "PlayerLoginToken", "SessionID",
                                              "DeviceID", "ActivityStatement", "Args"}));
    // The statement travels as JSON text inside a string, not as a nested object, so it has to be
    // parsed again before it can be compared.
    EXPECT_TRUE(json["ActivityStatement"].is_string());
    EXPECT_EQ(Xapi::Statement::FromJsonText(json["ActivityStatement"].get<std::string>()), LaunchStatement());
    const Json& args = json["Args"];
    EXPECT_EQ(args["LobbyApplicationID"], "com.zyvo.trainer");
    EXPECT_EQ(
        args["Player"].dump(),
        R"({"PlayerName":"Ann","PlayerMail":"ann@example.com","PlayerToken":"1234","PlayerRoles":null})");
    EXPECT_EQ(args["Activity"]["SessionID"], *data.SessionID);
    EXPECT_EQ(args["Activity"]["RegistrationID"], "ec531277-b57b-4c15-8d91-d292c5b2b8f7");
    EXPECT_TRUE(args["Activity"]["ApplicationURL"].is_null());
    EXPECT_EQ(args["Model"].dump(), R"({"FileID":"pump.zyvoe","FileDownloadPath":null})");
    EXPECT_EQ(args["Relay"]["PlayerID"], "ann");
    // An unset user list leaves its key out, unlike ApplicationURL and PlayerRoles, which are
    // written as null.
    EXPECT_FALSE(args["Relay"].contains("RelayExpectedUsers"));
}

TEST_F(ActivityData, PlayerWithoutLoginTokenWritesAnEmptyToken) {
    BasicActivityData basic = Entry();
    // The record keeps the token unset, but the payload turns it into an empty string rather than
    // null.
    basic._LoginToken.reset();
    FullActivityData data(basic, std::nullopt);
    EXPECT_FALSE(data.PlayerLoginToken);
    EXPECT_EQ(data.ToJObject()["Args"]["Player"]["PlayerToken"], "");
}

TEST_F(ActivityData, ReadingBackRestoresOnlyTheIdentity) {
    FullActivityData data(Entry(), LaunchStatement());
    data.LobbyApplicationID = "com.zyvo.lobby";
    data.DeviceID = "dev-1";
    auto read = FullActivityData::FromJson(data.ToJObject().dump());
    EXPECT_EQ(read->ActivityStatement, data.ActivityStatement);
    EXPECT_EQ(read->PlayerLoginToken, data.PlayerLoginToken);
    EXPECT_EQ(read->LobbyApplicationID, data.LobbyApplicationID);
    EXPECT_EQ(read->SessionID, data.SessionID);
    EXPECT_EQ(read->DeviceID, data.DeviceID);
    // The name was written under Args.Player, and reading does not look there.
    EXPECT_FALSE(read->PlayerName);
    EXPECT_FALSE(read->ActivityID);
    EXPECT_TRUE(read->RegistrationID.IsEmpty());
}

TEST_F(ActivityData, ReadsIdentityFieldsByTheirRules) {
    auto onlyToken = FullActivityData::FromJson(R"({"PlayerLoginToken":"1234"})");
    EXPECT_EQ(onlyToken->PlayerLoginToken, "1234");
    EXPECT_FALSE(onlyToken->ActivityStatement);

    // A null session counts as present and becomes an empty string, whereas an absent key, like
    // the statement above, leaves the field unset.
    auto nullSession = FullActivityData::FromJson(R"({"SessionID":null})");
    EXPECT_EQ(nullSession->SessionID, std::optional<std::string>(""));

    // The statement text "{}" is valid JSON but no valid statement. That discards the whole
    // record, including the session and token that could be read, and logs one exception without
    // the token's value.
    auto badStatement =
        FullActivityData::FromJson(R"({"SessionID":"s","PlayerLoginToken":"1","ActivityStatement":"{}"})");
    EXPECT_FALSE(badStatement->SessionID);
    EXPECT_FALSE(badStatement->PlayerLoginToken);
    EXPECT_FALSE(badStatement->ActivityStatement);
    EXPECT_EQ(Console().Count(LogType::Exception), 1u);
    EXPECT_FALSE(Logged("\"1\""));

    // Text that is not JSON, or whose root is not an object, throws to the caller instead of
    // yielding an empty record.
    EXPECT_THROW(FullActivityData::FromJson("not json"), FormatException);
    EXPECT_THROW(FullActivityData::FromJson("[1]"), FormatException);
}

TEST_F(ActivityData, EachNewSessionGetsItsOwnId) {
    // Both records get equal inputs, so the ids can differ only because each constructor call
    // makes its own.
    FullActivityData first(Entry(), LaunchStatement());
    FullActivityData second(Entry(), LaunchStatement());
    ASSERT_TRUE(first.SessionID && second.SessionID);
    EXPECT_NE(*first.SessionID, *second.SessionID);
    EXPECT_TRUE(Guid::Parse(*first.SessionID));
    // 32 hex digits and 4 hyphens give 36 characters, which pins the hyphenated form without
    // braces.
    EXPECT_EQ(first.SessionID->size(), 36u);
    EXPECT_EQ(first.ActivityID, "https://portal.example/api/v1/activities/42");
}

TEST(StringKeys, KeyTextIsTheName) {
    EXPECT_EQ(ActivityDataKeys::ActivityStatement.Key, "ActivityStatement");
    EXPECT_EQ(ActivityDataKeys::DeviceID.ToString(), "DeviceID");
    std::string text = ActivityDataKeys::SessionID;
    EXPECT_EQ(text, "SessionID");
}

}  // namespace
}  // namespace Zyvo::Portal
