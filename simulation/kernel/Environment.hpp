#pragma once

#include <memory>

#include "simulation/kernel/IEnvironment.hpp"

namespace Zyvo::Utils {

// The do-nothing base of every logging environment, and the holder of the current one.
class Environment : public IEnvironment {
public:
    void Log(const std::string&) override {}
    void DebugLog(const std::string&) override {}
    void ErrorLog(const std::string&) override {}
    void Log(const std::string&, const std::string&) override {}
    void DebugLog(const std::string&, const std::string&) override {}
    void ErrorLog(const std::string&, const std::string&) override {}
    void Trace(const std::string&, const std::string&) override {}

    std::chrono::system_clock::time_point StartTime() const override { return starttime; }
    void SetStartTime(std::chrono::system_clock::time_point value) override { starttime = value; }
    std::chrono::nanoseconds TimeHorizon() const override { return timehorizon; }
    void SetTimeHorizon(std::chrono::nanoseconds value) override { timehorizon = value; }
    bool Debug() const override { return _debug; }
    void SetDebug(bool value) override { _debug = value; }
    bool LogTime() const override { return _logTime; }
    void SetLogTime(bool value) override { _logTime = value; }

    // The environment every class of the library writes to; null when none is installed, and then
    // nothing is logged. The pointer stays valid for the life of the process: a replaced environment
    // is kept alive, because another thread may still be writing to it.
    static IEnvironment* CurrentEnvironment();
    static std::shared_ptr<IEnvironment> CurrentEnvironmentShared();
    // Replaces whatever is installed; null uninstalls.
    static void SetCurrentEnvironment(std::shared_ptr<IEnvironment> environment);
    // Installs only when none is installed; true when it did.
    static bool TrySetCurrentEnvironment(std::shared_ptr<IEnvironment> environment);

    // True when an environment is installed and its Debug is on: debug lines are built only then.
    static bool DebugEnabled() {
        IEnvironment* env = CurrentEnvironment();
        return env != nullptr && env->Debug();
    }

protected:
    bool _debug = false;
    std::chrono::system_clock::time_point starttime{};
    std::chrono::nanoseconds timehorizon{0};
    bool _logTime = false;
};

}  // namespace Zyvo::Utils
