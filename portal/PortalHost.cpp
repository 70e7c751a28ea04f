#include "portal/PortalHost.hpp"

#include <atomic>

namespace Zyvo::Portal {
namespace {

LocalPortalHost& BuiltInHost() {
    static LocalPortalHost host;
    return host;
}

std::atomic<IPortalHost*> g_host{nullptr};

}  // namespace

IPortalHost& PortalHost() {
    IPortalHost* host = g_host.load(std::memory_order_acquire);
    return host ? *host : BuiltInHost();
}

void SetPortalHost(IPortalHost* host) { g_host.store(host, std::memory_order_release); }

void LogInfo(std::string_view message) { PortalHost().Log(LogLevel::Info, message); }
void LogWarning(std::string_view message) { PortalHost().Log(LogLevel::Warning, message); }
void LogError(std::string_view message) { PortalHost().Log(LogLevel::Error, message); }
void LogException(const std::exception& error) { PortalHost().Log(LogLevel::Exception, error.what()); }
void LogException(const std::exception_ptr& error) {
    if (error) PortalHost().Log(LogLevel::Exception, ExceptionText(error));
}

std::string ExceptionText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void LocalPortalHost::Log(LogLevel level, std::string_view message) {
    std::lock_guard guard(_mutex);
    _lines.push_back({level, std::string(message)});
}

void LocalPortalHost::Post(std::function<void()> closure) {
    std::lock_guard guard(_mutex);
    _posted.push_back(std::move(closure));
}

void LocalPortalHost::EveryFrame(std::function<bool()> poll) {
    std::lock_guard guard(_mutex);
    _polls.push_back(std::move(poll));
}

std::string LocalPortalHost::GetStoredString(std::string_view key) {
    std::lock_guard guard(_mutex);
    for (const auto& [k, v] : _settings)
        if (k == key) return v;
    return {};
}

void LocalPortalHost::SetStoredString(std::string_view key, std::string_view value) {
    std::lock_guard guard(_mutex);
    for (auto& [k, v] : _settings) {
        if (k == key) {
            v = value;
            return;
        }
    }
    _settings.emplace_back(std::string(key), std::string(value));
}

std::filesystem::path LocalPortalHost::PersistentDataPath() {
    std::lock_guard guard(_mutex);
    return _persistentDataPath;
}

std::string LocalPortalHost::ApplicationIdentifier() {
    std::lock_guard guard(_mutex);
    return _applicationIdentifier;
}

std::vector<std::string> LocalPortalHost::CommandLineArgs() {
    std::lock_guard guard(_mutex);
    return _args;
}

void LocalPortalHost::Quit() {
    std::lock_guard guard(_mutex);
    _quitRequested = true;
    ++_quitCount;
}

void LocalPortalHost::RunFrame() {
    std::vector<std::function<void()>> posted;
    std::vector<std::function<bool()>> polls;
    {
        std::lock_guard guard(_mutex);
        posted.swap(_posted);
        polls.swap(_polls);
    }
    for (auto& closure : posted) closure();
    std::vector<std::function<bool()>> keep;
    for (auto& poll : polls)
        if (poll()) keep.push_back(std::move(poll));
    std::lock_guard guard(_mutex);
    // Polls added during this frame start at the next one, after the ones kept.
    keep.insert(keep.end(), std::make_move_iterator(_polls.begin()), std::make_move_iterator(_polls.end()));
    _polls.swap(keep);
}

std::size_t LocalPortalHost::PendingPolls() const {
    std::lock_guard guard(_mutex);
    return _polls.size() + _posted.size();
}

std::vector<LocalPortalHost::LogLine> LocalPortalHost::Lines() const {
    std::lock_guard guard(_mutex);
    return _lines;
}

std::size_t LocalPortalHost::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard guard(_mutex);
    std::size_t n = 0;
    for (const LogLine& line : _lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

bool LocalPortalHost::Contains(std::string_view fragment) const {
    std::lock_guard guard(_mutex);
    for (const LogLine& line : _lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::string LocalPortalHost::AllText() const {
    std::lock_guard guard(_mutex);
    std::string all;
    for (const LogLine& line : _lines) all += line.text + "\n";
    return all;
}

void LocalPortalHost::ClearLog() {
    std::lock_guard guard(_mutex);
    _lines.clear();
}

}  // namespace Zyvo::Portal
