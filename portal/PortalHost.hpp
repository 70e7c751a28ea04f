#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.hpp"

namespace Zyvo::Portal {

enum class LogLevel { Info, Warning, Error, Exception };

// What the portal client needs of the engine: the console log, main-thread posts and a once-per-frame poll,
// the stored key-value settings and a few application facts.
class IPortalHost {
public:
    virtual ~IPortalHost() = default;
    // May be called from any thread.
    virtual void Log(LogLevel level, std::string_view message) = 0;
    // Runs the closure on the main thread at the next frame; may be called from any thread.
    virtual void Post(std::function<void()> closure) = 0;
    // Calls poll once per frame on the main thread until it returns false. Main thread only; throws
    // InvalidOperationException when no engine runs.
    virtual void EveryFrame(std::function<bool()> poll) = 0;
    // "" when the key is missing.
    virtual std::string GetStoredString(std::string_view key) = 0;
    virtual void SetStoredString(std::string_view key, std::string_view value) = 0;
    virtual std::filesystem::path PersistentDataPath() = 0;
    // The folder of the stored settings.
    virtual std::filesystem::path ConfigurationFolder() = 0;
    // The application's own identifier (its Android package name).
    virtual std::string ApplicationIdentifier() = 0;
    virtual std::vector<std::string> CommandLineArgs() = 0;
    virtual bool IsAndroid() = 0;
    virtual void Quit() = 0;
};

// The portal client on the running engine: the engine's console, MainThread::Post, a poll hook of the
// current runtime, StoredSettings and Application.
class EnginePortalHost : public IPortalHost {
public:
    void Log(LogLevel level, std::string_view message) override;
    void Post(std::function<void()> closure) override;
    void EveryFrame(std::function<bool()> poll) override;
    std::string GetStoredString(std::string_view key) override;
    void SetStoredString(std::string_view key, std::string_view value) override;
    std::filesystem::path PersistentDataPath() override;
    std::filesystem::path ConfigurationFolder() override;
    std::string ApplicationIdentifier() override;
    std::vector<std::string> CommandLineArgs() override;
    bool IsAndroid() override;
    void Quit() override;

    // Points the Android stand-ins at the engine: their settings come from StoredSettings, and plug-in
    // messages go to the components (IPluginMessageTarget) of the scene object they name, at the next frame.
    // Safe to call again.
    static void BindAndroidSystem();

private:
    struct Polls;
    std::mutex _mutex;
    // Owned by the hook of the runtime that polls them, so a runtime that ends takes its polls along.
    std::weak_ptr<Polls> _polls;
};

// The host in use; the engine host until another is installed.
IPortalHost& PortalHost();
// Installs a host (null restores the engine host). The caller keeps it alive while installed.
void SetPortalHost(IPortalHost* host);

// Console shorthands over PortalHost().
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error);
void LogException(const std::exception_ptr& error);
// An error record at the exception level: its text, as LogException writes an exception's.
void LogException(const Error& error);
// The message of a stored exception, "" for none.
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace Zyvo::Portal
