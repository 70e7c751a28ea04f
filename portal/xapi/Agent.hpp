#pragma once

#include <optional>
#include <string>
#include <vector>

#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi {

struct AgentAccount {
    std::string homePage;
    std::string name;
    friend bool operator==(const AgentAccount&, const AgentAccount&) = default;
};

// An actor: an agent, or a group with members. An agent names itself by one of mbox, mbox_sha1sum, openid
// or account.
struct Agent {
    enum class Kind { Agent, Group };
    Kind kind = Kind::Agent;
    std::optional<std::string> name;
    std::optional<std::string> mbox;  // "mailto:..."
    std::optional<std::string> mbox_sha1sum;
    std::optional<std::string> openid;
    std::optional<AgentAccount> account;
    std::vector<Agent> member;  // groups only

    bool IsGroup() const { return kind == Kind::Group; }
    Json ToJson() const;
    static Agent FromJson(const Json& json, std::string_view where = "actor");
    friend bool operator==(const Agent&, const Agent&) = default;
};

}  // namespace Zyvo::Portal::Xapi
