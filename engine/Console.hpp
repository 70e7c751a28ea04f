#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// One console message. Rich-text tags such as "<color=green>" are kept in the text as written.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    // The object the message is about, and its name when it was logged.
    Ref<Object> context;
    std::string contextName;
    // The engine frame in which it was logged; 0 outside a running engine.
    std::int64_t frame = 0;
};

// The engine's console log. Safe from any thread; sinks are called on the logging thread, one message at a
// time, in the order logged.
class Console {
public:
    using Sink = std::function<void(const LogEntry&)>;
    struct SinkHandle {
        std::uint64_t id = 0;
    };

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    // "<qualified exception type>: <what()>".
    static void LogException(const std::exception& error, const Object* context = nullptr);
    static void LogException(std::exception_ptr error, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    static SinkHandle AddSink(Sink sink);
    static void RemoveSink(SinkHandle handle);
    // Echo to standard error; on by default.
    static void SetEcho(bool echo);
    static bool Echo();
};

// Collects console messages while it exists (for tests).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Messages of that type whose text contains `part`.
    std::size_t Count(LogType type, std::string_view part = {}) const;
    bool Contains(LogType type, std::string_view part) const { return Count(type, part) > 0; }
    // Messages of that type, their texts only.
    std::vector<std::string> Messages(LogType type) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> _state;
    Console::SinkHandle _handle;
};

}  // namespace Zyvo::Engine
