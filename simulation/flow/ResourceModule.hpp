#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zyvo::Util::DLLResources {

// One file compiled into the program.
struct ResourceEntry {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

// The resources compiled into one module of the program, in a fixed order. A program embeds a folder with
// zyvo_embed_resources(<target> <name prefix> <folder>) in CMake, which registers the table as the entry
// module's; names are the prefix and the file's path in the folder with "." for "/".
class ResourceModule {
public:
    ResourceModule() = default;
    ResourceModule(const ResourceEntry* entries, std::size_t count) : _entries(entries, entries + count) {}

    std::vector<std::string> ResourceNames() const;
    // The bytes of the resource of exactly that name.
    std::optional<std::span<const unsigned char>> Open(const std::string& name) const;

    // The program's own table, or null when the program embeds none.
    static const ResourceModule* EntryModule();
    // The library's own table (it ships none).
    static const ResourceModule* LibraryModule();
    static bool RegisterEntryModule(const ResourceEntry* entries, std::size_t count);

private:
    std::vector<ResourceEntry> _entries;
};

}  // namespace Zyvo::Util::DLLResources
