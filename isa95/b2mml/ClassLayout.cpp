/*
 * Flattens a class and its bases into one member table with byte offsets, and finds members by
 * JSON key. The first call of Of for a class builds the table and its hash index, then publishes
 * both through LayoutCache, so later calls need one atomic load. Find probes with the same folded
 * hash that placed the entries.
 */
#include "isa95/b2mml/ClassLayout.hpp"

#include "core/Text.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

namespace {

std::uint32_t FoldedHash(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (char c : key) {
        unsigned char folded = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        hash = (hash ^ folded) * 16777619u;
    }
    return hash;
}

ClassLayout* Build(const ClassInfo& objectClass) {
    auto* layout = new ClassLayout();
    // The levels from the root base down, each with its part of a sample object.
    std::vector<const ClassInfo*> levels;
    for (const ClassInfo* level = &objectClass; level != nullptr; level = level->Base)
        levels.insert(levels.begin(), level);
    void* sample = objectClass.Ops->New();
    char* start = static_cast<char*>(sample);
    std::vector<char*> parts(levels.size());
    void* part = sample;
    // Goes from the class up to its root, as ToBase climbs one level at a time.
    for (std::size_t i = levels.size(); i-- > 0;) {
        parts[i] = static_cast<char*>(part);
        if (levels[i]->Base) part = levels[i]->ToBase(part);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ClassInfo& level = *levels[i];
        for (const MemberInfo& m : level.Members) {
            // A member without a Field keeps the offset of its level's part.
            ClassLayout::Member member{&m, &level, parts[i] - start, -1, -1};
            if (m.Field) member.Offset = static_cast<char*>(m.Field(parts[i])) - start;
            if (m.PresenceFlag >= 0) {
                const MemberInfo& flag = level.Members[static_cast<std::size_t>(m.PresenceFlag)];
                member.FlagOffset = static_cast<char*>(flag.Field(parts[i])) - start;
            }
            layout->Members.push_back(member);
        }
    }
    objectClass.Ops->Delete(sample);
    return layout;
}

}  // namespace

const ClassLayout& ClassLayout::Of(const ClassInfo& objectClass) {
    const ClassLayout* layout = objectClass.LayoutCache.load(std::memory_order_acquire);
    if (layout != nullptr) return *layout;
    ClassLayout* built = Build(objectClass);
    // A power of two lets the mask replace a modulo, and at least half the slots stay empty, which
    // ends every probe: 5 members give 16 slots.
    std::size_t size = 4;
    while (size < built->Members.size() * 2) size *= 2;
    built->_slots.assign(size, 0);
    for (std::size_t i = 0; i < built->Members.size(); ++i) {
        std::size_t slot = FoldedHash(built->Members[i].Info->JsonKey) & (size - 1);
        while (built->_slots[slot] != 0) slot = (slot + 1) & (size - 1);
        // Stored one higher than the index, because 0 marks an empty slot.
        built->_slots[slot] = static_cast<std::uint16_t>(i + 1);
    }
    const ClassLayout* expected = nullptr;
    if (objectClass.LayoutCache.compare_exchange_strong(expected, built, std::memory_order_acq_rel))
        return *built;
    // Another thread published first; expected now points to its layout.
    delete built;
    return *expected;
}

const ClassLayout::Member* ClassLayout::Find(std::string_view key) const {
    std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = FoldedHash(key) & mask; _slots[slot] != 0; slot = (slot + 1) & mask) {
        const Member& member = Members[_slots[slot] - 1u];
        if (member.Info->JsonKey == key || EqualsIgnoreCase(member.Info->JsonKey, key)) return &member;
    }
    return nullptr;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
