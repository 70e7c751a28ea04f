/*
 * Holds tables of embedded resources and looks them up by name, with one replaceable table for the
 * program and one constant, empty table for the library.
 */
#include "simulation/flow/ResourceModule.hpp"

#include <memory>

namespace Zyvo::Util::DLLResources {

namespace {
// Built on first use, so a registration that runs during static initialisation still finds it
// constructed.
std::unique_ptr<ResourceModule>& Entry() {
    static std::unique_ptr<ResourceModule> module;
    return module;
}
}  // namespace

std::vector<std::string> ResourceModule::ResourceNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const ResourceEntry& entry : _entries) names.emplace_back(entry.Name);
    return names;
}

std::optional<std::span<const unsigned char>> ResourceModule::Open(const std::string& name) const {
    for (const ResourceEntry& entry : _entries) {
        // The span points at the registered bytes without copying them; with duplicate names the
        // first entry wins.
        if (name == entry.Name) return std::span<const unsigned char>(entry.Data, entry.Size);
    }
    return std::nullopt;
}

const ResourceModule* ResourceModule::EntryModule() { return Entry().get(); }

const ResourceModule* ResourceModule::LibraryModule() {
    static const ResourceModule library;
    return &library;
}

bool ResourceModule::RegisterEntryModule(const ResourceEntry* entries, std::size_t count) {
    Entry() = std::make_unique<ResourceModule>(entries, count);
    return true;
}

}  // namespace Zyvo::Util::DLLResources
