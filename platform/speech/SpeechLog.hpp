#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/TextForm.hpp"

namespace Zyvo::Platform::Speech {

enum class LogLevel { All, Debug, Status, Warning, Error, Critical, None };

// The speech client's log: lines with a level and a category, sent to one reactor when at or above its
// level. Nothing is written until a reactor is installed.
class LogSystem {
public:
    using Reactor = std::function<void(LogLevel level, std::string_view category, std::string_view message)>;
    // Writes to the engine console: Debug and Status as log lines, Warning as warnings, Error and Critical
    // as errors, each as "[category] message".
    static void InstallDefaultReactors(LogLevel level = LogLevel::Status);
    static void SetReactor(Reactor reactor, LogLevel level);
    static void ClearReactor();
    static void Write(LogLevel level, std::string_view category, std::string_view message);
};

namespace detail {
inline std::string Arg(std::string_view v) { return std::string(v); }
inline std::string Arg(const char* v) { return v ? v : ""; }
inline std::string Arg(const std::string& v) { return v; }
inline std::string Arg(bool v) { return ToText(v); }
inline std::string Arg(double v) { return ToText(v); }
inline std::string Arg(float v) { return ToText(v); }
template <class T>
requires std::is_integral_v<T> std::string Arg(T v) { return ToText(static_cast<std::int64_t>(v)); }
std::string Arg(const std::vector<std::string>& v);
// Replaces "{0}", "{1}", ... by the arguments; other text stays as it is.
std::string Format(std::string_view format, const std::vector<std::string>& args);
}  // namespace detail

// Lines with "{0}"-style placeholders: Log::Debug("Category", "devices: {0}", devices).
class Log {
public:
    template <class... Args>
    static void Debug(std::string_view category, std::string_view format, const Args&... args) {
        Write(LogLevel::Debug, category, format, args...);
    }
    template <class... Args>
    static void Status(std::string_view category, std::string_view format, const Args&... args) {
        Write(LogLevel::Status, category, format, args...);
    }
    template <class... Args>
    static void Warning(std::string_view category, std::string_view format, const Args&... args) {
        Write(LogLevel::Warning, category, format, args...);
    }
    template <class... Args>
    static void Error(std::string_view category, std::string_view format, const Args&... args) {
        Write(LogLevel::Error, category, format, args...);
    }
    template <class... Args>
    static void Critical(std::string_view category, std::string_view format, const Args&... args) {
        Write(LogLevel::Critical, category, format, args...);
    }

private:
    template <class... Args>
    static void Write(LogLevel level, std::string_view category, std::string_view format,
                      const Args&... args) {
        LogSystem::Write(level, category, detail::Format(format, {detail::Arg(args)...}));
    }
};

}  // namespace Zyvo::Platform::Speech
