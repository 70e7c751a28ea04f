/*
 * Turns each message into a LogEntry, echoes it to standard error and passes it to the registered
 * sinks. The level functions and both exception overloads go through Write, which builds the entry
 * first and then holds one mutex across the echo and the sink calls. The sink list, the id counter
 * and the echo flag are process-wide and share that mutex. ConsoleCapture is a sink on top of
 * this, copying entries into a state guarded by a mutex of its own.
 */
#include "engine/Console.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <typeinfo>

#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace {

struct Sinks {
    // Recursive because Write calls the sinks with it held: a sink that logs locks it again on the
    // same thread.
    std::recursive_mutex mutex;
    std::vector<std::pair<std::uint64_t, Console::Sink>> sinks;
    // Starts at 1, so a default SinkHandle, whose id is 0, never matches a sink.
    std::uint64_t nextId = 1;
    bool echo = true;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Warning:
            return "warning";
        case LogType::Log:
            return "log";
        case LogType::Exception:
            return "exception";
    }
    return "log";
}

}  // namespace

void Console::Write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    if (context) {
        entry.context = Ref<Object>(const_cast<Object*>(context));
        // The name is copied now, so the entry can still show it after the object is gone.
        entry.contextName = context->Name();
    }
    auto* core = detail::Core::current;
    // Other threads leave frame at 0 even while the engine runs; the counter is read here on the
    // main thread only.
    if (core && std::this_thread::get_id() == core->mainThread) entry.frame = core->time.frameCount;
    Sinks& all = TheSinks();
    std::lock_guard guard(all.mutex);
    if (all.echo) {
        if (entry.contextName.empty()) {
            std::fprintf(stderr, "[%s] %s\n", Label(type), entry.message.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s (%s)\n", Label(type), entry.message.c_str(),
                         entry.contextName.c_str());
        }
    }
    for (auto& [id, sink] : all.sinks) sink(entry);
}

void Console::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Console::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Console::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}
void Console::LogAssertion(std::string_view message, const Object* context) {
    Write(LogType::Assert, message, context);
}

void Console::LogException(const std::exception& error, const Object* context) {
    // typeid on a reference to a polymorphic type gives the class actually thrown, not
    // std::exception.
    Write(LogType::Exception, detail::QualifiedTypeName(typeid(error)) + ": " + error.what(), context);
}

void Console::LogException(std::exception_ptr error, const Object* context) {
    // rethrow_exception must not be given a null pointer, so an empty one is dropped without a
    // message.
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        Write(LogType::Exception, "An exception that is not a std::exception was thrown.", context);
    }
}

Console::SinkHandle Console::AddSink(Sink sink) {
    Sinks& all = TheSinks();
    std::lock_guard guard(all.mutex);
    std::uint64_t id = all.nextId++;
    all.sinks.emplace_back(id, std::move(sink));
    return {id};
}

// Waits for a message being written on another thread, so the sink gets no further calls once this
// returns there. An unknown id removes nothing.
void Console::RemoveSink(SinkHandle handle) {
    Sinks& all = TheSinks();
    std::lock_guard guard(all.mutex);
    std::erase_if(all.sinks, [&](auto& entry) { return entry.first == handle.id; });
}

void Console::SetEcho(bool echo) {
    Sinks& all = TheSinks();
    std::lock_guard guard(all.mutex);
    all.echo = echo;
}

bool Console::Echo() {
    Sinks& all = TheSinks();
    std::lock_guard guard(all.mutex);
    return all.echo;
}

// ----- capture -----

struct ConsoleCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

ConsoleCapture::ConsoleCapture() : _state(std::make_shared<State>()) {
    // Held weakly, so a registered sink does not keep a capture's entries alive.
    std::weak_ptr<State> weak = _state;
    _handle = Console::AddSink([weak](const LogEntry& entry) {
        if (auto state = weak.lock()) {
            std::lock_guard guard(state->mutex);
            state->entries.push_back(entry);
        }
    });
}

ConsoleCapture::~ConsoleCapture() { Console::RemoveSink(_handle); }

std::vector<LogEntry> ConsoleCapture::Entries() const {
    std::lock_guard guard(_state->mutex);
    return _state->entries;
}

std::size_t ConsoleCapture::Count(LogType type, std::string_view part) const {
    std::lock_guard guard(_state->mutex);
    // Finding an empty part succeeds at position 0, so the default argument counts the messages of
    // that type whatever their text.
    return static_cast<std::size_t>(std::count_if(
        _state->entries.begin(), _state->entries.end(),
        [&](const LogEntry& e) { return e.type == type && e.message.find(part) != std::string::npos; }));
}

std::vector<std::string> ConsoleCapture::Messages(LogType type) const {
    std::lock_guard guard(_state->mutex);
    std::vector<std::string> messages;
    for (const LogEntry& e : _state->entries) {
        if (e.type == type) messages.push_back(e.message);
    }
    return messages;
}

void ConsoleCapture::Clear() {
    std::lock_guard guard(_state->mutex);
    _state->entries.clear();
}

}  // namespace Zyvo::Engine
