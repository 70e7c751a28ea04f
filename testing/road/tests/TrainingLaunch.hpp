// The launch argument a lobby passes to a front end for a training session of the reference portal: a signed
// token whose launch statement names the portal's activity a1 and the record store.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "portal/JsonWebToken.hpp"
#include "portal/UrlText.hpp"

namespace Zyvo::Testing {

// Builds the statement as JSON, wraps its text in a small payload, signs that with the caller's
// secret and returns the result as one command-line string. The ports are only written into
// addresses, so nothing has to be listening when it is called; a test can pass the port of a
// portal that is down.
inline std::string TrainingLaunchArgument(int portalPort, int storePort, const std::string& session,
                                          const std::string& device, const std::string& secret) {
    const std::string base = "http://127.0.0.1:";
    // The ids and timestamp are fixed, so runs differ only in ports, session, device and secret.
    // The extra braces around the entry of "other" make it an array holding one object; without
    // them it would become a plain object.
    nlohmann::ordered_json statement = {
        {"id", "6690e6c9-3ef0-4ed3-8b37-7f3964730bee"},
        {"actor", {{"objectType", "Agent"}, {"name", "Ann Example"}, {"mbox", "mailto:ann@example.com"}}},
        {"verb", {{"id", "http://adlnet.gov/expapi/verbs/launched"}, {"display", {{"en-US", "launched"}}}}},
        {"object",
         {{"objectType", "Activity"},
          {"id", base + std::to_string(portalPort) + "/trekora/api/v1/activities/a1"},
          {"definition",
           {{"name", {{"en-US", "Pump service"}}}, {"type", "http://adlnet.gov/expapi/activities/lesson"}}}}},
        {"context",
         {{"registration", "ec531277-b57b-4c15-8d91-d292c5b2b8f7"},
          {"contextActivities",
           {{"other",
             {{{"id", "https://portal.zyvo.example/apps/com.zyvo.training"},
               {"definition",
                {{"name", {{"en-US", "Trainer"}}},
                 {"type", "http://activitystrea.ms/schema/1.0/application"}}}}}}}},
          {"extensions",
           {{"https://vocab.zyvo.example/xapi/extensions/lrs-url",
             base + std::to_string(storePort) + "/trekora/api/v1/statements"}}}}},
        {"timestamp", "2024-03-05T14:07:09.120+01:00"}};
    // The statement travels as a string inside the payload, so a reader parses JSON twice.
    nlohmann::ordered_json payload = {{"LobbyApplicationID", "com.zyvo.lobby"},
                                      {"SessionID", session},
                                      {"DeviceID", device},
                                      {"ActivityStatement", statement.dump()}};
    const std::string token = Portal::JsonWebToken::EncodeHs256(
        payload, std::span(reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()));
    // The prefix stays outside the escaping; only the token is escaped.
    return "ZyvoArgs" + Portal::EscapeDataString(token);
}

}  // namespace Zyvo::Testing
