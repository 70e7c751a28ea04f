/*
 * Gives each Object its identity: an instance id and a slot in a shared table whose generation
 * tells old handles from new ones. Constructors take a slot and the destructor returns it to a
 * free list. During a remapped copy, slots are reserved first, and the copy constructor then
 * claims the one matching its original. Destruction requests and instantiation are passed on to
 * Core.
 */
#include "engine/Object.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/Text.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace detail {

// Constant-initialised, so objects made during static initialisation find the table ready.
constinit std::vector<ObjectSlot> objectSlots;
// Null when no remapping is in effect; copies then simply acquire a slot of their own.
thread_local const HandleRemap* activeRemap = nullptr;

namespace {

// Head of the list of released slots, linked through nextFree. Zero ends the list, which works
// because slot 0 is never handed out.
std::uint32_t firstFree = 0;
std::int64_t nextInstanceId = 1;

std::uint32_t AcquireSlot(Object* object) {
    std::uint32_t slot;
    if (firstFree != 0) {
        slot = firstFree;
        firstFree = objectSlots[slot].nextFree;
    } else {
        if (objectSlots.empty()) objectSlots.emplace_back();  // slot 0 means "no object"
        slot = static_cast<std::uint32_t>(objectSlots.size());
        objectSlots.emplace_back();
    }
    objectSlots[slot].object = object;
    objectSlots[slot].nextFree = 0;
    return slot;
}

// Raising the generation is what invalidates handles: after slot 5 goes from generation 1 to 2, a
// lookup of (5, 1) gives null even once the slot is reused. The slot becomes the next one handed
// out.
void ReleaseSlot(std::uint32_t slot) {
    ObjectSlot& entry = objectSlots[slot];
    entry.object = nullptr;
    ++entry.generation;
    entry.nextFree = firstFree;
    firstFree = slot;
}

}  // namespace

const HandleRemap::Entry* HandleRemap::Find(std::uint32_t slot, std::uint32_t generation) const {
    // The binary search needs entries sorted by slot. The generation is compared as well, so a
    // stale handle to a reused slot isn't redirected.
    auto it = std::lower_bound(entries.begin(), entries.end(), slot,
                               [](const Entry& e, std::uint32_t s) { return e.slot < s; });
    if (it == entries.end() || it->slot != slot || it->generation != generation) return nullptr;
    return &*it;
}

HandleRemap::Entry ReserveSlot(const Object& original) {
    // A null object keeps the slot off the free list yet unoccupied, until a copy claims it or
    // ReleaseUnusedSlot gives it back.
    std::uint32_t slot = AcquireSlot(nullptr);
    return {original._slot, original._generation, slot, objectSlots[slot].generation};
}

void ReleaseUnusedSlot(std::uint32_t slot) {
    // An occupied slot is left to its object's destructor. A free slot also holds null, so release
    // a reservation only once or the free list would link it twice.
    if (slot < objectSlots.size() && objectSlots[slot].object == nullptr) ReleaseSlot(slot);
}

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the text must be released with free. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(type.name());
    return ReplaceAll(std::move(name), "::", ".");
}

}  // namespace detail

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : _instanceId(detail::nextInstanceId++), _name(std::move(name)) {
    _slot = detail::AcquireSlot(this);
    _generation = detail::objectSlots[_slot].generation;
}

// The destroy flags aren't copied, so a copy of an object queued for destruction starts out
// unmarked.
Object::Object(const Object& other)
    : _instanceId(detail::nextInstanceId++), _name(other._name), _hideFlags(other._hideFlags) {
    const detail::HandleRemap::Entry* reserved =
        detail::activeRemap ? detail::activeRemap->Find(other._slot, other._generation) : nullptr;
    // Only the first copy of an original gets the reserved slot; a further one finds it occupied
    // and acquires another.
    if (reserved && detail::objectSlots[reserved->newSlot].object == nullptr) {
        _slot = reserved->newSlot;
        detail::objectSlots[_slot].object = this;
    } else {
        _slot = detail::AcquireSlot(this);
    }
    _generation = detail::objectSlots[_slot].generation;
}

// Runs after the derived destructors, so handles still resolve to the object while those execute.
Object::~Object() { detail::ReleaseSlot(_slot); }

std::string Object::ToString() const { return detail::QualifiedTypeName(typeid(*this)); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    detail::Core::Get().Destroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    detail::Core::Get().DestroyNow(object);
}

SceneObject& Object::Instantiate(const SceneObject& original, Transform* parent,
                                 bool instantiateInWorldSpace) {
    return detail::Core::Get().Instantiate(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

SceneObject& Object::Instantiate(const SceneObject& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent) {
    return detail::Core::Get().Instantiate(original, parent, true, &position, &rotation);
}

}  // namespace Zyvo::Engine
