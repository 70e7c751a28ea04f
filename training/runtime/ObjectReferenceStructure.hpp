#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "training/runtime/SerializableTwoWayDictionary.hpp"

namespace Zyvo::Training {

// One node of a saved hierarchy: a scene object by GUID, its saved components and its children.
class SceneObjectReferenceStructure {
public:
    std::string _name;
    bool _isActive = false;
    std::string _path;
    std::string _guid;
    // Null or empty for a root.
    std::optional<std::string> _parentGUID;
    bool _isNew = false;
    std::vector<std::string> _componentGUIDList;
    std::vector<std::shared_ptr<SceneObjectReferenceStructure>> _childrenReferenceStructureList;

    const std::string& Name() const { return _name; }
    bool IsActive() const { return _isActive; }
    const std::string& Path() const { return _path; }
    const std::string& GUID() const { return _guid; }
    const std::optional<std::string>& ParentGUID() const { return _parentGUID; }
    bool IsNew() const { return _isNew; }
    const std::vector<std::string>& ComponentGUIDList() const { return _componentGUIDList; }
    const std::vector<std::shared_ptr<SceneObjectReferenceStructure>>& ChildrenReferenceStructureList()
        const {
        return _childrenReferenceStructureList;
    }
    void AddChild(std::shared_ptr<SceneObjectReferenceStructure> child) {
        _childrenReferenceStructureList.push_back(std::move(child));
    }
};

// The GUID maps of a scene hierarchy: every scene object and component by a stable GUID.
class ObjectReferenceStructure {
public:
    std::vector<std::shared_ptr<SceneObjectReferenceStructure>> _sceneObjectReferenceStructures;
    SerializableTwoWayDictionary<std::string, Engine::Ref<Engine::SceneObject>> _sceneObjectsIDDictionary;
    SerializableTwoWayDictionary<std::string, Engine::Ref<Engine::Component>> _componentsIDDictionary;

    std::vector<std::shared_ptr<SceneObjectReferenceStructure>>& SceneObjectReferenceStructures() {
        return _sceneObjectReferenceStructures;
    }
    auto& SceneObjectsIDDictionary() { return _sceneObjectsIDDictionary; }
    auto& ComponentsIDDictionary() { return _componentsIDDictionary; }

    // A scene's own structure, for authoring: new GUIDs for everything under the object.
    void AddSceneObject(Engine::SceneObject& object, SceneObjectReferenceStructure* parent);
    // A node for the object and its subtree, with the GUIDs of `asBuilt` where it knows the object.
    void AddSceneObjectFromReference(ObjectReferenceStructure& asBuilt, Engine::SceneObject& object,
                                     SceneObjectReferenceStructure* parent);
    static std::shared_ptr<ObjectReferenceStructure> CreateFromReference(
        ObjectReferenceStructure& asBuilt, const std::vector<Engine::SceneObject*>& objects);
    // The component's GUID; a new one for a component not held yet.
    std::string AddComponentToDictionary(Engine::Component& component);

    // Missing keys and values are KeyNotFoundException; the Has... tests are false for null.
    Engine::Component* GetComponentByID(const std::string& guid);
    std::string GetIDByComponent(Engine::Component& component);
    bool HasComponent(Engine::Component* component);
    Engine::SceneObject* GetSceneObjectByID(const std::string& guid);
    std::string GetIDBySceneObject(Engine::SceneObject& object);
    bool HasSceneObject(Engine::SceneObject* object);

    // Whether the capture leaves this component out altogether.
    static bool IsSkipped(const Engine::Component& component);

private:
    std::shared_ptr<SceneObjectReferenceStructure> NewNode(Engine::SceneObject& object,
                                                           SceneObjectReferenceStructure* parent);
};

}  // namespace Zyvo::Training
