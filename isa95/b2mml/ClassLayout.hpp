#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// Where the members of a class lie in its objects, inherited ones included, and a table of their JSON keys:
// what the JSON writer and reader need per object without walking the class and its bases each time.
struct ClassLayout {
    struct Member {
        const MemberInfo* Info;
        const ClassInfo* Level;      // the class that declares the member
        std::ptrdiff_t LevelOffset;  // where that class's part of the object starts
        std::ptrdiff_t Offset;       // where the member is, -1 for a derived member
        std::ptrdiff_t FlagOffset;   // where its presence flag is, -1 when it has none
    };

    std::vector<Member> Members;  // the base's first, in declaration order

    // The member whose key equals `key` ignoring letter case (keys of one class never differ only by case).
    const Member* Find(std::string_view key) const;

    // Built on first use and kept for the life of the program, like the description itself.
    static const ClassLayout& Of(const ClassInfo& objectClass);

private:
    std::vector<std::uint16_t> _slots;  // open addressing: member index + 1, 0 when empty
};

}  // namespace Zyvo::Isa95::B2MML::v0600
