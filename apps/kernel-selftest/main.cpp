// Runs the kernel's self-test and prints its log. The log goes to standard output only: the environment
// installed here holds writers that discard, so the self-test's Debug switch opens no log files.
#include <iostream>
#include <memory>
#include <ostream>

#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/KernelSelfTest.hpp"
#include "simulation/kernel/SimLogEnvironment.hpp"

int main() {
    using namespace Zyvo::Simulator;
    auto discard = [] { return std::make_shared<std::ostream>(nullptr); };
    Zyvo::Utils::Environment::SetCurrentEnvironment(
        std::make_shared<Engine::SimLogEnvironment>(nullptr, discard(), discard()));

    Model::KernelSelfTest& test = Model::KernelSelfTest::instance();
    test.Test();
    test.Run();
    std::cout << "Simulated time at the end: " << test.Status().value_or("0") << " seconds\n";
    return 0;
}
