#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Guid.hpp"
#include "portal/BasicActivityData.hpp"
#include "portal/xapi/Json.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {

// The record of one activity session. Its identity (the first five fields) travels in the launch token;
// the rest describes the session for the application started next. Records are shared by reference.
class FullActivityData {
public:
    static inline const std::string ArgsKey = "Args";
    static inline const std::string PlayerKey = "Player";
    static inline const std::string ActivityKey = "Activity";
    static inline const std::string ModelKey = "Model";
    static inline const std::string RelayKey = "Relay";
    static inline const std::string JobKey = "Job";

    // The empty record.
    FullActivityData() = default;
    // A newly started session for a list entry: a fresh random session ID.
    FullActivityData(const BasicActivityData& basic, std::optional<Xapi::Statement> statement);
    FullActivityData(std::optional<Xapi::Statement> statement, std::optional<std::string> playerLoginToken,
                     std::optional<std::string> lobbyApplicationID, std::optional<std::string> sessionID,
                     std::optional<std::string> deviceID);

    std::optional<Xapi::Statement> ActivityStatement;
    std::optional<std::string> PlayerLoginToken;
    std::optional<std::string> LobbyApplicationID;
    std::optional<std::string> SessionID;
    std::optional<std::string> DeviceID;
    std::optional<std::string> PlayerName;
    std::optional<std::string> PlayerMail;
    std::optional<std::vector<std::string>> PlayerRoles;
    std::optional<std::string> ActivityID;
    std::optional<std::string> ActivityName;
    std::optional<std::string> ApplicationURL;
    std::optional<std::string> ApplicationName;
    std::optional<std::string> StartDate;
    std::optional<std::string> EndDate;
    std::optional<std::string> StatementsURL;
    std::optional<std::string> Organizer;
    Guid RegistrationID;
    std::optional<std::string> FileID;
    std::optional<std::string> FileDownloadPath;
    std::optional<std::string> RelayURL;
    std::optional<std::string> RelayRoomName;
    std::optional<std::vector<std::string>> RelayExpectedUsers;
    std::optional<std::string> RelayAppID;
    std::optional<std::string> RelayPlayerID;
    std::optional<std::string> PlayerColor;

    // The launch payload. "Args"."LobbyApplicationID" is the writing application's own identifier.
    Xapi::Json ToJObject() const;
    // Throws when the text is no JSON object.
    static std::shared_ptr<FullActivityData> FromJson(std::string_view text);
    // Never throws: a failure is logged and gives the empty record.
    static std::shared_ptr<FullActivityData> FromJObject(const Xapi::Json& json);
};

}  // namespace Zyvo::Portal
