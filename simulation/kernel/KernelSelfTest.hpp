#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zyvo::Simulator::Engine {
class ClaimReleaseHandler;
class IClaimable;
class SimContext;
class SimEngine;
template <class T>
class Claimable;
}  // namespace Zyvo::Simulator::Engine

namespace Zyvo::Simulator::Model {

class SimModel;

// A built-in demonstration and smoke test of the kernel: two sequential job chains compete for one
// claimable key, and every step is logged. A host calls Test, then Run, and may watch Status.
class KernelSelfTest {
public:
    // The one instance of the process.
    static KernelSelfTest& instance();

    // Builds the simulation and hands its two chains to the engine; it does not start the engine. A second
    // call builds a new simulation and replaces Context (the first one stays alive, untouched).
    void Test();
    // The engine's Run and Pause; nothing before Test.
    void Run();
    void Pause();

    Engine::SimContext* Context() const;
    // The simulated time of the last time change, as text; none before the first.
    const std::optional<std::string>& Status() const { return _status; }
    void SetStatus(std::optional<std::string> status) { _status = std::move(status); }

    void cl1_OnClaimed();
    void cl1_OnReleased();
    void Engine_OnTimeChanged();

    KernelSelfTest(const KernelSelfTest&) = delete;
    KernelSelfTest& operator=(const KernelSelfTest&) = delete;

private:
    KernelSelfTest() = default;
    ~KernelSelfTest();

    // Everything one Test builds; the context is declared first so that it goes last.
    struct Simulation;

    std::unique_ptr<Simulation> _current;
    std::vector<std::unique_ptr<Simulation>> _previous;
    std::optional<std::string> _status;
};

}  // namespace Zyvo::Simulator::Model
