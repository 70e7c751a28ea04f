#pragma once

#include <memory>
#include <string>

#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/LogWriter.hpp"

namespace Zyvo::Utils {

// A log environment on two files opened at construction, whatever Debug says. Log(msg) and DebugLog(msg)
// skip the flush; every other line is flushed.
class BaseLogEnvironment : public Environment {
public:
    // The defaults of drive-letter paths, as relative folders.
    static constexpr const char* InitialLogFilename = "tmp/log/LOG";
    static constexpr const char* InitialTraceFilename = "tmp/log/TRACE";

    // Opens the log file and then the trace file, each with the time stamp; a failure ends the attempt
    // silently (no trace file is tried when the log file fails).
    explicit BaseLogEnvironment(std::shared_ptr<const WallClock> clock = nullptr);
    ~BaseLogEnvironment() override;

    // The installed environment when there is one; otherwise a new BaseLogEnvironment, installed.
    static std::shared_ptr<IEnvironment> CreateEnvironment();

    void Log(const std::string& msg) override;
    void DebugLog(const std::string& msg) override;
    void ErrorLog(const std::string& msg) override;
    void Log(const std::string& msg, const std::string& sender) override;
    void DebugLog(const std::string& msg, const std::string& sender) override;
    void ErrorLog(const std::string& msg, const std::string& sender) override;
    void Trace(const std::string& msg, const std::string& sender) override;

    // Flushes and closes both writers.
    virtual void Dispose();

    const std::string& LogFilename() const { return defaultfilename; }
    const std::string& TraceFilename() const { return tracefilename; }

private:
    void Line(const std::string& text, bool flush);

    TextWriter tw;
    TextWriter tracew;
    std::string defaultfilename = InitialLogFilename;
    std::string tracefilename = InitialTraceFilename;
};

}  // namespace Zyvo::Utils
