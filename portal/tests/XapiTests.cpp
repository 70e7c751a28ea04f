/*
 * Checks that xAPI statements are read, written and refused as expected, and that timestamps take
 * the right text form. The statement tests mostly go from JSON text through
 * Statement::FromJsonText to typed values and back through ToJson, comparing values because
 * writing normalises some members. One test starts from values built in code instead, and another
 * feeds in faulty texts and looks for a telling piece of each error message. The timestamp test
 * uses a fixed instant and a manual clock, so its results do not depend on when it runs.
 */
#include <gtest/gtest.h>

#include "core/WallClock.hpp"
#include "portal/xapi/Statement.hpp"
#include "portal/xapi/Timestamp.hpp"

namespace Zyvo::Portal::Xapi {
namespace {

// A launch statement as a portal writes it, with members in an order of its own.
constexpr const char* kLaunchStatement = R"({
  "id": "6690e6c9-3ef0-4ed3-8b37-7f3964730bee",
  "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
  "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
  "object": {"objectType": "Activity", "id": "https://portal.example/api/v1/activities/42",
             "definition": {"name": {"en-US": "Pump service", "nl-BE": "Pomponderhoud"},
                            "type": "http://adlnet.gov/expapi/activities/lesson",
                            "extensions": {"z-last": 1, "a-first": {"value": "#ff0000"}}}},
  "result": {"score": {"scaled": 0.75, "raw": 75, "min": 0, "max": 100}, "success": true, "completion": false},
  "context": {"registration": "ec531277-b57b-4c15-8d91-d292c5b2b8f7",
              "instructor": {"name": "Bo", "account": {"homePage": "https://id.example", "name": "bo"}},
              "contextActivities": {"parent": {"id": "https://portal.example/parent"},
                                    "other": [{"id": "https://portal.example/apps/trainer",
                                               "definition": {"type": "http://activitystrea.ms/schema/1.0/application"}}]},
              "extensions": {"https://vocab.example/xapi/extensions/lrs-url": "https://lrs.example/api/v1/statements"}},
  "timestamp": "2024-03-05T14:07:09.120+01:00"
})";

TEST(XapiStatement, ReadsAndWritesAStatementKeepingExtensionOrder) {
    Statement statement = Statement::FromJsonText(kLaunchStatement);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and the test must
    // stop here if the object was not read as an activity.
    ASSERT_NE(statement.ObjectActivity(), nullptr);
    const Activity& activity = *statement.ObjectActivity();
    EXPECT_EQ(activity.id, "https://portal.example/api/v1/activities/42");
    ASSERT_TRUE(activity.definition);
    EXPECT_EQ(activity.definition->name.begin()->first, "en-US");
    // This is the check that proves order is kept: "z-last" comes before "a-first" in the text, so
    // a sorted map would give "a-first". The names above would pass either way, since "en-US" also
    // sorts before "nl-BE".
    EXPECT_EQ(activity.definition->extensions.begin()->first, "z-last");
    // A single parent activity is read as a list of one.
    ASSERT_EQ(statement.context->contextActivities->parent.size(), 1u);
    EXPECT_EQ(statement.context->registration->ToString(), "ec531277-b57b-4c15-8d91-d292c5b2b8f7");
    EXPECT_EQ(statement.context->instructor->account->name, "bo");
    // The text has the integer 75; OptionalNumber accepts integers and fractions alike and returns
    // a double.
    EXPECT_EQ(*statement.result->score->raw, 75.0);

    // The second text differs from the first although the values are equal: the single parent
    // object comes back as an array of one, and the instructor gains "objectType":"Agent".
    Statement again = Statement::FromJsonText(statement.ToJsonText());
    EXPECT_EQ(again, statement);
    Json written = statement.ToJson();
    std::vector<std::string> order;
    for (auto it = written.begin(); it != written.end(); ++it) order.push_back(it.key());
    // Walking an ordered_json gives the members in the order they were inserted, so this pins the
    // order ToJson writes them in. The statement has no attachments, and no such member may
    // appear.
    EXPECT_EQ(order,
              (std::vector<std::string>{"id", "actor", "verb", "object", "result", "context", "timestamp"}));
    auto extensions = written["object"]["definition"]["extensions"];
    EXPECT_EQ(extensions.begin().key(), "z-last");
    // dump() without an indent gives compact text, so this also shows that nested values and the
    // integer 1 come through unchanged.
    EXPECT_EQ(extensions.dump(), R"({"z-last":1,"a-first":{"value":"#ff0000"}})");
}

// The choices and interactionType members have no field of their own in ActivityDefinition; they
// travel in its interaction object and must reappear beside description and type.
TEST(XapiStatement, KeepsInteractionMembersOfADefinition) {
    Statement statement = Statement::FromJsonText(R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},
        "object":{"id":"https://x/consent","definition":{"description":{"en-US":"May we?"},
        "type":"http://adlnet.gov/expapi/activities/cmi.interaction","interactionType":"choice",
        "choices":[{"id":"Accept"},{"id":"Reject"}]}}})");
    // Copied into a Json of its own, because the object returned by ToJson() is a temporary that
    // ends with this statement.
    Json definition = statement.ToJson()["object"]["definition"];
    EXPECT_EQ(definition["interactionType"], "choice");
    // On a non-const Json, operator[] adds a null for an absent key, and null has size 0, so a
    // lost member shows up as a failed comparison.
    EXPECT_EQ(definition["choices"].size(), 2u);
}

TEST(XapiStatement, RefusesInvalidStatementsNamingTheMember) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text is meant to break one rule, so that the fragment can be tied to that rule. With
    // "registration":"nope", for instance, the value passes as a string, Guid::Parse yields
    // nothing, and ReadGuid joins "context", "registration" and " must be a UUID". When adding a
    // case, keep the rest of the statement valid, or an earlier check may answer first.
    const Case cases[] = {
        {"not json", "not JSON"},
        {"[]", "statement must be a JSON object"},
        {R"({"verb":{"id":"v"},"object":{"id":"o"}})", "actor is missing"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"object":{"id":"o"}})", "verb is missing"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"}})", "object is missing"},
        {R"({"actor":{"name":"x"},"verb":{"id":"v"},"object":{"id":"o"}})", "no identifier"},
        {R"({"actor":{"mbox":"a@b.c"},"verb":{"id":"v"},"object":{"id":"o"}})", "mailto:"},
        {R"({"actor":{"mbox":"mailto:a@b.c","openid":"http://x"},"verb":{"id":"v"},"object":{"id":"o"}})",
         "more than one identifier"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":5},"object":{"id":"o"}})",
         "verb.id must be a string"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},"object":{"id":""}})", "object.id"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},"object":{"id":"o"},
            "context":{"registration":"nope"}})",
         "context.registration must be a UUID"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},"object":{"id":"o"},
            "result":{"score":{"scaled":1.5}}})",
         "scaled"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},"object":{"id":"o"},
            "timestamp":"yesterday"})",
         "timestamp"},
        {R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},"object":{"objectType":"SubStatement"}})",
         "not supported"},
    };
    for (const Case& c : cases) {
        // Only XapiFormatException counts as a refusal. An exception of another type leaves the
        // loop and fails the test without running the remaining cases.
        try {
            Statement::FromJsonText(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const XapiFormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos)
                << error.what() << " for " << c.text;
        }
    }
}

TEST(XapiStatement, WritesGroupsAgentsAndAttachments) {
    Statement statement;
    // A group may go without an identifier, so a name and members are enough here, whereas the
    // member, being an agent, needs its openid.
    statement.actor.kind = Agent::Kind::Group;
    statement.actor.name = "Team";
    Agent member;
    member.openid = "https://id.example/ann";
    statement.actor.member.push_back(member);
    statement.verb = {"https://vocab.example/xapi/verbs/continued", {{"en-US", "continued"}}};
    Agent target;
    target.account = AgentAccount{"https://id.example", "bo"};
    statement.object = target;
    // Aggregate initialisation follows the declaration order of Attachment: usageType, display,
    // description, contentType, length, sha2, fileUrl. The empty description and the unset fileUrl
    // are left out of the JSON and read back as empty, so the comparison at the end still holds.
    statement.attachments.push_back({"http://adlnet.gov/expapi/attachments/signature",
                                     {{"en-US", "photo"}},
                                     {},
                                     "image/jpeg",
                                     3,
                                     "abc",
                                     std::nullopt});
    Json json = statement.ToJson();
    EXPECT_EQ(json["actor"]["objectType"], "Group");
    EXPECT_EQ(json["actor"]["member"][0]["openid"], "https://id.example/ann");
    EXPECT_EQ(json["object"]["objectType"], "Agent");
    EXPECT_EQ(json["attachments"][0]["length"], 3);
    EXPECT_EQ(Statement::FromJson(json), statement);
}

TEST(XapiTimestamp, WritesLocalTimeWithItsOffset) {
    using namespace std::chrono;
    // The instant is in UTC. At +60 minutes it is 14:07:09.120, the time in the launch statement;
    // at -330 minutes, that is 5 h 30 min back, it is 07:37:09.120.
    auto instant = sys_days{2024y / March / 5} + 13h + 7min + 9s + 120ms;
    EXPECT_EQ(FormatTimestamp(instant, minutes(60)), "2024-03-05T14:07:09.120+01:00");
    EXPECT_EQ(FormatTimestamp(instant, minutes(-330)), "2024-03-05T07:37:09.120-05:30");
    EXPECT_EQ(FormatTimestamp(instant, minutes(0)), "2024-03-05T13:07:09.120Z");
    ManualWallClock clock(instant, minutes(120));
    EXPECT_EQ(NowTimestamp(clock), "2024-03-05T15:07:09.120+02:00");
    // Accepted forms include a fraction of one digit, an offset without a colon and no offset at
    // all.
    for (const char* good : {"2024-03-05T14:07:09Z", "2024-03-05T14:07:09.1+0100", "2024-03-05T14:07:09"})
        EXPECT_TRUE(IsTimestamp(good)) << good;
    // Refused in turn: no time, no seconds, an offset of one digit, and text after the Z.
    for (const char* bad :
         {"2024-03-05", "2024-03-05T14:07", "2024-03-05T14:07:09+1", "2024-03-05T14:07:09Zx"})
        EXPECT_FALSE(IsTimestamp(bad)) << bad;
}

}  // namespace
}  // namespace Zyvo::Portal::Xapi
