/*
 * Implements the objects that make up a scene: their creation, their components and the searches
 * for them by name or tag. An object owns its component list, while the core decides which scene
 * it belongs to and carries out activation, attachment and moves. Whether an object is a blueprint
 * or survives loads is not a flag of its own but follows from the kind of scene that holds it.
 * Adding by type name resolves the type and then joins the path for adding by type, which brings
 * in required components first.
 */
#include "engine/SceneObject.hpp"

#include "engine/Console.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

// Copies only the object's own settings. The components, the transform and the scene are not taken
// over here, so the new object is not complete until they have been supplied.
SceneObject::SceneObject(const SceneObject& other, CloneTag)
    : Object(other), _tag(other._tag), _layer(other._layer), _activeSelf(other._activeSelf) {}

SceneObject::~SceneObject() {
    // Components go before the transform they may still look at.
    while (_components.size() > 1) _components.pop_back();
    // The loop above removes from the back, latest first, so only the first entry, the transform,
    // is left for this call. On an empty list both steps do nothing.
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name) {
    detail::Core& core = detail::Core::Get();
    return core.CreateObject(std::move(name), core.CreationScene());
}

SceneObject& SceneObject::CreateBlueprint(std::string name) {
    detail::Core& core = detail::Core::Get();
    // The same creation path as Create; only the scene differs, and that alone is what makes
    // IsBlueprint true.
    return core.CreateObject(std::move(name), core.blueprints);
}

void SceneObject::SetLayer(int layer) {
    // Layers 0 and 31 are accepted; for -1 or 32 it throws before the assignment, so the old layer
    // stays.
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeException::For("layer", "A layer must be in the range 0 to 31.");
    _layer = layer;
}

void SceneObject::SetActive(bool active) { detail::Core::Get().SetActive(*this, active); }

Scene SceneObject::GetScene() const { return _scene ? Scene(_scene->handle) : Scene(); }

bool SceneObject::IsBlueprint() const {
    return _scene && _scene->kind == detail::SceneData::Kind::Blueprints;
}

bool SceneObject::SurvivesSceneLoad() const {
    return _scene && _scene->kind == detail::SceneData::Kind::Survivors;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    return detail::Core::Get().Attach(*this, std::move(component));
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    if (type.IsAbstract()) {
        Console::LogError(
            "Cannot add a component of the abstract type '" + type.FullName() + "' to '" + Name() + "'.",
            this);
        return nullptr;
    }
    for (const ComponentType* required : type.RequiredTypes()) {
        // Required components are attached before the type itself, so they are already there when
        // it is attached. The recursion also brings in what they require in turn, and the lookup
        // avoids a second copy of one already present.
        if (!GetComponent(*required)) AddComponent(*required);
    }
    if (type.IsA(Transform::StaticType())) {
        // An object keeps a single transform. If the current one already is of the requested type
        // it is returned as it is; otherwise, as when a RectTransform is added to an object with a
        // plain Transform, the new one replaces it.
        if (type.IsInstance(*_transform)) return _transform;
        return &detail::AddTransformKind(*this, type.Create());
    }
    return &Attach(type.Create());
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Console::LogError(
            "Cannot add a component of the unknown type '" + std::string(typeName) + "' to '" + Name() + "'.",
            this);
        return nullptr;
    }
    return AddComponent(*type);
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
    for (const auto& component : _components) {
        // The first match in list order wins when several components fit the type.
        if (type.IsInstance(*component)) return component.get();
    }
    return nullptr;
}

int SceneObject::GetComponentIndex(const Component& component) const {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // Compares addresses, so it finds this very component and not another of the same type; -1
        // means it belongs to a different object.
        if (_components[i].get() == &component) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Splits off the first name and leaves the rest to Transform::Find. "/A/B" looks for A among the
// roots and then for B below it; "A/B" accepts an A at any depth.
SceneObject* FindByPath(std::string_view path) {
    bool rooted = path.starts_with('/');
    if (rooted) path.remove_prefix(1);
    std::size_t cut = path.find('/');
    std::string_view first = path.substr(0, cut);
    std::string_view rest = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    SceneObject* found = nullptr;
    detail::Core::Get().ForEachObject(false, [&](SceneObject& object) {
        // The walk is not stopped after a hit, so this test makes the remaining visits do nothing
        // and keeps the first match.
        if (found || object.Name() != first) return;
        if (rooted && object.GetTransform().Parent()) return;
        if (rest.empty()) {
            // The walk leaves out inactive objects, but the path below a match can still lead to
            // one, hence the extra check. If it fails, the search goes on with the next object
            // that has the same first name.
            found = &object;
        } else if (Transform* t = object.GetTransform().Find(rest);
                   t && t->GetSceneObject().ActiveInHierarchy()) {
            found = &t->GetSceneObject();
        }
    });
    return found;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) { return FindByPath(nameOrPath); }

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    detail::Core::Get().ForEachObject(false, [&](SceneObject& object) {
        if (!found && object.CompareTag(tag)) found = &object;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindSceneObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    detail::Core::Get().ForEachObject(false, [&](SceneObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
    });
    return found;
}

void DontDestroyOnLoad(SceneObject& object) {
    detail::Core& core = detail::Core::Get();
    // The whole hierarchy moves, not just the given object: marking a child keeps its root and
    // everything under that root.
    SceneObject& root = object.GetTransform().Root().GetSceneObject();
    // A blueprint stays where it is, since moving it to the survivors would make it an ordinary
    // object of that scene.
    if (root.IsBlueprint()) return;
    core.MoveToScene(root, core.survivors);
}

namespace detail {

Component& AddTransformKind(SceneObject& object, std::unique_ptr<Component> transform) {
    return Core::Get().ReplaceTransform(object, std::move(transform));
}

// A plain function pointer with a context lets callers walk the objects without the core's
// definition; the context is handed back unchanged on each visit.
void ForEachLiveObject(bool includeInactive, void (*visit)(SceneObject&, void*), void* context) {
    Core::Get().ForEachObject(includeInactive, [&](SceneObject& object) { visit(object, context); });
}

}  // namespace detail
}  // namespace Zyvo::Engine
