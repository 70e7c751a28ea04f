/*
 * Builds session records, turns them into the JSON launch payload and reads their identity back.
 * ToJObject writes the identity at the top level and groups descriptive fields into sections under
 * Args, each section present only when its leading field is set. FromJson and FromJObject restore
 * just the identity, so the descriptive fields do not survive a write and a read.
 */
#include "portal/FullActivityData.hpp"

#include "core/Exceptions.hpp"
#include "portal/PortalHost.hpp"
#include "portal/StringKey.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;

// Keeps an unset field in the output as JSON null instead of leaving its member out.
Json Text(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

// An absent member gives none but an explicit null gives an empty string, so the two stay
// distinguishable in the record. A number 7 gives the text 7.
std::optional<std::string> ReadIdentity(const Json& json, const std::string& key) {
    auto found = json.find(key);
    if (found == json.end()) return std::nullopt;
    if (found->is_null()) return std::string();
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

}  // namespace

// The file and relay fields stay unset here, so ToJObject leaves out the Model and Relay sections
// until they are filled.
FullActivityData::FullActivityData(const BasicActivityData& basic, std::optional<Xapi::Statement> statement)
    : ActivityStatement(std::move(statement)),
      PlayerLoginToken(basic._LoginToken),
      SessionID(NewGuidText()),
      PlayerName(basic._ActorName),
      PlayerMail(basic._ActorIdentifier),
      PlayerRoles(basic._PlayerRoles),
      ActivityID(basic._ActivityURL),
      ActivityName(basic._ActivityName),
      StartDate(basic._StartDate),
      EndDate(basic._EndDate),
      Organizer(basic._Organizer),
      RegistrationID(basic._RegistrationID) {}

FullActivityData::FullActivityData(std::optional<Xapi::Statement> statement,
                                   std::optional<std::string> playerLoginToken,
                                   std::optional<std::string> lobbyApplicationID,
                                   std::optional<std::string> sessionID, std::optional<std::string> deviceID)
    : ActivityStatement(std::move(statement)),
      PlayerLoginToken(std::move(playerLoginToken)),
      LobbyApplicationID(std::move(lobbyApplicationID)),
      SessionID(std::move(sessionID)),
      DeviceID(std::move(deviceID)) {}

Json FullActivityData::ToJObject() const {
    Json json = Json::object();
    if (LobbyApplicationID) json["LobbyApplicationID"] = *LobbyApplicationID;
    if (PlayerLoginToken) json["PlayerLoginToken"] = *PlayerLoginToken;
    if (SessionID) json["SessionID"] = *SessionID;
    if (DeviceID) json["DeviceID"] = *DeviceID;
    // The statement is stored as a string holding JSON, not as a nested object. FromJObject parses
    // that string back, so both sides must change together.
    if (ActivityStatement) json["ActivityStatement"] = ActivityStatement->ToJsonText();

    Json args = Json::object();
    args["LobbyApplicationID"] = PortalHost().ApplicationIdentifier();
    // The name decides the whole section: a mail address or roles without a name are not written.
    if (PlayerName) {
        // Unset roles are written as null, an empty list as [].
        Json roles = nullptr;
        if (PlayerRoles) roles = Json(*PlayerRoles);
        args[PlayerKey] = Json{{"PlayerName", *PlayerName},
                               {"PlayerMail", Text(PlayerMail)},
                               {"PlayerToken", PlayerLoginToken.value_or("")},
                               {"PlayerRoles", roles}};
    }
    // An unset session ID becomes an empty string in this section, while the unset texts beside it
    // become null.
    if (ActivityID) {
        args[ActivityKey] = Json{{"ActivityID", *ActivityID},
                                 {"ActivityName", Text(ActivityName)},
                                 {"ApplicationURL", Text(ApplicationURL)},
                                 {"StartDate", Text(StartDate)},
                                 {"EndDate", Text(EndDate)},
                                 {"StatementsURL", Text(StatementsURL)},
                                 {"SessionID", SessionID.value_or("")},
                                 {"RegistrationID", RegistrationID.ToString()}};
    }
    if (FileID) args[ModelKey] = Json{{"FileID", *FileID}, {"FileDownloadPath", Text(FileDownloadPath)}};
    if (RelayURL) {
        args[RelayKey] = Json{{"RelayURL", *RelayURL},
                              {"RelayRoomName", Text(RelayRoomName)},
                              {"RelayAppID", Text(RelayAppID)},
                              {"PlayerID", Text(RelayPlayerID)},
                              {"PlayerColor", Text(PlayerColor)}};
    }
    // Args is written even for an empty record, because it always carries the application
    // identifier.
    json[ArgsKey] = std::move(args);
    return json;
}

std::shared_ptr<FullActivityData> FullActivityData::FromJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw FormatException("Activity data is not a JSON object.");
    return FromJObject(json);
}

std::shared_ptr<FullActivityData> FullActivityData::FromJObject(const Json& json) {
    if (!json.is_object()) {
        LogException(Error(ErrorKind::InvalidInput, "Activity data is not a JSON object."));
        return std::make_shared<FullActivityData>();
    }
    // One bad member costs the whole record: if parsing the statement throws, the login token and
    // session ID are dropped with it, and the caller gets an empty record, not a null pointer.
    try {
        auto statementText = ReadIdentity(json, ActivityDataKeys::ActivityStatement);
        std::optional<Xapi::Statement> statement;
        if (statementText) statement = Xapi::Statement::FromJsonText(*statementText);
        // The four texts have the same type, so swapping two of them would still compile; keep
        // them in the constructor's order.
        return std::make_shared<FullActivityData>(
            std::move(statement), ReadIdentity(json, ActivityDataKeys::PlayerLoginToken),
            ReadIdentity(json, ActivityDataKeys::LobbyApplicationID),
            ReadIdentity(json, ActivityDataKeys::SessionID), ReadIdentity(json, ActivityDataKeys::DeviceID));
    } catch (const std::exception& error) {
        LogException(error);
        return std::make_shared<FullActivityData>();
    }
}

}  // namespace Zyvo::Portal
