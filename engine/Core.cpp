/*
 * Owns the running engine's scenes, scene objects, components and assets, and makes the changes to
 * them. Attaching, switching, reparenting, moving and cloning lead to Refresh, which compares what
 * a component should be with what it was last told and sends Awake, OnEnable or OnDisable. Destroy
 * only queues; ProcessDestroys later sends the last callbacks and frees. Callbacks may change the
 * world while it is being worked on, so flags are set before a callback runs and lists of pending
 * work hold Refs that are checked again. One Core exists at a time, reached through Core::current.
 */
#include "engine/detail/Core.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/MainThread.hpp"

namespace Zyvo::Engine::detail {

Core* Core::current = nullptr;

namespace {

// A variable that is set but empty counts as unset. With HOME=/home/u and the fallback ".config"
// the result is /home/u/.config; without HOME it is relative to the working directory.
std::filesystem::path HomeFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback;
}

std::string ExecutableFolder() {
    // The link is read with an error_code, so where /proc is unavailable this yields "." instead
    // of throwing.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

std::string OrDefault(const std::string& given, const std::filesystem::path& fallback) {
    return given.empty() ? fallback.string() : given;
}

// Lists a parent before its children and siblings in order. Instantiate relies on this: entry 0 is
// the root, and the order of siblings survives the copy.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectTree(t.GetChild(i).GetSceneObject(), out);
}

}  // namespace

Core::Core(RuntimeOptions givenOptions) : options(std::move(givenOptions)) {
    // Checked before anything is created, and current is set near the end, so a constructor that
    // throws on the way leaves no half-built engine published.
    if (current) throw InvalidOperationException("An engine runtime is already running.");
    mainThread = std::this_thread::get_id();
    time.fixedDeltaTime = options.fixedDeltaTime;
    time.maximumDeltaTime = options.maximumDeltaTime;
    persistentDataPath = OrDefault(options.persistentDataPath,
                                   HomeFolder("XDG_DATA_HOME", ".local/share") / options.identifier);
    // The error_code overloads keep a failed lookup or folder creation from throwing, so startup
    // goes on without the folder.
    std::error_code error;
    temporaryCachePath = OrDefault(options.temporaryCachePath,
                                   std::filesystem::temp_directory_path(error) / options.identifier);
    dataPath = OrDefault(options.dataPath, std::filesystem::path(ExecutableFolder()) / "Data");
    std::filesystem::create_directories(persistentDataPath, error);
    std::filesystem::create_directories(temporaryCachePath, error);
    settings = std::make_unique<SettingsStore>(
        OrDefault(options.settingsFolder, HomeFolder("XDG_CONFIG_HOME", ".config") / options.identifier));

    survivors = &NewScene("DontDestroyOnLoad", -1, SceneData::Kind::Survivors);
    survivors->loaded = true;
    // Not marked loaded, unlike the other two. IsLive also rules this scene out by its kind, so
    // components on blueprints get no Awake or OnEnable.
    blueprints = &NewScene("Blueprints", -1, SceneData::Kind::Blueprints);
    SceneData& untitled = NewScene("Untitled", -1, SceneData::Kind::Normal);
    untitled.loaded = true;
    activeScene = untitled.handle;
    current = this;
    MainThread::Discard();
}

Core::~Core() {
    // Runs while current is still set, so code called during shutdown can reach the engine through
    // Get.
    Shutdown();
    MainThread::Discard();
    current = nullptr;
}

Core& Core::Get() {
    if (!current)
        throw InvalidOperationException(
            "The engine is not running: create a Runtime (or a test World) first.");
    return *current;
}

// ----- objects -----

SceneData* Core::CreationScene() {
    // A scene under construction takes new objects ahead of the active one. If neither is usable a
    // fresh loaded scene becomes the active one, so the result is never null.
    if (buildingScene) return buildingScene;
    if (SceneData* active = FindScene(activeScene); active && active->loaded) return active;
    SceneData& untitled = NewScene("Untitled", -1, SceneData::Kind::Normal);
    untitled.loaded = true;
    activeScene = untitled.handle;
    return &untitled;
}

// The scene must not be null. The object starts as a root with its transform as component 0, a
// position that ReplaceTransform and Instantiate depend on. No callbacks are sent from here.
SceneObject& Core::CreateObject(std::string name, SceneData* scene) {
    auto created = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject& object = *created;
    object._scene = scene;
    // Lets EraseObject find the owning slot without a search; whoever moves an object within the
    // store must update it.
    object._storeIndex = _objects.size();
    _objects.push_back(std::move(created));
    auto transform = std::make_unique<Transform>();
    transform->_sceneObject = &object;
    object._transform = transform.get();
    object._components.push_back(std::move(transform));
    scene->roots.push_back(&object);
    object._activeInHierarchy = scene->kind != SceneData::Kind::Blueprints;
    return object;
}

bool Core::IsLive(const SceneObject& object) const {
    const SceneData* scene = object._scene;
    // A scene being built counts as live before it is loaded, so its components can be woken
    // during the build.
    return scene && scene->kind != SceneData::Kind::Blueprints && (scene->loaded || scene == buildingScene);
}

Component& Core::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& added = *component;
    added._sceneObject = &object;
    object._components.push_back(std::move(component));
    // Comes last because Awake and OnEnable may run inside it, and they need the owner pointer and
    // the place in the component list.
    Refresh(added);
    return added;
}

Component& Core::ReplaceTransform(SceneObject& object, std::unique_ptr<Component> component) {
    // Unchecked cast: the caller must pass a Transform or a class derived from it.
    auto* replacement = static_cast<Transform*>(component.get());
    Transform* old = object._transform;
    replacement->_sceneObject = &object;
    replacement->_localPosition = old->_localPosition;
    replacement->_localRotation = old->_localRotation;
    replacement->_localScale = old->_localScale;
    replacement->_parent = old->_parent.Unwrapped();
    replacement->_children = std::move(old->_children.Unwrapped());
    // The children still point to the old transform, which is about to be freed.
    for (Transform* child : replacement->_children) {
        child->_parent = replacement;
        child->MarkDirty();
    }
    // Swapped in place rather than removed and appended, so the object keeps its position among
    // its siblings.
    if (old->_parent)
        std::replace(old->_parent->_children.begin(), old->_parent->_children.end(), old, replacement);
    object._transform = replacement;
    // This assignment frees the old transform, so the parent, the children and the object must
    // already point to the replacement.
    object._components[0] = std::move(component);
    Refresh(*replacement);
    return *replacement;
}

// Brings one component in line with its object and its own Enabled(). _awoken makes Awake a
// one-time call, and _live records whether OnEnable was the last of the pair sent. Both change
// before the callback, so a nested Refresh from inside it does not send the same one twice.
// Calling this when nothing has changed sends nothing.
void Core::Refresh(Component& component) {
    SceneObject& object = *component._sceneObject;
    bool objectOn = object._activeInHierarchy && IsLive(object) && !component._dying;
    auto* behaviour = dynamic_cast<SceneBehaviour*>(&component);
    if (!objectOn) {
        // An object going off stops its coroutines, even on a component that was already disabled.
        // The branch for a component that is merely disabled, at the end, does not stop them.
        if (behaviour && behaviour->_coroutineCount > 0) StopCoroutines(*behaviour);
        if (component._live) {
            component._live = false;
            if (behaviour) RemoveFromLists(*behaviour);
            Guarded(&component, [&] { component.OnDisable(); });
        }
        return;
    }
    // Only waking and enabling wait for ResumeAwake; switching off was handled above and is never
    // put off. Just the object is noted, since the whole tree is looked at again later.
    if (_awakeSuspended > 0) {
        if (!component._awoken || component._live != component.Enabled()) _awakeBacklog.emplace_back(&object);
        return;
    }
    Ref<Component> alive(&component);
    if (!component._awoken) {
        component._awoken = true;
        Guarded(&component, [&] { component.Awake(); });
        // Awake may have destroyed the component or switched its object off.
        if (!alive || !(object._activeInHierarchy && IsLive(object))) return;
    }
    // Enabled() is read after Awake, so a component that disables itself there gets no OnEnable.
    // If Awake already caused a nested Refresh that enabled it, _live is set and nothing is
    // repeated.
    bool wanted = component.Enabled() && !component._live;
    if (wanted) {
        component._live = true;
        if (behaviour) AddToLists(*behaviour);
        Guarded(&component, [&] { component.OnEnable(); });
    } else if (!component.Enabled() && component._live) {
        component._live = false;
        if (behaviour) RemoveFromLists(*behaviour);
        Guarded(&component, [&] { component.OnDisable(); });
    }
}

void Core::ResumeAwake() {
    // Suspensions nest: with the counter at 2 the first call returns at 1, and the second reaches
    // 0 and works off the backlog.
    if (--_awakeSuspended > 0) return;
    while (!_awakeBacklog.empty()) {
        std::vector<Ref<SceneObject>> backlog;
        // Taken out first because callbacks may add entries; the outer loop repeats until none are
        // left.
        backlog.swap(_awakeBacklog);
        std::vector<SceneObject*> roots;
        std::unordered_set<SceneObject*> seen;
        for (const Ref<SceneObject>& entry : backlog) {
            SceneObject* object = entry.Get();
            if (!object) continue;
            // Each entry is widened to its whole tree, and each tree is taken once. Components are
            // thus woken parent first in hierarchy order, not in the order they entered the
            // backlog.
            SceneObject* root = &object->GetTransform().Root().GetSceneObject();
            if (seen.insert(root).second) roots.push_back(root);
        }
        // Everything is listed before the first callback, as Refs, because a callback may destroy
        // components later in the list.
        std::vector<Ref<Component>> components;
        for (SceneObject* root : roots) {
            std::vector<SceneObject*> tree;
            CollectTree(*root, tree);
            for (SceneObject* object : tree) {
                for (auto& component : object->_components) components.emplace_back(component.get());
            }
        }
        for (const Ref<Component>& entry : components) {
            if (Component* component = entry.Get()) Refresh(*component);
        }
    }
}

void Core::SetActive(SceneObject& object, bool active) {
    if (object._activeSelf == active) return;
    object._activeSelf = active;
    UpdateHierarchy(object);
}

// Works in two passes: first the flags of the subtree, then the callbacks. A callback therefore
// sees the final state of the whole subtree, not one that is half switched.
void Core::UpdateHierarchy(SceneObject& object) {
    std::vector<Ref<Component>> touched;
    auto update = [&](auto& self, SceneObject& at) -> void {
        Transform* parent = at._transform->_parent;
        bool parentOn = parent ? parent->GetSceneObject()._activeInHierarchy
                               : (at._scene && at._scene->kind != SceneData::Kind::Blueprints);
        bool now = at._activeSelf && parentOn;
        // Flags below an unchanged object cannot change, so its branch ends here. Switching off a
        // parent skips a child that was already off itself, with all below it. The starting object
        // goes on regardless, because its scene may have changed while its flag did not.
        if (now == at._activeInHierarchy && &at != &object) return;
        at._activeInHierarchy = now;
        for (auto& component : at._components) touched.emplace_back(component.get());
        for (Transform* child : at._transform->_children) self(self, child->GetSceneObject());
    };
    update(update, object);
    for (const Ref<Component>& entry : touched) {
        if (Component* component = entry.Get()) Refresh(*component);
    }
}

// Leaves the object in neither a child list nor the scene's roots; the caller must place it again
// or erase it.
void Core::DetachFromParent(SceneObject& object) {
    Transform& t = *object._transform;
    if (t._parent) {
        auto& siblings = t._parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t._parent = nullptr;
    } else if (object._scene) {
        auto& roots = object._scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

void Core::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (parent == child._parent) return;
    // Tested before anything is touched, since a loop in the hierarchy would make the recursive
    // walks endless.
    if (parent && parent->IsChildOf(child)) {
        throw InvalidOperationException(
            "A transform cannot become a child of itself or of one of its descendants.");
    }
    // The world pose has to be read while the old parent is still linked, because it depends on
    // that parent.
    Vector3 position = child.Position();
    Quaternion rotation = child.Rotation();
    Vector3 scale = child.LossyScale();
    SceneObject& object = child.GetSceneObject();
    DetachFromParent(object);
    SceneData* scene = object._scene;
    if (parent) {
        child._parent = parent;
        parent->_children.push_back(&child);
        scene = parent->GetSceneObject()._scene;
    } else {
        // With no new parent the object becomes a root of the scene it is already in.
        object._scene->roots.push_back(&object);
    }
    if (scene != object._scene) {
        // A tree shares one scene, so the change covers all descendants and not just the child.
        std::vector<SceneObject*> tree;
        CollectTree(object, tree);
        for (SceneObject* member : tree) member->_scene = scene;
    }
    child.MarkDirty();
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A parent axis scaled to 0 has no inverse, so the world value is kept. World scale 6
        // under parent scale 2 gives 3; under 0 it stays 6.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        child._localPosition = parent ? parent->InverseTransformPoint(position) : position;
        // The parent's rotation is taken out of the world rotation; normalizing removes the
        // rounding error that repeated reparenting would build up.
        child._localRotation =
            parent ? Quaternion::Normalize(Quaternion::Inverse(parent->Rotation()) * rotation) : rotation;
        child._localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                             divide(scale.z, parentScale.z)};
    }
    child.OnParentChanged();
    // The new parent may be off while the old one was on, or the reverse, so activity is worked
    // out afresh.
    UpdateHierarchy(object);
}

void Core::MoveToScene(SceneObject& root, SceneData* scene) {
    // Moving a child alone would leave it in another scene than its parent.
    if (root._transform->_parent)
        throw ArgumentException("Only root scene objects can be moved to another scene.");
    if (root._scene == scene) return;
    DetachFromParent(root);
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    for (SceneObject* member : tree) member->_scene = scene;
    scene->roots.push_back(&root);
    UpdateHierarchy(root);
}

// ----- destruction -----

void Core::Destroy(Object* object, float delay) {
    // A delayed request is held by Ref and does not set _destroyQueued, so an immediate Destroy
    // can still overtake it. At time 2 with a delay of 0.5 it falls due at 2.5.
    if (delay > 0) {
        _timedDestroys.push_back({Ref<Object>(object), time.time + delay});
        return;
    }
    // Keeps an object from being queued twice. The refusals in DestroyNow and DestroyComponent
    // clear the flag again, so a later request is not swallowed.
    if (object->_destroyQueued) return;
    object->_destroyQueued = true;
    _destroyQueue.emplace_back(object);
}

void Core::ProcessTimedDestroys() {
    for (std::size_t i = 0; i < _timedDestroys.size();) {
        // The slack lets an entry fire when rounding left the clock just short: due at 2.5, it
        // already passes at 2.49999995.
        if (_timedDestroys[i].at <= time.time + 1e-7) {
            Object* object = _timedDestroys[i].object.Get();
            // The next entry moves into this place, so i is not advanced.
            _timedDestroys.erase(_timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            if (object) Destroy(object, 0);
        } else {
            ++i;
        }
    }
}

void Core::ProcessDestroys() {
    if (!_timedDestroys.empty()) ProcessTimedDestroys();
    // Runs by index and reads the size anew each time, because callbacks may queue more objects;
    // those are destroyed in the same pass. An entry whose object has already gone with its parent
    // gives null.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        if (Object* object = _destroyQueue[i].Get()) DestroyNow(object);
    }
    _destroyQueue.clear();
}

void Core::DestroyNow(Object* object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectTree(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(*component);
    } else {
        // What is neither a scene object nor a component must be an asset handed over through
        // Adopt.
        auto it =
            std::find_if(_assets.begin(), _assets.end(), [&](auto& asset) { return asset.get() == object; });
        if (it == _assets.end()) {
            object->_destroyQueued = false;
            Console::LogError("Cannot destroy '" + object->Name() + "': the engine does not own it.");
            return;
        }
        _assets.erase(it);
    }
}

void Core::DestroyComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        component._destroyQueued = false;
        Console::LogError(
            "Destroying the transform component is not permitted. Destroy the scene object instead.",
            &component);
        return;
    }
    // Already going, with its object or from a callback of its own destroy.
    if (component._dying) return;
    Ref<Component> alive(&component);
    component._destroyQueued = true;
    // Set before the callbacks: Refresh treats a dying component as off, so enabling it from
    // OnDisable has no effect.
    component._dying = true;
    auto* behaviour = dynamic_cast<SceneBehaviour*>(&component);
    if (component._live) {
        component._live = false;
        if (behaviour) RemoveFromLists(*behaviour);
        Guarded(&component, [&] { component.OnDisable(); });
        if (!alive) return;
    }
    if (behaviour) StopCoroutines(*behaviour);
    // A component that never got Awake gets no OnDestroy either.
    if (component._awoken) {
        Guarded(&component, [&] { component.OnDestroy(); });
        if (!alive) return;
    }
    // Repeated because OnDestroy may have started coroutines or put the component back in a list.
    Forget(component);
    auto& list = component._sceneObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

// Works in rounds and frees nothing until they are over, so callbacks can still reach the other
// members. _dying marks what is already taken; a round that finds no new component ends the loop.
void Core::DestroyObjectTree(SceneObject& root) {
    // A second destroy of a member from a callback leaves it to the first.
    if (root._dying) return;
    // The members: the objects still under the tree when their turn comes (one moved out before then
    // stays), and whatever joins a member during the callbacks (objects created or moved under it,
    // components added to it). Each round sends the callbacks of the newcomers, members first disabled,
    // then destroyed.
    std::vector<Ref<SceneObject>> members;
    auto commit = [&](SceneObject& object) {
        object._dying = true;
        object._destroyQueued = true;
        members.emplace_back(&object);
    };
    // Looks up the current parent chain for a dying object. It is asked just before an object is
    // taken, since an earlier callback in the same round may have moved the object out.
    auto doomed = [](const SceneObject& object) {
        for (const Transform* t = object._transform; t; t = t->_parent) {
            if (t->GetSceneObject()._dying) return true;
        }
        return false;
    };
    commit(root);
    // Limits callbacks that keep creating objects. Rounds 0 to 7 send callbacks; round 8 only
    // checks for leftovers, reports them and stops.
    constexpr int maxRounds = 8;
    std::vector<Ref<SceneObject>> order;
    std::vector<Ref<Component>> components;
    std::unordered_set<const SceneObject*> seen;
    for (int round = 0;; ++round) {
        // The subtrees of the root and of members moved out of it, in hierarchy order.
        order.clear();
        seen.clear();
        auto walk = [&](auto& self, SceneObject& object) -> void {
            // The walks from the root and from each member overlap, so an object already listed is
            // skipped together with its subtree.
            if (!seen.insert(&object).second) return;
            order.emplace_back(&object);
            for (Transform* child : object._transform->_children) self(self, child->GetSceneObject());
        };
        walk(walk, root);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (SceneObject* member = members[i].Get()) walk(walk, *member);
        }
        if (round == maxRounds) {
            bool more = std::any_of(order.begin(), order.end(), [](const Ref<SceneObject>& entry) {
                SceneObject* object = entry.Get();
                if (!object) return false;
                if (!object->_dying) return true;
                return std::any_of(object->_components.begin(), object->_components.end(),
                                   [](const auto& component) { return !component->_dying; });
            });
            if (more) {
                Console::LogError("Objects kept joining '" + root.Name() +
                                  "' while it was destroyed; the last ones went without their callbacks.");
            }
            break;
        }
        components.clear();
        for (const Ref<SceneObject>& entry : order) {
            SceneObject* object = entry.Get();
            if (!object) continue;
            if (!object->_dying) {
                if (!doomed(*object)) continue;
                commit(*object);
            }
            std::size_t first = components.size();
            for (auto& component : object->_components) {
                if (component->_dying) continue;
                // All components of the object are marked before the first of them is called, so
                // none is picked up in a later round or enabled again by a sibling's callback.
                component->_dying = true;
                components.emplace_back(component.get());
            }
            // Starts at first so that only this object's components are disabled here. OnDestroy
            // waits for the loop below, after every object of the round has been handled.
            for (std::size_t i = first; i < components.size(); ++i) {
                Component* component = components[i].Get();
                if (!component || !component->_live) continue;
                component->_live = false;
                if (auto* behaviour = dynamic_cast<SceneBehaviour*>(component)) RemoveFromLists(*behaviour);
                Guarded(component, [&] { component->OnDisable(); });
            }
        }
        // A new object brings at least its transform, so an empty list means that nothing has
        // joined since the last round.
        if (components.empty()) break;
        for (const Ref<Component>& entry : components) {
            Component* component = entry.Get();
            if (!component) continue;
            if (auto* behaviour = dynamic_cast<SceneBehaviour*>(component)) StopCoroutines(*behaviour);
            if (component->_awoken) Guarded(component, [&] { component->OnDestroy(); });
        }
    }
    // Children first, so no transform outlives the parent it points to.
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        // EraseObject also takes children still attached, so a member may be gone before its turn;
        // its Ref then gives null.
        if (SceneObject* member = it->Get()) EraseObject(*member);
    }
}

void Core::Forget(Component& component) {
    if (auto* behaviour = dynamic_cast<SceneBehaviour*>(&component)) {
        RemoveFromLists(*behaviour);
        StopCoroutines(*behaviour);
    }
}

void Core::EraseObject(SceneObject& object) {
    std::size_t index = object._storeIndex;
    if (index >= _objects.size() || _objects[index].get() != &object) return;
    DetachFromParent(object);
    // Children still under it go with it, without callbacks of their own.
    auto& children = object._transform->_children;
    while (!children.empty()) {
        Transform* child = children.back();
        children.pop_back();
        // Already removed from the list being emptied; with the parent cleared, the nested call
        // does not search that list again.
        child->_parent = nullptr;
        EraseObject(child->GetSceneObject());
    }
    // Nothing that is freed stays in a dispatch list or keeps a coroutine.
    for (auto& component : object._components) Forget(*component);
    std::unique_ptr<SceneObject> doomed = std::move(_objects[index]);
    // The last object fills the gap, so nothing has to shift. With four objects stored, erasing
    // slot 1 moves slot 3 there and sets its _storeIndex to 1.
    if (index + 1 != _objects.size()) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_storeIndex = index;
    }
    _objects.pop_back();
    // Freed only once the store is consistent again, in case destructors lead back into the
    // engine.
    doomed.reset();
}

Object& Core::Adopt(std::unique_ptr<Object> asset) {
    Object& adopted = *asset;
    // Ownership passes to the engine, which is what later allows DestroyNow to accept the asset.
    _assets.push_back(std::move(asset));
    return adopted;
}

// ----- copies -----

SceneObject& Core::Instantiate(const SceneObject& original, Transform* parent, bool worldSpace,
                               const Vector3* position, const Quaternion* rotation) {
    std::vector<SceneObject*> sources;
    CollectTree(const_cast<SceneObject&>(original), sources);
    // The whole tree is checked before anything is reserved or created, so this exception leaves
    // the world unchanged.
    for (SceneObject* source : sources) {
        for (auto& component : source->_components) {
            if (!component->GetType().CanCopy()) {
                throw NotSupportedException("Instantiate cannot copy a component of type '" +
                                            component->GetType().FullName() + "'.");
            }
        }
    }
    // Each source object and component gets a slot for its copy up front, so the mapping is
    // complete before the first copy is made.
    HandleRemap remap;
    for (SceneObject* source : sources) {
        remap.entries.push_back(ReserveSlot(*source));
        for (auto& component : source->_components) remap.entries.push_back(ReserveSlot(*component));
    }
    std::sort(remap.entries.begin(), remap.entries.end(), [](auto& a, auto& b) { return a.slot < b.slot; });

    SceneData* scene = parent ? parent->GetSceneObject()._scene : CreationScene();
    Vector3 worldPosition = original.GetTransform().Position();
    Quaternion worldRotation = original.GetTransform().Rotation();
    std::vector<SceneObject*> copies;
    // Awake and OnEnable of the copies are held back until the tree is linked, placed and active.
    SuspendAwake();
    // Cleans up on return and on an exception alike. ResumeAwake comes last, so callbacks run with
    // no remap active and the unused slots released. Unless an outer suspension is in force, the
    // copies are awake before the caller gets the result.
    struct Guard {
        Core& core;
        const HandleRemap& remap;
        ~Guard() {
            activeRemap = nullptr;
            for (auto& entry : remap.entries) ReleaseUnusedSlot(entry.newSlot);
            core.ResumeAwake();
        }
    } guard{*this, remap};
    activeRemap = &remap;
    try {
        for (SceneObject* source : sources) {
            auto created = std::unique_ptr<SceneObject>(new SceneObject(*source, SceneObject::CloneTag{}));
            SceneObject& copy = *created;
            copy._scene = scene;
            copy._storeIndex = _objects.size();
            _objects.push_back(std::move(created));
            copies.push_back(&copy);
            for (auto& component : source->_components) {
                std::unique_ptr<Component> duplicate = component->GetType().Copy(*component);
                duplicate->_sceneObject = &copy;
                copy._components.push_back(std::move(duplicate));
            }
            copy._transform = static_cast<Transform*>(copy._components.front().get());
        }
    } catch (...) {
        for (SceneObject* copy : copies) EraseObject(*copy);
        throw;
    }
    activeRemap = nullptr;
    // Parent links are rebuilt by position, since copies[i] belongs to sources[i]. For sources A,
    // B, C with C under B, the search finds index 1 and copies[2] goes under copies[1]. Entry 0 is
    // skipped because the root is placed separately below.
    for (std::size_t i = 1; i < sources.size(); ++i) {
        Transform* sourceParent = sources[i]->_transform->_parent;
        std::size_t at = static_cast<std::size_t>(
            std::find(sources.begin(), sources.end(), &sourceParent->GetSceneObject()) - sources.begin());
        Transform* copyParent = copies[at]->_transform;
        copies[i]->_transform->_parent = copyParent;
        copyParent->_children.push_back(copies[i]->_transform);
    }
    SceneObject& root = *copies.front();
    root.SetName(original.Name() + "(Clone)");
    Transform& t = *root._transform;
    if (parent) {
        t._parent = parent;
        parent->_children.push_back(&t);
    } else {
        scene->roots.push_back(&root);
    }
    t.MarkDirty();
    if (position) worldPosition = *position;
    if (rotation) worldRotation = *rotation;
    // Under a parent without worldSpace the copy keeps its local pose, relative to the new parent.
    // Otherwise it takes the original's world pose, with a given position or rotation replacing
    // its part.
    if (worldSpace || !parent) {
        t.SetPosition(worldPosition);
        t.SetRotation(worldRotation);
    }
    UpdateHierarchy(root);
    return root;
}

// ----- traversal -----

void Core::ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit) {
    auto walk = [&](auto& self, SceneObject& object) -> void {
        // Nothing below an inactive object is active, so the whole branch can be skipped.
        if (!includeInactive && !object._activeInHierarchy) return;
        visit(object);
        // Runs over the live child list, so visit must not add, remove or reorder children of an
        // object being walked. Destroy is possible from there because it only queues.
        for (Transform* child : object._transform->_children) self(self, child->GetSceneObject());
    };
    auto walkScene = [&](SceneData& scene) {
        if (!scene.loaded) return;
        // A copy, so visit may add or remove roots; roots added meanwhile are not visited.
        std::vector<SceneObject*> roots = scene.roots;
        for (SceneObject* root : roots) walk(walk, *root);
    };
    for (auto& scene : scenes) {
        if (scene->kind == SceneData::Kind::Normal) walkScene(*scene);
    }
    // Objects that outlive scene changes come last. Blueprints are in neither group and are never
    // visited.
    walkScene(*survivors);
}

}  // namespace Zyvo::Engine::detail
