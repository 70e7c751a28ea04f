#pragma once

#include <string>

#include "simulation/kernel/Environment.hpp"

// Writes kernel diagnostics through the current environment; nothing happens while none is installed.
namespace Zyvo::Simulator::KernelLog {

inline void Log(const std::string& msg) {
    if (auto* env = Zyvo::Utils::Environment::CurrentEnvironment()) env->Log(msg);
}
inline void ErrorLog(const std::string& msg) {
    if (auto* env = Zyvo::Utils::Environment::CurrentEnvironment()) env->ErrorLog(msg);
}
inline void DebugLog(const std::string& msg) {
    if (auto* env = Zyvo::Utils::Environment::CurrentEnvironment()) env->DebugLog(msg);
}
inline void DebugLog(const std::string& msg, const std::string& sender) {
    if (auto* env = Zyvo::Utils::Environment::CurrentEnvironment()) env->DebugLog(msg, sender);
}
// Debug lines are built only when they would be written.
inline bool Debugging() { return Zyvo::Utils::Environment::DebugEnabled(); }

}  // namespace Zyvo::Simulator::KernelLog
