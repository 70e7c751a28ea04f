#pragma once

#include <chrono>
#include <string>

#include "core/Event.hpp"

namespace Zyvo::Utils {

// The process-wide logging facade of the simulation library. A sender is passed as its text form.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    virtual void Log(const std::string& msg) = 0;
    virtual void DebugLog(const std::string& msg) = 0;
    virtual void ErrorLog(const std::string& msg) = 0;
    virtual void Log(const std::string& msg, const std::string& sender) = 0;
    virtual void DebugLog(const std::string& msg, const std::string& sender) = 0;
    virtual void ErrorLog(const std::string& msg, const std::string& sender) = 0;
    virtual void Trace(const std::string& msg, const std::string& sender) = 0;

    virtual std::chrono::system_clock::time_point StartTime() const = 0;
    virtual void SetStartTime(std::chrono::system_clock::time_point value) = 0;
    virtual std::chrono::nanoseconds TimeHorizon() const = 0;
    virtual void SetTimeHorizon(std::chrono::nanoseconds value) = 0;
    virtual bool Debug() const = 0;
    virtual void SetDebug(bool value) = 0;
    virtual bool LogTime() const = 0;
    virtual void SetLogTime(bool value) = 0;

    // Not raised by the kernel itself.
    Zyvo::Event<> OnStarted;
    Zyvo::Event<> OnPause;
};

}  // namespace Zyvo::Utils
