#pragma once

#include <exception>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/work/PlayerRoles.hpp"
#include "core/Error.hpp"
#include "engine/Color.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Work {

// One session's launch data: the local player, the room, the model file and, for a work-instruction session,
// the job order and where its work alerts go. Built once when the session is set up and shared, unchanged,
// with every reader.
class SessionInfo {
public:
    // StoredSettings keys of the built-in test records' addresses; the values below are their defaults.
    static inline const std::string TestModelUrlKey = "TestSessionModelUrl";
    static inline const std::string TestRelayAppIdKey = "TestSessionRelayAppId";
    static inline const std::string TestWorkBackendUrlKey = "TestSessionWorkBackendUrl";
    static inline const std::string DefaultTestModelUrl =
        "https://dev-portal.zyvo.example/trekora/api/v1/models/Dwx";
    static inline const std::string DefaultTestRelayAppId = "5f0c3a8e-7b1d-4c2e-9a6f-3d8b2e1c4a70";
    static inline const std::string DefaultTestWorkBackendUrl =
        "https://dev-backend.zyvo.example/quaylink-edm/bridge/rest/v1";
    static inline const std::string TestRelayUrl = "https://relay.zyvo.example/";

    Engine::Color PlayerColor{0, 0, 0, 0};
    Work::PlayerRoles PlayerRoles{};
    std::optional<std::string> Instructor;
    std::optional<std::string> FileID;
    std::optional<std::string> FileDownloadPath;
    std::optional<std::string> RelayURL;
    std::optional<std::string> RelayPlayerID;
    std::optional<std::string> RelayRoomName;
    std::vector<std::string> RelayExpectedUsers;
    std::optional<std::string> RelayAppID;
    std::optional<std::string> JobOrderID;
    std::optional<std::string> JobOrderURL;
    std::optional<std::string> WorkMasterURL;
    std::optional<std::string> WorkAlertsURL;

    // A work-instruction session: the job order has a non-empty identifier.
    bool IsActivityJob() const { return JobOrderID && !JobOrderID->empty(); }

    // The record of a launch statement; any piece that is missing or unreadable makes the whole result the
    // error (InvalidInput, never a partly filled record), whose cause names the piece.
    static std::expected<std::shared_ptr<SessionInfo>, Error> FromActivityStatement(
        const Portal::Xapi::Statement& statement);
    // The built-in record of a start without launch statement.
    static std::shared_ptr<SessionInfo> FromDefault();
    // The same with a job order on the development back end.
    static std::shared_ptr<SessionInfo> FromDefaultJob();
};

}  // namespace Zyvo::Work
