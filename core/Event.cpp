/*
 * Draws event handle ids from an atomic counter starting at 1, as 0 means no handle.
 */
#include "core/Event.hpp"

namespace Zyvo::detail {

std::uint64_t NextEventHandleId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Zyvo::detail
