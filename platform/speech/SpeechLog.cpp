/*
 * Passes log lines to one process-wide reactor and fills numbered placeholders in their text. The
 * reactor and its level are shared by all threads under one mutex, which is held to read or
 * replace them but not while the reactor runs.
 */
#include "platform/speech/SpeechLog.hpp"

#include <charconv>
#include <mutex>

#include "engine/Console.hpp"

namespace Zyvo::Platform::Speech {
namespace {

struct State {
    std::mutex mutex;
    LogSystem::Reactor reactor;
    LogLevel level = LogLevel::None;
};

State& Shared() {
    // Built on first use, which C++ makes thread-safe, so logging also works during the start-up
    // of other static objects.
    static State state;
    return state;
}

}  // namespace

void LogSystem::InstallDefaultReactors(LogLevel level) {
    SetReactor(
        [](LogLevel at, std::string_view category, std::string_view message) {
            std::string line;
            line.reserve(category.size() + message.size() + 3);
            line.append("[").append(category).append("] ").append(message);
            if (at >= LogLevel::Error) {
                Engine::Console::LogError(line);
            } else if (at == LogLevel::Warning) {
                Engine::Console::LogWarning(line);
            } else {
                Engine::Console::Log(line);
            }
        },
        level);
}

void LogSystem::SetReactor(Reactor reactor, LogLevel level) {
    State& state = Shared();
    std::lock_guard guard(state.mutex);
    state.reactor = std::move(reactor);
    state.level = level;
}

void LogSystem::ClearReactor() { SetReactor(nullptr, LogLevel::None); }

void LogSystem::Write(LogLevel level, std::string_view category, std::string_view message) {
    Reactor reactor;
    {
        State& state = Shared();
        std::lock_guard guard(state.mutex);
        // None ranks above the other levels and would pass any threshold, so it is refused by
        // name.
        if (!state.reactor || level < state.level || level == LogLevel::None) return;
        reactor = state.reactor;
    }
    // Called outside the lock so that a reactor may itself log or install another one; std::mutex
    // would not allow the same thread to lock it again. A reactor replaced on another thread can
    // therefore still receive a line already on its way.
    reactor(level, category, message);
}

namespace detail {

std::string Arg(const std::vector<std::string>& v) {
    std::string joined;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) joined += ", ";
        joined += v[i];
    }
    return joined;
}

std::string Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::size_t index = 0;
                auto [end, error] = std::from_chars(format.data() + i + 1, format.data() + close, index);
                // The whole text between the braces must be an index in range; "{}", "{x}" or
                // "{9}" with three arguments is copied as it stands.
                if (error == std::errc() && end == format.data() + close && index < args.size()) {
                    out += args[index];
                    // The loop's own step then passes the closing brace. Inserted text is not
                    // searched for placeholders.
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace detail
}  // namespace Zyvo::Platform::Speech
