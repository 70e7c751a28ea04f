#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Zyvo::Engine {

class SceneObject;
class Transform;
struct Vector3;
struct Quaternion;
namespace detail {
class Core;
}
class Object;
namespace detail {

// The process-wide table that gives every live object a slot and a generation. A slot's generation moves on
// when its object goes, so old handles to it read null. Main thread only.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};
extern std::vector<ObjectSlot> objectSlots;

inline Object* LookupObject(std::uint32_t slot, std::uint32_t generation);

// While Instantiate copies a subtree, copies of handles that point into it are redirected to the copies.
struct HandleRemap {
    struct Entry {
        std::uint32_t slot, generation, newSlot, newGeneration;
    };
    std::vector<Entry> entries;  // sorted by slot
    const Entry* Find(std::uint32_t slot, std::uint32_t generation) const;
};
extern thread_local const HandleRemap* activeRemap;

// A slot taken ahead of its object (Instantiate knows the copies' handles before it makes them).
HandleRemap::Entry ReserveSlot(const Object& original);
void ReleaseUnusedSlot(std::uint32_t slot);

// "Zyvo.Engine.Transform" for Zyvo::Engine::Transform.
std::string QualifiedTypeName(const std::type_info& type);

}  // namespace detail

// Flags that keep an object out of the hierarchy view, saved state or the unloading of unused assets.
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator~(HideFlags a) { return static_cast<HideFlags>(~static_cast<std::uint32_t>(a)); }
constexpr bool HasAll(HideFlags value, HideFlags flags) { return (value & flags) == flags; }

// The base of everything the engine can destroy and hand out generation-checked references to: scene
// objects, components and assets. Copying an object gives a new identity with the same name.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // Deliberate: a copy takes the name and hide flags but gets its own slot and instance id (the slot that
    // Instantiate reserved for it, when there is one).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A component's name is its scene object's name.
    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    // Unique for the life of the process, never reused.
    std::int64_t GetInstanceID() const { return _instanceId; }
    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }
    // The qualified type name ("Zyvo.Engine.SceneObject") unless a subclass gives its own text.
    virtual std::string ToString() const;

    // Marks the object for destruction at the end of the current frame, or after `delaySeconds` of scaled
    // time. Until then it stays usable; afterwards every Ref to it reads null. Destroying a scene object
    // destroys its components and children. Null does nothing.
    static void Destroy(Object* object, float delaySeconds = 0);
    static void Destroy(Object& object, float delaySeconds = 0) { Destroy(&object, delaySeconds); }
    // Destroys at once. Not from inside the object's own callbacks.
    static void DestroyImmediate(Object* object);
    // True from the call of Destroy until the object is gone.
    bool IsDestroying() const { return _destroyQueued; }

    // Copies a scene object with its components and children (defined in SceneObject.hpp). References
    // (Ref<T>) held by the copied components that point into the copied subtree are remapped to the copy.
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                                    bool instantiateInWorldSpace = false);
    static SceneObject& Instantiate(const SceneObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent = nullptr);
    // Copies the component's scene object and returns the matching component of the copy.
    template <class T>
    static T& Instantiate(const T& original, Transform* parent = nullptr);
    // Components of type T on scene objects of the loaded scenes (and of survivors), in hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

private:
    friend class detail::Core;
    template <class>
    friend class Ref;
    friend detail::HandleRemap::Entry detail::ReserveSlot(const Object& original);

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    std::int64_t _instanceId = 0;
    std::string _name;
    HideFlags _hideFlags = HideFlags::None;
    bool _destroyQueued = false;
    // Its destroy callbacks have begun: it gets no Awake or OnEnable any more, and a second destroy waits
    // for the first.
    bool _dying = false;
};

namespace detail {
inline Object* LookupObject(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= objectSlots.size()) return nullptr;
    const ObjectSlot& entry = objectSlots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}
}  // namespace detail
}  // namespace Zyvo::Engine
