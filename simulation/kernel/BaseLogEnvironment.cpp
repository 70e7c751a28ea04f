/*
 * Writes log lines and trace lines to two separate text files. The log methods go through Line,
 * which drops the text when there is no log writer, so a failed open costs output but raises no
 * error. Trace has its own writer and does not look at the Debug setting.
 */
#include "simulation/kernel/BaseLogEnvironment.hpp"

namespace Zyvo::Utils {

BaseLogEnvironment::BaseLogEnvironment(std::shared_ptr<const WallClock> clock) {
    if (!clock) clock = SystemClock();
    try {
        // Stored before the open, so LogFilename gives the stamped name even when the file could
        // not be opened.
        defaultfilename = StampedFileName(InitialLogFilename, *clock);
        OpenFailure failure;
        tw = OpenLogFile(defaultfilename, failure);
        if (!tw) return;
        tracefilename = StampedFileName(InitialTraceFilename, *clock);
        tracew = OpenLogFile(tracefilename, failure);
    } catch (...) {
        // No file: the environment goes on without it.
    }
}

BaseLogEnvironment::~BaseLogEnvironment() { Dispose(); }

std::shared_ptr<IEnvironment> BaseLogEnvironment::CreateEnvironment() {
    if (std::shared_ptr<IEnvironment> current = CurrentEnvironmentShared()) return current;
    auto environment = std::make_shared<BaseLogEnvironment>();
    // Fails when another environment was installed since the check above; that one is then
    // returned and the new one is released.
    if (TrySetCurrentEnvironment(environment)) return environment;
    return CurrentEnvironmentShared();
}

void BaseLogEnvironment::Line(const std::string& text, bool flush) {
    if (!tw) return;
    *tw << text << '\n';
    if (flush) tw->flush();
}

void BaseLogEnvironment::Log(const std::string& msg) { Line(msg, false); }
// The sender is not written to the file; passing one only forces the flush.
void BaseLogEnvironment::Log(const std::string& msg, const std::string&) { Line(msg, true); }
void BaseLogEnvironment::ErrorLog(const std::string& msg) { Line(msg, true); }
void BaseLogEnvironment::ErrorLog(const std::string& msg, const std::string&) { Line(msg, true); }

void BaseLogEnvironment::DebugLog(const std::string& msg) {
    if (Debug()) Line(msg, false);
}

void BaseLogEnvironment::DebugLog(const std::string& msg, const std::string&) {
    if (Debug()) Line(msg, true);
}

void BaseLogEnvironment::Trace(const std::string& msg, const std::string& sender) {
    if (!tracew) return;
    *tracew << sender << "##\t" << msg << '\n';
    tracew->flush();
}

void BaseLogEnvironment::Dispose() {
    CloseWriter(tw);
    CloseWriter(tracew);
}

}  // namespace Zyvo::Utils
