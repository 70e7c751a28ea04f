/*
 * Converts agents and groups between typed values and JSON, calling itself for the members of a
 * group. The identifier rules are enforced on reading; writing puts out whatever identifiers are
 * set, so code that fills an Agent by hand must keep to the rules itself.
 */
#include "portal/xapi/Agent.hpp"

namespace Zyvo::Portal::Xapi {

Json Agent::ToJson() const {
    Json json = Json::object();
    json["objectType"] = IsGroup() ? "Group" : "Agent";
    if (name) json["name"] = *name;
    if (mbox) json["mbox"] = *mbox;
    if (mbox_sha1sum) json["mbox_sha1sum"] = *mbox_sha1sum;
    if (openid) json["openid"] = *openid;
    if (account) json["account"] = Json{{"homePage", account->homePage}, {"name", account->name}};
    // An empty member list is left out, and members set on a plain agent are not written.
    if (IsGroup() && !member.empty()) {
        Json members = Json::array();
        for (const Agent& m : member) members.push_back(m.ToJson());
        json["member"] = std::move(members);
    }
    return json;
}

Agent Agent::FromJson(const Json& json, std::string_view where) {
    using namespace Fields;
    RequireObject(json, where);
    Agent agent;
    // Without an objectType the value is an agent, so a group has to declare itself; otherwise its
    // member list is refused further down.
    std::string objectType = OptionalString(json, "objectType", where).value_or("Agent");
    if (objectType == "Group") {
        agent.kind = Kind::Group;
    } else if (objectType != "Agent") {
        throw XapiFormatException(std::string(where) + ".objectType must be Agent or Group");
    }
    agent.name = OptionalString(json, "name", where);
    agent.mbox = OptionalString(json, "mbox", where);
    agent.mbox_sha1sum = OptionalString(json, "mbox_sha1sum", where);
    agent.openid = OptionalString(json, "openid", where);
    if (auto found = json.find("account"); found != json.end() && !found->is_null()) {
        std::string at = std::string(where) + ".account";
        RequireObject(*found, at);
        agent.account =
            AgentAccount{RequireString(*found, "homePage", at), RequireString(*found, "name", at)};
    }
    // Counts the identifiers present. An agent needs exactly one; a group may have none or one, so
    // two are refused for both kinds.
    int identifiers = (agent.mbox ? 1 : 0) + (agent.mbox_sha1sum ? 1 : 0) + (agent.openid ? 1 : 0) +
                      (agent.account ? 1 : 0);
    if (identifiers > 1) throw XapiFormatException(std::string(where) + " has more than one identifier");
    if (identifiers == 0 && !agent.IsGroup())
        throw XapiFormatException(std::string(where) +
                                  " has no identifier (mbox, mbox_sha1sum, openid, account)");
    if (agent.mbox && agent.mbox->rfind("mailto:", 0) != 0)
        throw XapiFormatException(std::string(where) + ".mbox must start with mailto:");
    if (auto found = json.find("member"); found != json.end() && !found->is_null()) {
        if (!agent.IsGroup() || !found->is_array())
            throw XapiFormatException(std::string(where) + ".member must be an array of a group");
        // Each member passes through the same checks, so one without an identifier is reported as
        // "actor.member has no identifier" when where is "actor".
        for (const Json& m : *found) agent.member.push_back(FromJson(m, std::string(where) + ".member"));
    }
    return agent;
}

}  // namespace Zyvo::Portal::Xapi
