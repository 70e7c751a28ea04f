/*
 * Prepares a session's folders, statement factory and SessionInfo, and sends notes as xAPI
 * statements to the record store. InitializeCurrentSession works in a fixed order, folders, then
 * factory, then SessionInfo, and stops at the first failure with an error result. The two send
 * methods get the factory and the address from FindTarget, which reaches the manager through its
 * instance, so Awake and the factory step have to come before them. Exceptions while sending end
 * in the console log and do not reach the caller.
 */
#include "app/work/TrekorerSessionManager.hpp"

#include <filesystem>

#include "core/Exceptions.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "portal/Device.hpp"
#include "portal/RestCallHelper.hpp"
#include "portal/SessionManager.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiExtensions.hpp"

namespace Zyvo::Work {
namespace {

namespace fs = std::filesystem;
using Portal::Xapi::Statement;

void CreateFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return;
    // Success is judged by whether the folder exists afterwards, since create_directories also
    // returns false, without an error, for a folder that is already there.
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path))
        throw IOException("Cannot create the folder " + path + ": " + error.message());
}

// The statement's record-store address and the factory of the live session; none (logged) when there is none.
struct AnnotationTarget {
    // A share of its own keeps the factory alive until the send is done, even if the manager gets
    // another one meanwhile.
    std::shared_ptr<const TrekorerXapiStatementFactory> factory;
    std::string url;
};

std::optional<AnnotationTarget> FindTarget() {
    // Outside a portal session notes are dropped quietly; inside one, a manager without a factory
    // is an error that the send methods log.
    if (!Portal::SessionManager::IsPlayingViaPortal()) return std::nullopt;
    TrekorerSessionManager* manager = TrekorerSessionManager::Instance();
    if (!manager || !manager->StatementFactory())
        throw InvalidOperationException("There is no session statement factory.");
    auto factory = manager->StatementFactory();
    std::string url = Portal::XapiExtensions::GetStatementsUrl(*factory->ActivityStatement);
    // Notes are the learner's data: only over https, or to this machine.
    if (!Portal::IsSafeTransport(url))
        throw InvalidOperationException("The LRS address must be an https address (or one of this machine).");
    return AnnotationTarget{std::move(factory), std::move(url)};
}

// An id makes the attempts of one send one statement at the store.
std::string ArrayText(Statement statement) {
    if (!statement.id) statement.id = Guid::NewGuid();
    return statement.ToJsonArrayText();
}

}  // namespace

void TrekorerSessionManager::Awake() {
    _instance.Set(this);
    EnvironmentsPath = (fs::path(Engine::Application::PersistentDataPath()) / "Environments").string();
    try {
        CreateFolder(EnvironmentsPath);
    } catch (const std::exception& error) {
        Engine::Console::LogException(error, this);
    }
}

void TrekorerSessionManager::OnDestroy() { _instance.ClearIf(this); }

// The registration names the folder, so launches with the same registration share one set of
// files. All paths are set before the first folder is made, so when CreateFolder throws they are
// filled in but some folders may not exist.
void TrekorerSessionManager::SetPaths(const std::optional<Statement>& statement) {
    std::string folderName = TestSessionFolderName;
    if (statement) folderName = Portal::XapiExtensions::GetRegistrationGUID(*statement).ToString();
    fs::path session = fs::path(Engine::Application::PersistentDataPath()) / folderName;
    SessionDataPath = session.string();
    ScreenshotsPath = (session / "Screenshots").string();
    VideoshotsPath = (session / "Videoshots").string();
    RecordingsPath = (session / "Recordings").string();
    ViewsPath = (session / "Views").string();
    DownloadsPath = (session / "Downloads").string();
    TempPath = (session / "Temp").string();
    for (const std::string* path : {&SessionDataPath, &ScreenshotsPath, &VideoshotsPath, &RecordingsPath,
                                    &ViewsPath, &DownloadsPath, &TempPath})
        CreateFolder(*path);
}

std::expected<void, Error> TrekorerSessionManager::InitializeCurrentSession() {
    std::shared_ptr<Portal::FullActivityData> data = Portal::SessionManager::ActivityData();
    auto fail = [this](Error error) {
        // Replaces whatever record was there with an empty one, so after a failure readers find no
        // data of an earlier session.
        _currentSessionInfo = std::make_shared<SessionInfo>();
        return Fail(std::move(error));
    };
    try {
        SetPaths(data->ActivityStatement);
    } catch (const IOException& error) {
        // Folder failures have to be caught ahead of the general handler, which would report them
        // as InvalidInput.
        return fail(Error(ErrorKind::IO, error.what(), std::current_exception()));
    } catch (const std::exception& error) {
        // No registration to name the folder by.
        return fail(Error(ErrorKind::InvalidInput, error.what(), std::current_exception()));
    }
    // A start without a statement is a success: it gets the built-in record and needs neither a
    // session ID nor a factory.
    if (!data->ActivityStatement) {
        _currentSessionInfo = SessionInfo::FromDefault();
        return {};
    }
    if (!data->SessionID)
        return fail(Error::Of(ErrorKind::InvalidInput,
                              InvalidOperationException("The activity data has no session ID.")));
    try {
        _statementFactory = std::make_shared<const TrekorerXapiStatementFactory>(
            data->ActivityStatement, data->SessionID, AppManagement::Device::GetDeviceUUID());
    } catch (const std::exception& error) {
        return fail(Error(ErrorKind::InvalidInput, error.what(), std::current_exception()));
    }
    auto info = SessionInfo::FromActivityStatement(*data->ActivityStatement);
    if (!info) return fail(std::move(info.error()));
    _currentSessionInfo = std::move(*info);
    return {};
}

void TrekorerSessionManager::SendAnnotationStatement(std::string_view partName, std::string_view noteText) {
    try {
        auto target = FindTarget();
        if (!target) return;
        Statement statement = target->factory->CreateAnnotationStatement(partName, noteText);
        // Set before queueing, so the queue and the direct send below use the same id; ArrayText
        // leaves an id that is present alone.
        if (!statement.id) statement.id = Guid::NewGuid();
        // Through the session's outbox, so a store that is down loses no note; without one, sent at once.
        if (Portal::SessionManager::QueueStatement(statement, target->url)) return;
        Portal::RestCallHelper::SendPostRequest(target->url, ArrayText(std::move(statement)), nullptr, 3, 4);
    } catch (const std::exception& error) {
        Engine::Console::LogException(error);
    }
}

void TrekorerSessionManager::SendAnnotationWithAttachmentStatement(std::string_view partName,
                                                                   std::string_view noteText,
                                                                   std::vector<std::uint8_t> imageBytes,
                                                                   std::string imageName) {
    try {
        auto target = FindTarget();
        if (!target) return;
        // The factory gets the image bytes first, and only then are they moved into the request
        // together with the hash it returned. Image notes go straight to the store and do not pass
        // through the outbox.
        auto [statement, hash] =
            target->factory->CreateAnnotationWithImageStatement(partName, noteText, imageBytes);
        Portal::RestCallHelper::SendPostRequestWithImage(target->url, ArrayText(std::move(statement)),
                                                         std::move(imageBytes), std::move(imageName),
                                                         std::move(hash), nullptr, 3);
    } catch (const std::exception& error) {
        Engine::Console::LogException(error);
    }
}

}  // namespace Zyvo::Work
