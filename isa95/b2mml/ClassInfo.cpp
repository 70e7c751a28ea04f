#include "isa95/b2mml/ClassInfo.hpp"

#include <algorithm>

namespace Zyvo::Isa95::B2MML::v0600 {

std::span<const std::ptrdiff_t> ClassInfo::MemberOffsets() const {
    const std::ptrdiff_t* offsets = MemberOffsetCache.load(std::memory_order_acquire);
    if (offsets == nullptr) {
        // Kept for the life of the program, like the description itself.
        auto* computed = new std::ptrdiff_t[Members.size() + 1];
        void* sample = Ops->New();
        for (std::size_t i = 0; i < Members.size(); ++i) {
            computed[i] = Members[i].Field
                              ? static_cast<char*>(Members[i].Field(sample)) - static_cast<char*>(sample)
                              : -1;
        }
        Ops->Delete(sample);
        const std::ptrdiff_t* expected = nullptr;
        if (MemberOffsetCache.compare_exchange_strong(expected, computed, std::memory_order_acq_rel)) {
            offsets = computed;
        } else {
            delete[] computed;
            offsets = expected;
        }
    }
    return {offsets, Members.size()};
}

const ClassInfo* FindClass(std::string_view name) {
    auto classes = AllClasses();
    auto it = std::lower_bound(classes.begin(), classes.end(), name,
                               [](const ClassInfo* c, std::string_view n) { return c->Name < n; });
    return it != classes.end() && (*it)->Name == name ? *it : nullptr;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
