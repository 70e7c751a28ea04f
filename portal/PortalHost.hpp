#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Zyvo::Portal {

enum class LogLevel { Info, Warning, Error, Exception };

// What the portal client needs of the engine: the console log, main-thread posts and a once-per-frame poll,
// the stored key-value settings and a few application facts. The engine binds its own implementation;
// LocalPortalHost serves headless programs and tests.
class IPortalHost {
public:
    virtual ~IPortalHost() = default;
    // May be called from any thread.
    virtual void Log(LogLevel level, std::string_view message) = 0;
    // Runs the closure on the main thread at the next frame; may be called from any thread.
    virtual void Post(std::function<void()> closure) = 0;
    // Calls poll once per frame on the main thread until it returns false.
    virtual void EveryFrame(std::function<bool()> poll) = 0;
    // "" when the key is missing.
    virtual std::string GetStoredString(std::string_view key) = 0;
    virtual void SetStoredString(std::string_view key, std::string_view value) = 0;
    virtual std::filesystem::path PersistentDataPath() = 0;
    // The application's own identifier (its Android package name).
    virtual std::string ApplicationIdentifier() = 0;
    virtual std::vector<std::string> CommandLineArgs() = 0;
    virtual bool IsAndroid() = 0;
    virtual void Quit() = 0;
};

// The host in use; a LocalPortalHost until another is installed.
IPortalHost& PortalHost();
// Installs a host (null restores the built-in local host). The caller keeps it alive while installed.
void SetPortalHost(IPortalHost* host);

// Console shorthands over PortalHost().
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error);
void LogException(const std::exception_ptr& error);
// The message of a stored exception, "" for none.
std::string ExceptionText(const std::exception_ptr& error);

// A headless host: frames are run by whoever drives it, the log is kept in memory, settings live in a map.
class LocalPortalHost : public IPortalHost {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    void Log(LogLevel level, std::string_view message) override;
    void Post(std::function<void()> closure) override;
    void EveryFrame(std::function<bool()> poll) override;
    std::string GetStoredString(std::string_view key) override;
    void SetStoredString(std::string_view key, std::string_view value) override;
    std::filesystem::path PersistentDataPath() override;
    std::string ApplicationIdentifier() override;
    std::vector<std::string> CommandLineArgs() override;
    bool IsAndroid() override { return _android; }
    void Quit() override;

    // Runs one frame: posted closures in order, then every poll.
    void RunFrame();
    std::size_t PendingPolls() const;

    void SetPersistentDataPath(std::filesystem::path path) { _persistentDataPath = std::move(path); }
    void SetApplicationIdentifier(std::string id) { _applicationIdentifier = std::move(id); }
    void SetCommandLineArgs(std::vector<std::string> args) { _args = std::move(args); }
    void SetAndroid(bool android) { _android = android; }
    bool QuitRequested() const { return _quitRequested; }
    int QuitCount() const { return _quitCount; }

    std::vector<LogLine> Lines() const;
    // Lines of this level whose text contains the fragment.
    std::size_t Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    std::string AllText() const;
    void ClearLog();

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<bool()>> _polls;
    std::vector<std::pair<std::string, std::string>> _settings;
    std::filesystem::path _persistentDataPath;
    std::string _applicationIdentifier = "com.zyvo.app";
    std::vector<std::string> _args;
    bool _android = false;
    bool _quitRequested = false;
    int _quitCount = 0;
};

}  // namespace Zyvo::Portal
