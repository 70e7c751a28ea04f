/*
 * Keeps a process-wide table from collider address to teleport flags and offers static calls to
 * read, merge, clear and reset them. A marker component fills the table once, on waking, by
 * walking its scene object and descendants. The static calls then work without any marker
 * instance, because the table belongs to no component. Lookups go through one helper that also
 * discards stale entries, so a read can shrink the table.
 */
#include "training/interactions/teleport/ZyvoTeleportMarker.hpp"

#include <map>

#include "engine/Console.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Interactions {

namespace {

struct Entry {
    Engine::Ref<Engine::Collider> collider;
    TeleportMarkerType type = TeleportMarkerType::None;
};

// Built on first use, so calls made while other statics are still being initialised find a working
// map.
std::map<const Engine::Collider*, Entry>& Map() {
    static std::map<const Engine::Collider*, Entry> map;
    return map;
}

// The live entry of the collider; a stale one (its collider destroyed, the address reused) is dropped.
Entry* Find(const Engine::Collider& col) {
    auto& map = Map();
    auto found = map.find(&col);
    if (found == map.end()) return nullptr;
    if (found->second.collider.Get() != &col) {
        map.erase(found);
        return nullptr;
    }
    return &found->second;
}

// Overwrites whatever entry the address has, so callers look it up with Find first. The cast is
// there because Ref holds a non-const collider; the collider itself is not changed here.
void Put(const Engine::Collider& col, TeleportMarkerType type) {
    // The static initialiser runs once, on the first Put. Entries are created only here, so the
    // lookup is in place before the first entry exists.
    static const bool installed = [] {
        Training::ZyvoTeleportMarkerLookup::SetLookup(
            [](const Engine::Collider& collider) { return ZyvoTeleportMarker::GetMarkerType(collider); });
        return true;
    }();
    (void)installed;
    Map()[&col] = Entry{Engine::Ref<Engine::Collider>(const_cast<Engine::Collider*>(&col)), type};
}

template <class Action>
void ForEachCollider(Engine::Transform& at, const Action& action) {
    for (Engine::Collider* collider : at.GetSceneObject().GetComponents<Engine::Collider>())
        action(*collider);
    for (std::size_t i = 0; i < at.ChildCount(); ++i) ForEachCollider(at.GetChild(i), action);
}

}  // namespace

std::string ToString(TeleportMarkerType type) {
    static constexpr std::pair<TeleportMarkerType, const char*> names[] = {
        {TeleportMarkerType::General, "General"},
        {TeleportMarkerType::Tutorial, "Tutorial"},
        {TeleportMarkerType::FeedBack, "FeedBack"},
        {TeleportMarkerType::MarkerGroup1, "MarkerGroup1"},
        {TeleportMarkerType::MarkerGroup2, "MarkerGroup2"},
        {TeleportMarkerType::MarkerGroup3, "MarkerGroup3"},
        {TeleportMarkerType::MarkerGroup4, "MarkerGroup4"},
    };
    std::string text;
    // Names come out in table order, not in the order the flags were combined: Tutorial | General
    // gives "General, Tutorial". Bits without a table row add nothing, so a value made only of
    // such bits reads "None".
    for (const auto& [flag, name] : names) {
        if ((type & flag) == TeleportMarkerType::None) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text.empty() ? "None" : text;
}

TeleportMarkerType ZyvoTeleportMarker::GetMarkerType(const Engine::Collider& col) {
    const Entry* entry = Find(col);
    return entry ? entry->type : TeleportMarkerType::None;
}

void ZyvoTeleportMarker::AddMarkerType(const Engine::Collider& col, TeleportMarkerType type) {
    if (Entry* entry = Find(col)) {
        entry->type = entry->type | type;
    } else {
        Put(col, type);
    }
}

void ZyvoTeleportMarker::RemoveMarkerType(const Engine::Collider& col, TeleportMarkerType type) {
    Entry* entry = Find(col);
    if (!entry) {
        Engine::Console::LogError("Trying to remove Teleport Marker Type but this collider '" + col.Name() +
                                  "' is not present in the dictionary!");
        return;
    }
    entry->type = entry->type & ~type;
    // An entry left without flags is erased, so a later marker can label the collider again
    // instead of finding it taken. The entry pointer is dead after this.
    if (entry->type == TeleportMarkerType::None) Map().erase(&col);
}

void ZyvoTeleportMarker::AddMarkerType(Engine::SceneObject& object, TeleportMarkerType type) {
    ForEachCollider(object.GetTransform(), [&](const Engine::Collider& col) { AddMarkerType(col, type); });
}

void ZyvoTeleportMarker::RemoveMarkerType(Engine::SceneObject& object, TeleportMarkerType type) {
    // A collider without an entry logs an error and the walk goes on to the next one.
    ForEachCollider(object.GetTransform(), [&](const Engine::Collider& col) { RemoveMarkerType(col, type); });
}

void ZyvoTeleportMarker::ResetAll() {
    Map().clear();
    _allowed = TeleportMarkerType::General;
}

void ZyvoTeleportMarker::Awake() {
    Mark(GetTransform());
    // Comes after Mark, as the component has no further work once the table is filled.
    Destroy(this);
}

void ZyvoTeleportMarker::Mark(Engine::Transform& at) {
    for (ZyvoTeleportMarker* marker : at.GetSceneObject().GetComponents<ZyvoTeleportMarker>()) {
        // Another marker on this object owns it. Returning here also skips the children, so the
        // whole branch is left to that marker.
        if (marker != this) return;
    }
    for (Engine::Collider* collider : at.GetSceneObject().GetComponents<Engine::Collider>()) {
        // The first label wins: an existing entry is reported and kept, and the remaining
        // colliders are still handled.
        if (Find(*collider)) {
            Engine::Console::LogError("Cannot add markertype '" + Interactions::ToString(_markerType) +
                                          "' to collider " + collider->ToString() +
                                          " because it already has an entry in the dictionary!",
                                      this);
            continue;
        }
        Put(*collider, _markerType);
    }
    for (std::size_t i = 0; i < at.ChildCount(); ++i) Mark(at.GetChild(i));
}

}  // namespace Zyvo::Interactions
