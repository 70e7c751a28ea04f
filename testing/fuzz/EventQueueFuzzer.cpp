// The scheduler's queue under any sequence of operations: adds (at the time being run, later, earlier, at
// equal times and priorities, for jobs already queued), takes with adds from inside the run, bursts that
// cross the sizes at which it splits into buckets, removals and clearing. A sorted reference gets the same
// operations; the first disagreement aborts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include "simulation/kernel/tests/QueueModel.hpp"

namespace {

using Zyvo::Simulator::Testing::QueueModel;
using Pick = QueueModel::Pick;

// Enough to cross the thresholds of the queue below, few enough to keep one input quick.
constexpr std::size_t MostEvents = 60000;

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool Done() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
};

double TimeOf(std::uint8_t code, double now) {
    if (code < 64) return now + code / 16.0;
    if (code < 128) return now;
    if (code < 192) return now + std::ldexp(1.0, (code - 128) / 4 - 8);
    if (code < 250) return std::floor(now) + code % 4;
    if (code < 253) return std::numeric_limits<double>::infinity();
    if (code < 255) return now + 1e12;
    return now - 1;
}

void AddCoded(QueueModel& m, std::uint8_t timeCode, std::uint8_t how) {
    if (m.Size() >= MostEvents) return;
    auto priority = static_cast<std::int32_t>(how & 3) - 1;
    static constexpr Pick picks[] = {Pick::Fresh, Pick::None, Pick::Again, Pick::Running};
    m.Add(TimeOf(timeCode, m.Now()), priority, picks[(how >> 2) & 3], how >> 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QueueModel m(1024);
    Input in{data, size};
    while (!in.Done() && !m.Failed()) {
        std::uint8_t op = in.Byte();
        switch (op >> 5) {
            case 0:
            case 1:
            case 2:
            case 3: {
                // A pass: take the earliest, adding op & 3 events while it runs.
                int adds = op & 3;
                auto add = [&] {
                    for (int i = 0; i < adds; ++i) {
                        std::uint8_t timeCode = in.Byte();
                        AddCoded(m, timeCode, in.Byte());
                    }
                };
                // On an empty queue the events are just added.
                if (m.Empty())
                    add();
                else
                    m.Take(add);
                break;
            }
            case 4: {
                // A burst of events drawn from a seed, with a few distinct priorities.
                std::size_t count = 1 + std::size_t{in.Byte()} * 16;
                std::mt19937 random(op * 256u + in.Byte());
                for (std::size_t i = 0; i < count && m.Size() < MostEvents; ++i) {
                    std::uint32_t r = random();
                    AddCoded(m, static_cast<std::uint8_t>((op & 16) != 0 ? r & 63 : r & 255),
                             static_cast<std::uint8_t>(r >> 8));
                }
                break;
            }
            case 5:
                if ((op & 8) != 0) {
                    m.RemoveMin();
                } else {
                    std::int64_t mod = 2 + (op & 7);
                    m.RemoveWhere(mod, in.Byte() % mod);
                }
                break;
            case 6: {
                // A run of passes that add one event each, then some that add none.
                std::size_t holds = std::size_t{in.Byte()} * 8;
                std::uint8_t timeCode = in.Byte();
                for (std::size_t i = 0; i < holds && !m.Empty(); ++i) {
                    m.Take([&] {
                        AddCoded(m, static_cast<std::uint8_t>(timeCode + i * 7),
                                 static_cast<std::uint8_t>(op + i));
                    });
                }
                for (std::size_t i = 0; i < static_cast<std::size_t>(op & 31) * 32 && !m.Empty(); ++i)
                    m.Take();
                break;
            }
            default:
                if (op == 0xff)
                    m.Clear();
                else
                    m.CheckContents();
                break;
        }
    }
    while (!m.Empty() && !m.Failed()) m.Take();
    m.CheckContents();
    if (m.Failed()) {
        std::fprintf(stderr, "event queue: %s\n", m.fault.c_str());
        std::abort();
    }
    return 0;
}
