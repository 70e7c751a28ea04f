/*
 * Sends each log message, formatted once, to the engine console and, when there is a writer, to
 * the log file. The debug calls do so only while Debug() is on, and the sender argument is not
 * used. CreateEnvironment hands out the installed environment and installs a new one only when
 * there is none.
 */
#include "training/runtime/StageSimLogEnvironment.hpp"

#include <ostream>

#include "engine/Console.hpp"

namespace Zyvo::Simulator::Stage {

std::shared_ptr<Utils::IEnvironment> StageSimLogEnvironment::CreateEnvironment() {
    if (std::shared_ptr<Utils::IEnvironment> current = CurrentEnvironmentShared()) return current;
    auto environment = std::make_shared<StageSimLogEnvironment>();
    if (TrySetCurrentEnvironment(environment)) return environment;
    // Reached when another environment was installed after the first check; the caller gets that
    // one and the new object is dropped.
    return CurrentEnvironmentShared();
}

std::shared_ptr<Utils::IEnvironment> StageSimLogEnvironment::CreateEnvironment(
    Utils::IEnvironmentFactory& factory) {
    return Engine::SimLogEnvironment::CreateEnvironment(factory);
}

void StageSimLogEnvironment::ConsoleAndFile(const std::string& msg) {
    const std::string text = FormatMsg(msg);
    Zyvo::Engine::Console::Log(text);
    if (const Utils::TextWriter& writer = LogWriter()) {
        *writer << text << '\n';
        // Flushed after each line, so the text does not wait in the writer's buffer.
        writer->flush();
    }
}

void StageSimLogEnvironment::Log(const std::string& msg) { ConsoleAndFile(msg); }

void StageSimLogEnvironment::Log(const std::string& msg, const std::string&) { ConsoleAndFile(msg); }

void StageSimLogEnvironment::DebugLog(const std::string& msg) {
    if (Debug()) ConsoleAndFile(msg);
}

void StageSimLogEnvironment::DebugLog(const std::string& msg, const std::string&) {
    if (Debug()) ConsoleAndFile(msg);
}

void StageSimLogEnvironment::ErrorLog(const std::string& msg) { ConsoleAndFile(msg); }

std::shared_ptr<Utils::IEnvironment> StageEnvironmentFactory::Create() {
    // A given log writer takes precedence over the file names.
    if (tw) return std::make_shared<StageSimLogEnvironment>(_context, tw, tracew, _clock);
    return std::make_shared<StageSimLogEnvironment>(_context, defaultloggingfilename, defaulttracefilename,
                                                    _clock);
}

}  // namespace Zyvo::Simulator::Stage
