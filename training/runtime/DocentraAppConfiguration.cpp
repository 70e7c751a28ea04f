/*
 * Loads the configuration asset into one shared static reference and searches its part list by
 * key.
 */
#include "training/runtime/DocentraAppConfiguration.hpp"

#include <string>

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Training {

DocentraAppConfiguration& DocentraAppConfiguration::INSTANCE() {
    if (!S_Instance) {
        S_Instance = Engine::Resources::Load<DocentraAppConfiguration>(ResourceName);
        // The throw leaves S_Instance empty, so the next call tries the load again.
        if (!S_Instance) throw Exception("No DocentraAppConfiguration found under resources. Please add.");
    }
    return *S_Instance;
}

DocentraActivityPart* DocentraAppConfiguration::GetActivityPart(std::string_view key) const {
    for (const auto& part : _activityParts) {
        // Empty slots in the list are skipped.
        if (part && part->ActivityKey() == key) return part.Get();
    }
    Engine::Console::LogException(
        KeyNotFoundException("No activity part found with key: " + std::string(key)));
    return nullptr;
}

}  // namespace Zyvo::Training
