/*
 * Writes log and trace lines through two writers guarded by one lock. The writers are either
 * installed by the caller or opened by initStreams when debugging is switched on, under file names
 * stamped from the clock. Log formats a line, prints it and passes it to WriteLine, and the debug
 * variants go through Log once Debug is on. The lock is recursive because locked methods call one
 * another, as SetDebug does with closeStreams and initStreams.
 */
#include "simulation/kernel/SimLogEnvironment.hpp"

#include <exception>
#include <iostream>

#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

using Utils::TextWriter;

SimLogEnvironment::SimLogEnvironment(std::shared_ptr<const WallClock> clock)
    : _clock(clock ? std::move(clock) : Utils::SystemClock()) {
    // A standard exception while stamping names or opening files is reported on standard output,
    // and the environment is still constructed, without files if none was opened.
    try {
        defaultloggingfilename = Utils::StampedFileName(InitialLoggingFilename, *_clock);
        defaulttracefilename = Utils::StampedFileName(InitialTraceFilename, *_clock);
        initStreams();
    } catch (const std::exception& error) {
        std::cout << "Exception in SimLogEnvironment" << error.what() << '\n';
    }
}

SimLogEnvironment::SimLogEnvironment(SimContext* context, TextWriter logwriter, TextWriter tracewriter,
                                     std::shared_ptr<const WallClock> clock)
    : _context(context), _clock(clock ? std::move(clock) : Utils::SystemClock()) {
    if (logwriter) SetLogWriter(std::move(logwriter));
    if (tracewriter) SetTraceWriter(std::move(tracewriter));
}

SimLogEnvironment::SimLogEnvironment(SimContext* context, const std::string& loggingfilename,
                                     const std::string& tracefilename, std::shared_ptr<const WallClock> clock)
    : _context(context), _clock(clock ? std::move(clock) : Utils::SystemClock()) {
    SetDefaultLoggingFilename(loggingfilename);
    SetDefaultTraceFilename(tracefilename);
}

SimLogEnvironment::~SimLogEnvironment() { closeStreams(); }

std::shared_ptr<Utils::IEnvironment> SimLogEnvironment::CreateEnvironment() {
    if (std::shared_ptr<Utils::IEnvironment> current = CurrentEnvironmentShared()) return current;
    auto environment = std::make_shared<SimLogEnvironment>();
    // Another thread may have installed its environment since the check above. The attempt then
    // fails, and the caller gets the installed one while this one is dropped.
    if (TrySetCurrentEnvironment(environment)) return environment;
    return CurrentEnvironmentShared();
}

std::shared_ptr<Utils::IEnvironment> SimLogEnvironment::CreateEnvironment(
    Utils::IEnvironmentFactory& factory) {
    if (std::shared_ptr<Utils::IEnvironment> current = CurrentEnvironmentShared()) return current;
    std::shared_ptr<Utils::IEnvironment> environment = factory.Create();
    if (TrySetCurrentEnvironment(environment)) return environment;
    return CurrentEnvironmentShared();
}

std::string SimLogEnvironment::FormatMsg(const std::string& msg) const {
    // The prefix also needs an engine on the context; otherwise the message passes through
    // unchanged.
    if (LogTime() && _context != nullptr && _context->Engine()) {
        return ToText(_context->Engine()->SimulatedTime()) + ":   " + msg;
    }
    return msg;
}

void SimLogEnvironment::WriteLine(TextWriter& writer, const std::string& text) {
    if (!writer) return;
    *writer << text << '\n';
    // Flushed per line so that lines already written survive an abrupt end of the process.
    writer->flush();
}

void SimLogEnvironment::Log(const std::string& msg) {
    std::lock_guard guard(_lock);
    const std::string text = FormatMsg(msg);
    std::cout << text << '\n';
    WriteLine(tw, text);
}

// The sender is dropped; only Trace writes it.
void SimLogEnvironment::Log(const std::string& msg, const std::string&) { Log(msg); }

void SimLogEnvironment::DebugLog(const std::string& msg) {
    if (Debug()) Log(msg);
}

void SimLogEnvironment::DebugLog(const std::string& msg, const std::string&) {
    if (Debug()) Log(msg);
}

void SimLogEnvironment::ErrorLog(const std::string& msg) { Log(msg); }

void SimLogEnvironment::ErrorLog(const std::string& msg, const std::string&) {
    std::lock_guard guard(_lock);
    WriteLine(tw, FormatMsg(msg));
}

void SimLogEnvironment::Trace(const std::string& msg, const std::string& sender) {
    std::lock_guard guard(_lock);
    if (tracew) WriteLine(tracew, sender + "##\t" + FormatMsg(msg));
}

void SimLogEnvironment::SetDebug(bool value) {
    std::lock_guard guard(_lock);
    if (value == Debug()) return;
    // A set _init means that initStreams has run before and would return early, so the old writers
    // are closed and the flag cleared to let it open files again.
    if (value && _init) {
        closeStreams();
        _init = false;
    }
    // Must precede initStreams, which does nothing while Debug is off.
    _debug = value;
    if (value) initStreams();
}

void SimLogEnvironment::Dispose() { closeStreams(); }

void SimLogEnvironment::SetDefaultLoggingFilename(const std::string& value) {
    // The comparison is with the stored, already stamped name, so handing back the value of
    // DefaultLoggingFilename does not stamp it twice.
    if (value == defaultloggingfilename) return;
    defaultloggingfilename = Utils::StampedFileName(value, *_clock);
}

void SimLogEnvironment::SetDefaultTraceFilename(const std::string& value) {
    if (value == defaulttracefilename) return;
    defaulttracefilename = Utils::StampedFileName(value, *_clock);
}

void SimLogEnvironment::SetLogWriter(TextWriter writer) {
    std::lock_guard guard(_lock);
    // Installing the held writer again must not close it.
    if (writer == tw) return;
    Utils::CloseWriter(tw);
    tw = std::move(writer);
}

void SimLogEnvironment::SetTraceWriter(TextWriter writer) {
    std::lock_guard guard(_lock);
    if (writer == tracew) return;
    Utils::CloseWriter(tracew);
    tracew = std::move(writer);
}

void SimLogEnvironment::OpenStream(TextWriter& writer, std::string& name, const char* fallback,
                                   void (SimLogEnvironment::*setName)(const std::string&)) {
    // A writer that is already installed is kept, and no file is opened for it.
    if (writer) return;
    Utils::OpenFailure failure;
    writer = Utils::OpenLogFile(name, failure);
    if (writer) return;
    if (failure == Utils::OpenFailure::MissingDirectory) {
        (this->*setName)(fallback);
        // name refers to the field that setName has just changed, so this second attempt uses the
        // stamped fallback name.
        writer = Utils::OpenLogFile(name, failure);
        if (writer) return;
    }
    // Reached when no file could be opened, so that the stored name does not point to a file that
    // is not being written.
    name.clear();
}

void SimLogEnvironment::initStreams() {
    std::lock_guard guard(_lock);
    if (_init || !Debug()) return;
    OpenStream(tw, defaultloggingfilename, LogFallbackFilename,
               &SimLogEnvironment::SetDefaultLoggingFilename);
    OpenStream(tracew, defaulttracefilename, TraceFallbackFilename,
               &SimLogEnvironment::SetDefaultTraceFilename);
    // Set even if a file failed to open, so opening is not retried until SetDebug switches
    // debugging on again.
    _init = true;
}

void SimLogEnvironment::closeStreams() {
    std::lock_guard guard(_lock);
    Utils::CloseWriter(tw);
    Utils::CloseWriter(tracew);
}

}  // namespace Zyvo::Simulator::Engine
