/*
 * Walks scene hierarchies depth first and records them twice: as a tree of nodes and as two maps
 * between GUIDs and live objects or components. AddSceneObject gives out new GUIDs, while
 * CreateFromReference fills a fresh structure and takes over the GUIDs that an earlier structure
 * already holds for the same objects. Nodes refer to components by GUID only, so the maps are
 * needed to get from a node back to the live component. Both walks leave out the components that
 * IsSkipped names, but still visit the children of the object that carries them.
 */
#include "training/runtime/ObjectReferenceStructure.hpp"

#include "core/Guid.hpp"
#include "engine/Console.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"

namespace Zyvo::Training {

using Engine::Component;
using Engine::SceneObject;

bool ObjectReferenceStructure::IsSkipped(const Component& component) {
    const Engine::ComponentType& type = component.GetType();
    if (ActivityPartSaveData::IsIgnoredType(type)) return true;
    if (ActivityPartSaveData::ContainsUnsupportedNamespace(type.Namespace())) return true;
    // One of the two flag values is enough to leave the component out.
    Engine::HideFlags flags = component.GetHideFlags();
    return Engine::HasAll(flags, Engine::HideFlags::HideInInspector) ||
           Engine::HasAll(flags, Engine::HideFlags::HideAndDontSave);
}

std::shared_ptr<SceneObjectReferenceStructure> ObjectReferenceStructure::NewNode(
    SceneObject& object, SceneObjectReferenceStructure* parent) {
    auto node = std::make_shared<SceneObjectReferenceStructure>();
    node->_name = object.Name();
    node->_isActive = object.ActiveSelf();
    // A child "Door" under the root "Room" gets "Room/Door". Siblings with equal names get equal
    // paths, so only the GUID tells them apart.
    node->_path = parent ? parent->_path + "/" + object.Name() : object.Name();
    // Only roots go into this list; a child is reachable through its parent, to which the caller
    // adds it.
    if (!parent) _sceneObjectReferenceStructures.push_back(node);
    return node;
}

void ObjectReferenceStructure::AddSceneObject(SceneObject& object, SceneObjectReferenceStructure* parent) {
    auto node = NewNode(object, parent);
    node->_guid = NewGuidText();
    _sceneObjectsIDDictionary.Add(node->_guid, Engine::Ref<SceneObject>(object));
    if (parent) {
        node->_parentGUID = parent->_guid;
        parent->AddChild(node);
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (IsSkipped(component)) continue;
        node->_componentGUIDList.push_back(AddComponentToDictionary(component));
    }
    // Children come last because each copies this node's GUID into its _parentGUID.
    Engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        AddSceneObject(transform.GetChild(i).GetSceneObject(), node.get());
    }
}

void ObjectReferenceStructure::AddSceneObjectFromReference(ObjectReferenceStructure& asBuilt,
                                                           SceneObject& object,
                                                           SceneObjectReferenceStructure* parent) {
    // An object already held is left out with its whole subtree. If a child is listed before its
    // parent, it becomes a root of its own, and the later walk of the parent passes over it here.
    if (HasSceneObject(&object)) {
        Engine::Console::LogError("SceneObject '" + object.Name() +
                                  "' already has references defined. Skipping...");
        return;
    }
    auto node = NewNode(object, parent);
    // The Has test has to come first, since looking up the GUID of an unknown object throws.
    if (asBuilt.HasSceneObject(&object)) {
        node->_guid = asBuilt.GetIDBySceneObject(object);
    } else {
        node->_guid = NewGuidText();
        // Marks objects that the reference structure does not know. A component unknown to it gets
        // a new GUID below but no such mark.
        node->_isNew = true;
    }
    _sceneObjectsIDDictionary.Add(node->_guid, Engine::Ref<SceneObject>(object));
    if (parent) {
        node->_parentGUID = parent->_guid;
        parent->AddChild(node);
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (IsSkipped(component)) continue;
        std::string guid =
            asBuilt.HasComponent(&component) ? asBuilt.GetIDByComponent(component) : NewGuidText();
        _componentsIDDictionary.Add(guid, Engine::Ref<Component>(component));
        node->_componentGUIDList.push_back(guid);
    }
    Engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        AddSceneObjectFromReference(asBuilt, transform.GetChild(i).GetSceneObject(), node.get());
    }
}

std::shared_ptr<ObjectReferenceStructure> ObjectReferenceStructure::CreateFromReference(
    ObjectReferenceStructure& asBuilt, const std::vector<SceneObject*>& objects) {
    // One structure serves the whole list, so an object that appears twice is caught on its second
    // visit. Null entries are passed over.
    auto structure = std::make_shared<ObjectReferenceStructure>();
    for (SceneObject* object : objects) {
        if (object) structure->AddSceneObjectFromReference(asBuilt, *object, nullptr);
    }
    return structure;
}

std::string ObjectReferenceStructure::AddComponentToDictionary(Component& component) {
    if (HasComponent(&component)) {
        Engine::Console::LogError("Component '" + component.GetType().Name() + "' on SceneObject '" +
                                  component.GetSceneObject().Name() +
                                  "' already has references defined. Skipping...");
        // The existing GUID is returned despite the logged error, so the caller's node still
        // refers to the component.
        return GetIDByComponent(component);
    }
    std::string guid = NewGuidText();
    _componentsIDDictionary.Add(guid, Engine::Ref<Component>(component));
    return guid;
}

Component* ObjectReferenceStructure::GetComponentByID(const std::string& guid) {
    return _componentsIDDictionary.Get(guid).Get();
}

std::string ObjectReferenceStructure::GetIDByComponent(Component& component) {
    return _componentsIDDictionary.GetKeyFromValue(Engine::Ref<Component>(component));
}

bool ObjectReferenceStructure::HasComponent(Component* component) {
    // The null test stops the search before a Ref is made from the pointer.
    return component && _componentsIDDictionary.ContainsValue(Engine::Ref<Component>(component));
}

SceneObject* ObjectReferenceStructure::GetSceneObjectByID(const std::string& guid) {
    return _sceneObjectsIDDictionary.Get(guid).Get();
}

std::string ObjectReferenceStructure::GetIDBySceneObject(SceneObject& object) {
    return _sceneObjectsIDDictionary.GetKeyFromValue(Engine::Ref<SceneObject>(object));
}

bool ObjectReferenceStructure::HasSceneObject(SceneObject* object) {
    return object && _sceneObjectsIDDictionary.ContainsValue(Engine::Ref<SceneObject>(object));
}

}  // namespace Zyvo::Training
