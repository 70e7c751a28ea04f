#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IEnvironmentFactory.hpp"
#include "simulation/kernel/LogWriter.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// The simulation's log environment: lines to standard output and, while files are open, to a log file and
// a trace file, each flushed at once. Files open when Debug is switched on.
class SimLogEnvironment : public Utils::Environment {
public:
    // The defaults of drive-letter paths, as a relative folder.
    static constexpr const char* InitialLoggingFilename = "SimLog/LOG";
    static constexpr const char* InitialTraceFilename = "SimLog/TRACE";
    // Where a file goes when its folder does not exist: the working directory, one name per file.
    static constexpr const char* LogFallbackFilename = "ZYVOSIMLOG";
    static constexpr const char* TraceFallbackFilename = "ZYVOSIMTRACE";

    // No context; the initial file names with time stamp. Opens nothing while Debug is off.
    explicit SimLogEnvironment(std::shared_ptr<const WallClock> clock = nullptr);
    // Installs each writer that is given; the file names keep their initial values, without stamp.
    SimLogEnvironment(SimContext* context, Utils::TextWriter logwriter, Utils::TextWriter tracewriter,
                      std::shared_ptr<const WallClock> clock = nullptr);
    // The given base names, with time stamp. Opens nothing.
    SimLogEnvironment(SimContext* context, const std::string& loggingfilename,
                      const std::string& tracefilename, std::shared_ptr<const WallClock> clock = nullptr);
    ~SimLogEnvironment() override;

    // The installed environment when there is one; otherwise a new one (by the factory when given), which
    // is installed. The first environment installed this way stays.
    static std::shared_ptr<Utils::IEnvironment> CreateEnvironment();
    static std::shared_ptr<Utils::IEnvironment> CreateEnvironment(Utils::IEnvironmentFactory& factory);

    void Log(const std::string& msg) override;
    void DebugLog(const std::string& msg) override;
    void ErrorLog(const std::string& msg) override;
    void Log(const std::string& msg, const std::string& sender) override;
    void DebugLog(const std::string& msg, const std::string& sender) override;
    // To the log file only, never to standard output.
    void ErrorLog(const std::string& msg, const std::string& sender) override;
    // "sender##\tmessage" to the trace file.
    void Trace(const std::string& msg, const std::string& sender) override;
    // Switching on reopens the streams; switching off only stops the debug lines (open files stay open).
    void SetDebug(bool value) override;

    // The simulated time and ":   " before the message while LogTime is on and a context is set.
    virtual std::string FormatMsg(const std::string& msg) const;
    // Flushes and closes both writers.
    virtual void Dispose();
    virtual const std::string& DefaultLoggingFilename() const { return defaultloggingfilename; }
    // A different base name is stored with the current time stamp; no file is reopened.
    virtual void SetDefaultLoggingFilename(const std::string& value);
    virtual const std::string& DefaultTraceFilename() const { return defaulttracefilename; }
    virtual void SetDefaultTraceFilename(const std::string& value);

    const Utils::TextWriter& LogWriter() const { return tw; }
    // A different writer replaces the held one, which is flushed and released.
    void SetLogWriter(Utils::TextWriter writer);
    const Utils::TextWriter& TraceWriter() const { return tracew; }
    void SetTraceWriter(Utils::TextWriter writer);
    SimContext* Context() const { return _context; }
    void SetContext(SimContext* context) { _context = context; }
    void SetClock(std::shared_ptr<const WallClock> clock) { _clock = std::move(clock); }

protected:
    void initStreams();
    void closeStreams();

private:
    // Opens the writer on the stored name, falling back to the working directory when the folder is missing.
    void OpenStream(Utils::TextWriter& writer, std::string& name, const char* fallback,
                    void (SimLogEnvironment::*setName)(const std::string&));
    void WriteLine(Utils::TextWriter& writer, const std::string& text);

    SimContext* _context = nullptr;
    Utils::TextWriter tw;
    Utils::TextWriter tracew;
    std::string defaultloggingfilename = InitialLoggingFilename;
    std::string defaulttracefilename = InitialTraceFilename;
    bool _init = false;
    std::shared_ptr<const WallClock> _clock;
    // Lines from the engine's thread and a real-time clock's thread must not tear each other.
    std::recursive_mutex _lock;
};

}  // namespace Zyvo::Simulator::Engine
