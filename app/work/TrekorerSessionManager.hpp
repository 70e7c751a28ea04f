#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/work/SessionInfo.hpp"
#include "app/work/TrekorerXapiStatementFactory.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Work {

// The running session: its folders on the device, its session information and its statement factory, and the
// sender of annotation statements (a note on a model part, with or without a photo) to the record store.
class TrekorerSessionManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TrekorerSessionManager, Engine::SceneBehaviour)
public:
    // The folder name of a session started without a launch statement.
    static inline const std::string TestSessionFolderName = "TestSession";

    // The last manager created.
    static TrekorerSessionManager* Instance() { return _instance.Get(); }

    std::shared_ptr<SessionInfo> CurrentSessionInfo() const { return _currentSessionInfo; }
    // Null until a session with a launch statement was initialised.
    std::shared_ptr<const TrekorerXapiStatementFactory> StatementFactory() const { return _statementFactory; }

    std::string SessionDataPath;
    std::string ScreenshotsPath;
    std::string VideoshotsPath;
    std::string RecordingsPath;
    std::string ViewsPath;
    std::string EnvironmentsPath;
    std::string DownloadsPath;
    std::string TempPath;

    void Awake() override;
    void OnDestroy() override;

    // Creates the session folders and reads the session information of the portal's activity data. On an
    // error (IO for a folder, InvalidInput for the activity data) the session information is a record even
    // then (the empty one).
    std::expected<void, Error> InitializeCurrentSession();
    // Computes the session folders of the launch statement (or of the test session without one) and creates
    // those that are missing. Throws when the statement has no registration or a folder cannot be created.
    void SetPaths(const std::optional<Portal::Xapi::Statement>& statement);

    // Each sends nothing while the portal session is not live; failures are logged.
    static void SendAnnotationStatement(std::string_view partName, std::string_view noteText);
    static void SendAnnotationWithAttachmentStatement(std::string_view partName, std::string_view noteText,
                                                      std::vector<std::uint8_t> imageBytes,
                                                      std::string imageName);

private:
    std::shared_ptr<SessionInfo> _currentSessionInfo = std::make_shared<SessionInfo>();
    std::shared_ptr<const TrekorerXapiStatementFactory> _statementFactory;
    inline static Engine::StaticInstance<TrekorerSessionManager> _instance;
};

}  // namespace Zyvo::Work
