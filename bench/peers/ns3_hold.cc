// The hold model on ns-3: N events pending, each executed event schedules one new event at now + Exp(1).
// Prints "<scheduler> <N> <events per second>" for every scheduler named on the command line.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "ns3/core-module.h"

namespace {

std::mt19937_64 generator(12345);
double Exponential() {
    double u;
    do {
        u = static_cast<double>(generator() >> 11) * 0x1.0p-53;
    } while (u == 0.0);
    return -std::log(u);
}

std::int64_t executed = 0;
std::int64_t target = 0;

void Hold() {
    ns3::Simulator::Schedule(ns3::Seconds(Exponential()), &Hold);
    if (++executed == target) ns3::Simulator::Stop();
}

double Measure(const std::string& scheduler, std::int64_t pending, std::int64_t events) {
    ns3::ObjectFactory factory;
    factory.SetTypeId(scheduler);
    ns3::Simulator::SetScheduler(factory);
    for (std::int64_t i = 0; i < pending; ++i) ns3::Simulator::Schedule(ns3::Seconds(Exponential()), &Hold);
    executed = 0;
    target = events;
    auto start = std::chrono::steady_clock::now();
    ns3::Simulator::Run();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ns3::Simulator::Destroy();
    return static_cast<double>(executed) / took.count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <pending> <events> <scheduler type>...\n", argv[0]);
        return 2;
    }
    std::int64_t pending = std::atoll(argv[1]);
    std::int64_t events = std::atoll(argv[2]);
    for (int i = 3; i < argc; ++i) {
        std::printf("%s %lld %.0f\n", argv[i], static_cast<long long>(pending),
                    Measure(argv[i], pending, events));
        std::fflush(stdout);
    }
    return 0;
}
