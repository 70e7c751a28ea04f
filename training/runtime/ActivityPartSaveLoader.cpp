/*
 * Applies the saved state of an activity part to the live scene in a fixed order: decode, check,
 * create or find, restore, destroy. The passes share `_objectReferenceStructure`, which maps GUIDs
 * to live objects and components; CreateOrFind adds what it makes and Restore looks it up.
 * Creating everything before restoring anything lets a record refer to an object or component that
 * comes later in the tree.
 */
#include "training/runtime/ActivityPartSaveLoader.hpp"

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "training/runtime/ActivityPartSaveCheck.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"

namespace Zyvo::Training {

// The copy gets a structure object of its own, so GUIDs registered by one loader do not appear in
// the other's dictionaries. The source's pointer is dereferenced and must not be null.
ActivityPartSaveLoader::ActivityPartSaveLoader(const ActivityPartSaveLoader& other)
    : Engine::SceneBehaviour(other),
      _objectsToSave(other._objectsToSave),
      _objectReferenceStructure(std::make_shared<ObjectReferenceStructure>(*other._objectReferenceStructure)),
      _savedActivityPartDictionary(other._savedActivityPartDictionary) {}

void ActivityPartSaveLoader::LoadObjects(DocentraActivityPart* part) {
    if (!Engine::Application::IsPlaying()) {
        Engine::Console::LogError("Load data of objects in play mode only to avoid losing data in editor!");
        return;
    }
    Engine::Ref<DocentraActivityPart> key(part);
    // A missing entry is an ordinary case and only logged, whereas an entry whose data object no
    // longer exists throws below.
    if (!part || !_savedActivityPartDictionary.ContainsKey(key)) {
        Engine::Console::LogError("No saved data for activity part: " +
                                  (part ? part->Name() : std::string("null")) + ", not loading anything.");
        return;
    }
    ActivityPartSaveData* data = _savedActivityPartDictionary.Get(key).Get();
    if (!data)
        throw InvalidOperationException("The saved data of activity part " + part->Name() + " is gone.");
    // Must come first: the check and both passes work on the decoded records, not on the XML. Both
    // this call and the check can throw, and at this point the scene is still unchanged.
    data->FromSaveableData();
    ActivityPartSaveCheck::Check(*data, *_objectReferenceStructure);
    // All roots are created before the first is restored, so references between different roots
    // can be resolved too.
    for (const auto& root : data->ReferenceStructureList()) CreateOrFind(*root, *data);
    for (const auto& root : data->ReferenceStructureList()) Restore(*root, *data);
    ObjectReferenceStructure& structure = *_objectReferenceStructure;
    // Destruction comes last. An unknown GUID is logged and skipped, and a known one whose object
    // is already gone is passed over silently, so neither stops the load.
    for (const std::string& guid : data->DestroyedSceneObjectIDList()) {
        if (!structure._sceneObjectsIDDictionary.ContainsKey(guid)) {
            Engine::Console::LogException(KeyNotFoundException("Trying to Destroy SceneObject with key '" +
                                                               guid + "' but it is not in the dictionary."));
            continue;
        }
        if (Engine::SceneObject* object = structure.GetSceneObjectByID(guid)) Destroy(object);
    }
    for (const std::string& guid : data->DestroyedComponentIDList()) {
        if (!structure._componentsIDDictionary.ContainsKey(guid)) {
            Engine::Console::LogException(KeyNotFoundException("Trying to Destroy Component with key '" +
                                                               guid + "' but it is not in the dictionary."));
            continue;
        }
        if (Engine::Component* component = structure.GetComponentByID(guid)) Destroy(component);
    }
    Engine::Console::Log("<color=green>Succesfully </color>loaded activity part.");
}

// Handles a node before its children, so a new parent is already registered when its children look
// it up by GUID. With a new "Arm" holding a new "Hand", "Arm" is in the dictionary before "Hand"
// asks for it.
void ActivityPartSaveLoader::CreateOrFind(const SceneObjectReferenceStructure& node,
                                          ActivityPartSaveData& data) {
    ObjectReferenceStructure& structure = *_objectReferenceStructure;
    Engine::SceneObject* object;
    if (node.IsNew()) {
        object = &Engine::SceneObject::Create(node.Name());
        structure._sceneObjectsIDDictionary.Add(node.GUID(), Engine::Ref<Engine::SceneObject>(object));
    } else {
        object = structure.GetSceneObjectByID(node.GUID());
        if (!object) throw InvalidOperationException("The scene object of GUID " + node.GUID() + " is gone.");
    }
    // Stays null when the node names no parent or the named one is not found, and the object then
    // goes to the scene root.
    Engine::Transform* parent = nullptr;
    if (node.ParentGUID() && !node.ParentGUID()->empty()) {
        Engine::SceneObject* parentObject = structure.GetSceneObjectByID(*node.ParentGUID());
        if (parentObject) parent = &parentObject->GetTransform();
    }
    object->GetTransform().SetParent(parent, true);
    object->SetActive(node.IsActive());
    ComponentRecordDictionary& records = *data.ComponentDictionary();
    for (std::size_t index = 0; index < node.ComponentGUIDList().size(); ++index) {
        const std::string& guid = node.ComponentGUIDList()[index];
        // A component already mapped exists in the scene and only needs its data restored, so
        // creation is limited to unknown GUIDs.
        if (structure._componentsIDDictionary.ContainsKey(guid)) continue;
        if (!records.ContainsKey(guid)) {
            Engine::Console::LogError("Trying to create component for GUID '" + guid + "' for SceneObject '" +
                                      object->Name() + "' but that GUID is not present in the dictionary");
            continue;
        }
        const std::shared_ptr<ZyvoComponentSaveData>& record = records.Get(guid);
        // A capture stores a null record where it got no data. The GUID then stays unregistered,
        // and Restore warns and skips it.
        if (!record) {
            Engine::Console::Log("ComponentData for GUID '" + guid + "' on SceneObject '" + node.Path() +
                                 "' (component nr " + ToText(static_cast<std::int64_t>(index)) +
                                 ") is null. Skipping...");
            continue;
        }
        const std::string kindName = record->AssemblyQualifiedName().value_or("");
        // Only kinds known to the engine are ever made from saved data.
        const Engine::ComponentType* kind = Engine::ComponentRegistry::Find(kindName);
        if (!kind)
            throw FormatException("The saved component kind '" + kindName +
                                  "' is not a known component kind.");
        // Only reports: the break ends this search after the first missing kind, and the component
        // is still added below.
        for (const Engine::ComponentType* required : kind->RequiredTypes()) {
            if (!object->GetComponent(*required)) {
                Engine::Console::LogError(
                    "Trying to create component of type '" + kind->Name() + "' on SceneObject '" +
                    object->Name() +
                    "' but one of its required components is missing! Possible loss of data!");
                break;
            }
        }
        // An object already has its transform, so that one is reused and gets the saved GUID
        // instead of a second being added.
        Engine::Component* component =
            kind == &Engine::Transform::StaticType() ? &object->GetTransform() : object->AddComponent(*kind);
        if (!component) {
            Engine::Console::LogWarning("Trying to add component of type " + kind->Name() + " to " +
                                        object->Name() +
                                        " but null was returned. Skipping this component...");
            continue;
        }
        // Registering the GUID is what makes Restore apply the record; each path above that skips
        // a component leaves it out.
        structure._componentsIDDictionary.Add(guid, Engine::Ref<Engine::Component>(component));
    }
    for (const auto& child : node.ChildrenReferenceStructureList()) CreateOrFind(*child, data);
}

void ActivityPartSaveLoader::Restore(const SceneObjectReferenceStructure& node, ActivityPartSaveData& data) {
    ObjectReferenceStructure& structure = *_objectReferenceStructure;
    ComponentRecordDictionary& records = *data.ComponentDictionary();
    // Runs only after CreateOrFind has covered the whole tree, so a GUID still missing here
    // belongs to a component that was not created. It costs that component its data but does not
    // stop the rest.
    for (const std::string& guid : node.ComponentGUIDList()) {
        if (!structure._componentsIDDictionary.ContainsKey(guid)) {
            Engine::Console::LogWarning(
                "Key '" + guid +
                "' was not present in the ComponentID dictionary. Skipping restoring of this "
                "component's data...");
            continue;
        }
        DocentraSDKExtensionMethods::LoadData(structure.GetComponentByID(guid), records.Get(guid), data,
                                              structure);
    }
    // Parents are restored before their children, in the same order in which they were created.
    for (const auto& child : node.ChildrenReferenceStructureList()) Restore(*child, data);
}

}  // namespace Zyvo::Training
