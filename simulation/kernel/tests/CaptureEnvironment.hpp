/*
 * Collects log output in memory so that kernel tests can check what was written. While a
 * ScopedCapture lives, its CaptureEnvironment is the current environment, and lines sent to it are
 * appended to one vector in the order they arrive. Tests then search that vector through the
 * scope's arrow operator.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Simulator::Testing {

// Records every line written through the current environment; installs itself for the life of a test.
class CaptureEnvironment : public Zyvo::Utils::Environment {
public:
    struct Line {
        std::string kind;  // "Log", "DebugLog", "ErrorLog" or "Trace"
        std::string msg;
        // Empty when the line came through an overload without a sender.
        std::string sender;
    };

    void Log(const std::string& msg) override { lines.push_back({"Log", msg, {}}); }
    void DebugLog(const std::string& msg) override {
        // Debug lines are dropped unless debug is on, so a test that looks for one must open its
        // scope with ScopedCapture(true).
        if (Debug()) lines.push_back({"DebugLog", msg, {}});
    }
    void ErrorLog(const std::string& msg) override { lines.push_back({"ErrorLog", msg, {}}); }
    void Log(const std::string& msg, const std::string& sender) override {
        lines.push_back({"Log", msg, sender});
    }
    void DebugLog(const std::string& msg, const std::string& sender) override {
        if (Debug()) lines.push_back({"DebugLog", msg, sender});
    }
    void ErrorLog(const std::string& msg, const std::string& sender) override {
        lines.push_back({"ErrorLog", msg, sender});
    }
    void Trace(const std::string& msg, const std::string& sender) override {
        lines.push_back({"Trace", msg, sender});
    }

    // Matches the whole message and ignores the sender.
    bool Contains(const std::string& kind, const std::string& msg) const {
        for (const Line& line : lines) {
            if (line.kind == kind && line.msg == msg) return true;
        }
        return false;
    }
    bool ContainsPrefix(const std::string& kind, const std::string& prefix) const {
        for (const Line& line : lines) {
            if (line.kind == kind && line.msg.starts_with(prefix)) return true;
        }
        return false;
    }

    std::vector<Line> lines;
};

// Installs a fresh capture for one scope and uninstalls it afterwards.
class ScopedCapture {
public:
    explicit ScopedCapture(bool debug = false) : env(std::make_shared<CaptureEnvironment>()) {
        env->SetDebug(debug);
        Zyvo::Utils::Environment::SetCurrentEnvironment(env);
    }
    // Sets the current environment to null, not to the one before, so an inner scope would end the
    // capture of an outer one.
    ~ScopedCapture() { Zyvo::Utils::Environment::SetCurrentEnvironment(nullptr); }
    CaptureEnvironment* operator->() const { return env.get(); }

    std::shared_ptr<CaptureEnvironment> env;
};

}  // namespace Zyvo::Simulator::Testing
