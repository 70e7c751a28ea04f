#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/ComponentType.hpp"
#include "engine/Ref.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"
#include "training/runtime/SaveDataXml.hpp"
#include "training/runtime/SerializableDictionary.hpp"
#include "training/runtime/SerializableTwoWayDictionary.hpp"

namespace Zyvo::Training {

// The saved scene state of one activity part: the captured hierarchy, what to destroy, the component records
// (stored as data-contract XML in `_xmlComponents`) and the assets they refer to by GUID.
class ActivityPartSaveData : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    std::string _xmlComponents;
    std::vector<std::shared_ptr<SceneObjectReferenceStructure>> _referenceStructureList;
    std::vector<std::string> _destroyedSceneObjectIDList;
    std::vector<std::string> _destroyedComponentIDList;
    SerializableTwoWayDictionary<std::string, Engine::Ref<Engine::Object>> _referencedObjectDictionary;
    // Filled by FromSaveableData; null when the text held no component dictionary.
    std::shared_ptr<ComponentRecordDictionary> _componentDictionary =
        std::make_shared<ComponentRecordDictionary>();

    // Component kinds that are never captured and never reported as unsupported.
    static std::vector<const Engine::ComponentType*>& _IGNOREDTYPES();
    // The same by class name, for kinds of libraries built on this one.
    static std::vector<std::string>& _IGNOREDTYPENAMES();
    static std::vector<std::string>& _IGNOREDNAMESPACES();
    static bool IsIgnoredType(const Engine::ComponentType& type);
    static bool ContainsUnsupportedNamespace(const std::optional<std::string>& ns);

    const std::vector<std::shared_ptr<SceneObjectReferenceStructure>>& ReferenceStructureList() const {
        return _referenceStructureList;
    }
    const std::vector<std::string>& DestroyedSceneObjectIDList() const { return _destroyedSceneObjectIDList; }
    const std::vector<std::string>& DestroyedComponentIDList() const { return _destroyedComponentIDList; }
    ComponentRecordDictionary* ComponentDictionary() const { return _componentDictionary.get(); }

    // The component dictionary to XML and back. A text that does not parse, or that names an unknown record
    // type, is a FormatException; two pairs of one GUID an ArgumentException.
    void ToSaveableData();
    void FromSaveableData();

    // The capture, run by the authoring tool.
    void CreateFromObjectReferenceStructure(const std::vector<Engine::SceneObject*>& objectsToSave,
                                            ObjectReferenceStructure& asBuilt);
    void AddSceneObject(const SceneObjectReferenceStructure& node, ObjectReferenceStructure& current,
                        ObjectReferenceStructure& asBuilt);

    // None for none; the held GUID for a held asset, else a new one.
    std::optional<std::string> AddReferencedObject(Engine::Object* asset);
    // None for none or an asset of another kind; KeyNotFoundException for a GUID that is not held.
    template <class T>
    T* GetReferencedObject(const std::optional<std::string>& guid) {
        return dynamic_cast<T*>(ReferencedObject(guid));
    }

private:
    Engine::Object* ReferencedObject(const std::optional<std::string>& guid);
};

}  // namespace Zyvo::Training
