#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zyvo::Util::Messages {

// The stack of name-to-number environments that formulas read: the class-data mapper pushes one per
// telegram and publishes every field value it reads or writes there.
//
// There is one instance per process, but each thread has a stack of its own, so telegrams read on
// different threads never see each other's values and need not wait for each other.
class LookUpAdministration {
public:
    static LookUpAdministration& instance();

    // Adds a new empty innermost environment.
    void PushEnvironment();
    // Removes the innermost environment; an empty stack is an InvalidOperationException.
    void PopEnvironment();
    // Sets name in the innermost environment; nothing while the stack is empty.
    void Add(std::string_view name, double value);
    // The innermost value of name, or 0 when no environment holds it.
    double Get(std::string_view name) const;
    // How many environments the calling thread has pushed.
    std::size_t Depth() const;

    // The instance's re-entrant lock, for callers that make a sequence of their own atomic.
    std::recursive_mutex& mylock() { return _mylock; }

private:
    LookUpAdministration() = default;

    std::recursive_mutex _mylock;
};

// Pushes an environment for one scope and pops it on every way out.
class ScopedLookUpEnvironment {
public:
    ScopedLookUpEnvironment() { LookUpAdministration::instance().PushEnvironment(); }
    ~ScopedLookUpEnvironment() { LookUpAdministration::instance().PopEnvironment(); }
    ScopedLookUpEnvironment(const ScopedLookUpEnvironment&) = delete;
    ScopedLookUpEnvironment& operator=(const ScopedLookUpEnvironment&) = delete;
};

}  // namespace Zyvo::Util::Messages
