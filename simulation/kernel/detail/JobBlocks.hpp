#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace Zyvo::Simulator::Engine::detail {

namespace JobBlocks {
// Blocks for jobs and their shared counts, kept per thread for reuse: a model makes and drops a job for
// nearly every event it runs. A block may be given back on any thread. Blocks of up to 512 bytes are cut from
// regions the system may back with huge pages and are reused, never returned to the system.
void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;
}  // namespace JobBlocks

// The allocator of MakeJob.
template <class T>
struct JobAllocator {
    using value_type = T;
    JobAllocator() = default;
    template <class U>
    JobAllocator(const JobAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            return std::allocator<T>().allocate(n);
        } else {
            return static_cast<T*>(JobBlocks::Take(n * sizeof(T)));
        }
    }
    void deallocate(T* block, std::size_t n) noexcept {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            std::allocator<T>().deallocate(block, n);
        } else {
            JobBlocks::Give(block, n * sizeof(T));
        }
    }
    template <class U>
    friend bool operator==(const JobAllocator&, const JobAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace Zyvo::Simulator::Engine::detail
