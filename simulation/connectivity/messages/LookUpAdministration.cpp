#include "simulation/connectivity/messages/LookUpAdministration.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Util::Messages {
namespace {
// Environments are kept when popped and reused by the next push, names included, so that reading a
// telegram allocates nothing once a thread has warmed up.
struct Environment {
    std::vector<std::pair<std::string, double>> entries;
    std::size_t used = 0;
};

struct Stack {
    std::vector<Environment> itsLookups;
    std::size_t depth = 0;
};

Stack& ThisThread() {
    thread_local Stack stack;
    return stack;
}
}  // namespace

LookUpAdministration& LookUpAdministration::instance() {
    static LookUpAdministration administration;
    return administration;
}

void LookUpAdministration::PushEnvironment() {
    Stack& stack = ThisThread();
    if (stack.depth == stack.itsLookups.size()) stack.itsLookups.emplace_back();
    stack.itsLookups[stack.depth++].used = 0;
}

void LookUpAdministration::PopEnvironment() {
    Stack& stack = ThisThread();
    if (stack.depth == 0) throw Zyvo::InvalidOperationException("Stack empty.");
    --stack.depth;
}

void LookUpAdministration::Add(std::string_view name, double value) {
    Stack& stack = ThisThread();
    if (stack.depth == 0) return;
    Environment& env = stack.itsLookups[stack.depth - 1];
    for (std::size_t i = 0; i < env.used; ++i) {
        if (env.entries[i].first == name) {
            env.entries[i].second = value;
            return;
        }
    }
    if (env.used < env.entries.size()) {
        env.entries[env.used].first.assign(name);
        env.entries[env.used].second = value;
    } else {
        env.entries.emplace_back(std::string(name), value);
    }
    ++env.used;
}

double LookUpAdministration::Get(std::string_view name) const {
    const Stack& stack = ThisThread();
    for (std::size_t level = stack.depth; level-- > 0;) {
        const Environment& env = stack.itsLookups[level];
        for (std::size_t i = 0; i < env.used; ++i) {
            if (env.entries[i].first == name) return env.entries[i].second;
        }
    }
    return 0;
}

std::size_t LookUpAdministration::Depth() const { return ThisThread().depth; }

}  // namespace Zyvo::Util::Messages
