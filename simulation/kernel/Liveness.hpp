#pragma once

#include <memory>

namespace Zyvo::Simulator::Engine {

// Tells code that raises notifications whether a handler destroyed the object meanwhile: an owner may drop
// its last reference to a job from inside the job's own JobFinished.
class Liveness {
public:
    Liveness() = default;
    // A copy is another object: it starts alive with a token of its own.
    Liveness(const Liveness&) : Liveness() {}
    Liveness& operator=(const Liveness&) { return *this; }
    ~Liveness() { *_alive = false; }

    std::shared_ptr<const bool> Token() const { return _alive; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zyvo::Simulator::Engine
