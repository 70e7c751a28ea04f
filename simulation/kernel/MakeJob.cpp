#include "simulation/kernel/MakeJob.hpp"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZYVO_JOB_BLOCKS_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZYVO_JOB_BLOCKS_PLAIN 1
#endif
#endif

namespace Zyvo::Simulator::Engine::JobBlocks {

#ifdef ZYVO_JOB_BLOCKS_PLAIN
// Sanitizers see every block's own lifetime.
void* Take(std::size_t size) { return ::operator new(size); }
void Give(void* block, std::size_t size) noexcept { ::operator delete(block, size); }
#else
namespace {
// Sizes in steps of Step bytes (the heap's own alignment) up to Largest; larger blocks are not kept.
constexpr std::size_t Step = 16;
constexpr std::size_t Classes = 32;
constexpr std::size_t Largest = Step * Classes;
// Blocks kept per size on one thread; more are given back to the heap.
constexpr std::uint32_t Kept = 4096;

struct FreeBlock {
    FreeBlock* next;
};
struct Shelf {
    FreeBlock* head[Classes];
    std::uint32_t count[Classes];
    // 0: not used yet on this thread, 1: in use, 2: the thread is ending.
    std::uint8_t state;
};
// Plain data, so that reaching it costs no guard; the clean-up at thread exit is set up on first use.
constinit thread_local Shelf shelf{};

struct Sweeper {
    Sweeper() { shelf.state = 1; }
    ~Sweeper() {
        shelf.state = 2;
        for (std::size_t c = 0; c < Classes; ++c) {
            while (FreeBlock* block = shelf.head[c]) {
                shelf.head[c] = block->next;
                ::operator delete(block, (c + 1) * Step);
            }
            shelf.count[c] = 0;
        }
    }
};

std::size_t ClassOf(std::size_t size) { return (size - 1) / Step; }

[[gnu::noinline]] bool Open() {
    if (shelf.state == 0) {
        thread_local Sweeper sweeper;
    }
    return shelf.state == 1;
}
}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > Largest) return ::operator new(size);
    std::size_t c = ClassOf(size);
    if (FreeBlock* block = shelf.head[c]) {
        shelf.head[c] = block->next;
        --shelf.count[c];
        return block;
    }
    return ::operator new((c + 1) * Step);
}

void Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0 || size > Largest) {
        ::operator delete(block, size);
        return;
    }
    std::size_t c = ClassOf(size);
    if (shelf.count[c] >= Kept || (shelf.state != 1 && !Open())) {
        ::operator delete(block, (c + 1) * Step);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = shelf.head[c];
    shelf.head[c] = free;
    ++shelf.count[c];
}
#endif

}  // namespace Zyvo::Simulator::Engine::JobBlocks
