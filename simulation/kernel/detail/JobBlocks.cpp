#include "simulation/kernel/detail/JobBlocks.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZYVO_JOB_BLOCKS_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZYVO_JOB_BLOCKS_PLAIN 1
#endif
#endif

namespace Zyvo::Simulator::Engine::detail::JobBlocks {

#ifdef ZYVO_JOB_BLOCKS_PLAIN
// Sanitizers see every block's own lifetime.
void* Take(std::size_t size) { return ::operator new(size); }
void Give(void* block, std::size_t size) noexcept { ::operator delete(block, size); }
#else
namespace {
// Sizes in steps of Step bytes (the heap's own alignment) up to Largest; larger blocks come from the heap.
constexpr std::size_t Step = 16;
constexpr std::size_t Classes = 32;
constexpr std::size_t Largest = Step * Classes;
// Blocks kept per size on one thread; past that a thread's blocks of the size go to the shared pool.
constexpr std::uint32_t Kept = 4096;
// Blocks a thread takes from the shared pool at once.
constexpr std::uint32_t Batch = 64;
// New blocks are cut from a thread's run, runs from regions that the system may back with huge pages: a model
// with many pending jobs reaches them all through few translation entries.
constexpr std::size_t RunSize = 64 * 1024;
constexpr std::size_t RegionSize = 2 * 1024 * 1024;

struct FreeBlock {
    FreeBlock* next;
};
struct Run {
    char* next;
    std::size_t left;
};

// Shared by every thread: where runs come from, and the blocks threads had no room for. Blocks are never
// given back to the system, so their memory is bounded by the most jobs alive at once.
struct Pool {
    std::mutex mutex;
    FreeBlock* head[Classes] = {};
    std::vector<Run> spareRuns;
    char* region = nullptr;
    std::size_t regionLeft = 0;
};
// Never destroyed: threads may give blocks back while the process ends.
Pool& Shared() {
    static Pool* pool = new Pool;
    return *pool;
}

struct Shelf {
    FreeBlock* head[Classes];
    std::uint32_t count[Classes];
    Run run;
    // 0: not used yet on this thread, 1: in use, 2: the thread is ending.
    std::uint8_t state;
};
// Plain data, so that reaching it costs no guard; the clean-up at thread exit is set up on first use.
constinit thread_local Shelf shelf{};

std::size_t ClassOf(std::size_t size) { return (size - 1) / Step; }

// Moves a list of blocks, whose last one is given, onto the shared list of its size.
void Share(std::size_t c, FreeBlock* first, FreeBlock* last) {
    Pool& pool = Shared();
    std::lock_guard lock(pool.mutex);
    last->next = pool.head[c];
    pool.head[c] = first;
}

// Moves a thread's blocks of one size to the shared pool.
void ShareShelf(std::size_t c) {
    FreeBlock* first = shelf.head[c];
    if (first == nullptr) return;
    FreeBlock* last = first;
    while (last->next != nullptr) last = last->next;
    shelf.head[c] = nullptr;
    shelf.count[c] = 0;
    Share(c, first, last);
}

struct Sweeper {
    Sweeper() { shelf.state = 1; }
    ~Sweeper() {
        shelf.state = 2;
        for (std::size_t c = 0; c < Classes; ++c) ShareShelf(c);
        if (shelf.run.left >= Step) {
            Pool& pool = Shared();
            std::lock_guard lock(pool.mutex);
            pool.spareRuns.push_back(shelf.run);
        }
        shelf.run = {};
    }
};

[[gnu::noinline]] bool Open() {
    if (shelf.state == 0) {
        thread_local Sweeper sweeper;
    }
    return shelf.state == 1;
}

// A region aligned to its size: twice as much is mapped and the ends are given back.
char* MapRegion() {
    void* mapped =
        ::mmap(nullptr, 2 * RegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(mapped);
    std::uintptr_t aligned = (start + RegionSize - 1) & ~(RegionSize - 1);
    std::uintptr_t end = start + 2 * RegionSize;
    if (aligned > start) ::munmap(mapped, aligned - start);
    if (end > aligned + RegionSize)
        ::munmap(reinterpret_cast<void*>(aligned + RegionSize), end - aligned - RegionSize);
    ::madvise(reinterpret_cast<void*>(aligned), RegionSize, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

// A new run for this thread, under the pool's lock: a spare one left by an ended thread, or the next of the
// current region.
Run TakeRun(Pool& pool) {
    if (!pool.spareRuns.empty()) {
        Run run = pool.spareRuns.back();
        pool.spareRuns.pop_back();
        return run;
    }
    if (pool.regionLeft < RunSize) {
        pool.region = MapRegion();
        pool.regionLeft = RegionSize;
    }
    Run run{pool.region, RunSize};
    pool.region += RunSize;
    pool.regionLeft -= RunSize;
    return run;
}

// The next block of this thread's run; the run must have room for it.
void* Cut(std::size_t bytes) {
    char* block = shelf.run.next;
    shelf.run.next += bytes;
    shelf.run.left -= bytes;
    return block;
}

[[gnu::noinline]] void* TakeElsewhere(std::size_t c) {
    const std::size_t bytes = (c + 1) * Step;
    Pool& pool = Shared();
    bool open = shelf.state == 1 || Open();
    {
        std::lock_guard lock(pool.mutex);
        if (FreeBlock* block = pool.head[c]) {
            // The rest of a batch goes onto this thread's shelf.
            FreeBlock* last = block;
            for (std::uint32_t n = 1; open && n < Batch && last->next != nullptr; ++n) last = last->next;
            pool.head[c] = last->next;
            if (last != block) {
                last->next = nullptr;
                shelf.head[c] = block->next;
                for (FreeBlock* b = block->next; b != nullptr; b = b->next) ++shelf.count[c];
            }
            return block;
        }
        // A thread that is ending has given its run back and takes no new one: its blocks come from the heap,
        // and join the pool like any other when given back.
        if (!open) return ::operator new(bytes);
        if (shelf.run.left < bytes) shelf.run = TakeRun(pool);
    }
    return Cut(bytes);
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
    if (shelf.run.left >= (c + 1) * Step) return Cut((c + 1) * Step);
    return TakeElsewhere(c);
}

void Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0 || size > Largest) {
        ::operator delete(block, size);
        return;
    }
    std::size_t c = ClassOf(size);
    auto* free = static_cast<FreeBlock*>(block);
    if (shelf.state != 1 && !Open()) {
        Share(c, free, free);
        return;
    }
    if (shelf.count[c] >= Kept) ShareShelf(c);
    free->next = shelf.head[c];
    shelf.head[c] = free;
    ++shelf.count[c];
}
#endif

}  // namespace Zyvo::Simulator::Engine::detail::JobBlocks
