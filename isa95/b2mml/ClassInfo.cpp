/*
 * Looks up a class description by exact, case-sensitive name; the binary search depends on
 * AllClasses() being sorted by name.
 */
#include "isa95/b2mml/ClassInfo.hpp"

#include <algorithm>

namespace Zyvo::Isa95::B2MML::v0600 {

const ClassInfo* FindClass(std::string_view name) {
    auto classes = AllClasses();
    auto it = std::lower_bound(classes.begin(), classes.end(), name,
                               [](const ClassInfo* c, std::string_view n) { return c->Name < n; });
    return it != classes.end() && (*it)->Name == name ? *it : nullptr;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
