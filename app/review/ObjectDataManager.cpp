/*
 * Keeps three process-wide tables: object flags and parameter flags by instance id, and objects by
 * identifier string. The flag methods go through FlagTable, where Get registers an unknown object
 * and Find does not, which decides whether a call leaves an entry behind. All tables hold engine
 * references rather than owning the objects, and each lookup checks that the object still exists
 * before it uses the entry.
 */
#include "app/review/ObjectDataManager.hpp"

#include <unordered_map>

#include "engine/Console.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Tools {

namespace {

// Keyed by instance id, never by address: a new object at a destroyed one's address must not inherit its
// flags.
template <class Flags>
struct FlagTable {
    struct Entry {
        Engine::Ref<Engine::SceneObject> object;
        Flags flags{};
    };
    std::unordered_map<std::int64_t, Entry> entries;

    // Returns null for an unknown id and drops the entry of a destroyed object on the way, so old
    // flags are not seen again. The pointer stays valid while other entries are added, as
    // unordered_map does not move its elements, but not after this entry is erased.
    Entry* Find(const Engine::SceneObject& object) {
        auto found = entries.find(object.GetInstanceID());
        if (found == entries.end()) return nullptr;
        if (!found->second.object) {  // the id's object is gone
            entries.erase(found);
            return nullptr;
        }
        return &found->second;
    }
    // Finds the entry or creates one with zero flags, so the result can be written at once.
    Entry& Get(const Engine::SceneObject& object) {
        if (Entry* entry = Find(object)) return *entry;
        Entry& entry = entries[object.GetInstanceID()];
        // The reference needs a non-const pointer; the table uses it only to tell whether the
        // object still exists.
        entry.object = const_cast<Engine::SceneObject*>(&object);
        return entry;
    }
};

// A local static is built on the first call, so the table is ready even when another static's
// initialisation asks for it.
FlagTable<ObjectFlags>& ObjectFlagsDic() {
    static FlagTable<ObjectFlags> table;
    return table;
}
FlagTable<ParameterFlags>& ParameterFlagsDic() {
    static FlagTable<ParameterFlags> table;
    return table;
}
std::unordered_map<std::string, Engine::Ref<Engine::SceneObject>>& UniqueIdentifierDic() {
    static std::unordered_map<std::string, Engine::Ref<Engine::SceneObject>> table;
    return table;
}

}  // namespace

// Replaces the whole set; AddObjectFlags keeps the bits already there.
void ObjectDataManager::SetObjectFlags(const Engine::SceneObject& object, ObjectFlags flags) {
    ObjectFlagsDic().Get(object).flags = flags;
}

// Reading goes through Get, so a query also adds an entry for an object not seen before.
ObjectFlags ObjectDataManager::GetObjectFlags(const Engine::SceneObject& object) {
    return ObjectFlagsDic().Get(object).flags;
}

void ObjectDataManager::AddObjectFlags(const Engine::SceneObject& object, ObjectFlags flags) {
    auto& entry = ObjectFlagsDic().Get(object);
    entry.flags = entry.flags | flags;
}

// Clears only the given bits: 3 without 1 leaves 2. Find is used so that removing from an unknown
// object adds no entry.
void ObjectDataManager::RemoveObjectFlags(const Engine::SceneObject& object, ObjectFlags flags) {
    if (auto* entry = ObjectFlagsDic().Find(object)) entry->flags = entry->flags & ~flags;
}

void ObjectDataManager::SetParameterFlags(const Engine::SceneObject& object, ParameterFlags flags) {
    ParameterFlagsDic().Get(object).flags = flags;
}

ParameterFlags ObjectDataManager::GetParameterFlags(const Engine::SceneObject& object) {
    return ParameterFlagsDic().Get(object).flags;
}

void ObjectDataManager::AddParameterFlags(const Engine::SceneObject& object, ParameterFlags flags) {
    auto& entry = ParameterFlagsDic().Get(object);
    entry.flags = entry.flags | flags;
}

// Works like RemoveObjectFlags, with the mask computed on the 16-bit values and cast back to the
// enum.
void ObjectDataManager::RemoveParameterFlags(const Engine::SceneObject& object, ParameterFlags flags) {
    if (auto* entry = ParameterFlagsDic().Find(object)) {
        entry->flags = static_cast<ParameterFlags>(static_cast<std::uint16_t>(entry->flags) &
                                                   ~static_cast<std::uint16_t>(flags));
    }
}

// An identifier can be taken over only once its object is destroyed. Registering the same living
// object twice under one identifier is refused with the error too.
void ObjectDataManager::AddSceneObjectIdentifier(const std::string& identifier, Engine::SceneObject& object) {
    auto& table = UniqueIdentifierDic();
    auto found = table.find(identifier);
    if (found != table.end() && found->second) {
        Engine::Console::LogError("SceneObject " + object.Name() +
                                  " cannot be added to uniqueIdentifierDic because identifier '" +
                                  identifier + "' already exists.");
        return;
    }
    table[identifier] = &object;
}

// A miss is logged as an error, so this is meant for identifiers expected to exist, not for
// silently testing whether one is free.
Engine::SceneObject* ObjectDataManager::GetSceneObjectByIdentifier(const std::string& identifier) {
    auto& table = UniqueIdentifierDic();
    auto found = table.find(identifier);
    if (found != table.end() && found->second) return found->second.Get();
    Engine::Console::LogError("Identifier (" + identifier +
                              ") not found in unique identifier dictionary: at " +
                              "ObjectDataManager::GetSceneObjectByIdentifier");
    return nullptr;
}

}  // namespace Zyvo::Tools
