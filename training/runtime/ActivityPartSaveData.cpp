/*
 * Captures how a scene differs from its structure as built, and converts the captured component
 * records to and from XML text. CreateFromObjectReferenceStructure first works out which built
 * GUIDs have vanished, then has AddSceneObject walk the captured tree and store an entry for each
 * component GUID. Records name assets only by GUID, and the two-way dictionary held here links
 * those GUIDs to the assets. ToSaveableData has to run after a capture for `_xmlComponents` to
 * hold its records, and FromSaveableData has to run before stored records are used.
 */
#include "training/runtime/ActivityPartSaveData.hpp"

#include <algorithm>

#include "core/Guid.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/graphics/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"

namespace Zyvo::Training {

namespace {

// Appends parents before children. Run over the built structure, it yields the full set of GUIDs,
// from which RemoveFound then strikes out the survivors.
void CollectGUIDs(const SceneObjectReferenceStructure& node, std::vector<std::string>& nodes,
                  std::vector<std::string>& components) {
    nodes.push_back(node._guid);
    components.insert(components.end(), node._componentGUIDList.begin(), node._componentGUIDList.end());
    for (const auto& child : node._childrenReferenceStructureList) CollectGUIDs(*child, nodes, components);
}

// Whatever this walk leaves in the lists was built but is not captured any more. If A, B and C
// were built and the capture holds A, C and a new D, then A and C are erased, D is passed over
// because the built structure does not know it, and B remains as destroyed.
void RemoveFound(const SceneObjectReferenceStructure& node, ObjectReferenceStructure& asBuilt,
                 std::vector<std::string>& nodes, std::vector<std::string>& components) {
    if (asBuilt._sceneObjectsIDDictionary.ContainsKey(node._guid)) std::erase(nodes, node._guid);
    for (const std::string& guid : node._componentGUIDList) {
        if (asBuilt._componentsIDDictionary.ContainsKey(guid)) std::erase(components, guid);
    }
    for (const auto& child : node._childrenReferenceStructureList)
        RemoveFound(*child, asBuilt, nodes, components);
}

}  // namespace

std::vector<const Engine::ComponentType*>& ActivityPartSaveData::_IGNOREDTYPES() {
    // Built on first use and handed out by mutable reference, so other code can extend the list.
    // IsIgnoredType compares addresses, so an entry matches that exact kind and not kinds derived
    // from it.
    static std::vector<const Engine::ComponentType*> types{
        &Engine::SpriteRenderer::StaticType(), &Engine::ParticleSystem::StaticType(),
        &Engine::ParticleSystemRenderer::StaticType(), &Engine::Canvas::StaticType(),
        &Engine::Animator::StaticType()};
    return types;
}

std::vector<std::string>& ActivityPartSaveData::_IGNOREDTYPENAMES() {
    static std::vector<std::string> names{"CanvasRenderer", "ZyvoGrabbableEvents"};
    return names;
}

std::vector<std::string>& ActivityPartSaveData::_IGNOREDNAMESPACES() {
    // Starts empty, so ContainsUnsupportedNamespace answers false until a fragment is added.
    static std::vector<std::string> fragments;
    return fragments;
}

bool ActivityPartSaveData::IsIgnoredType(const Engine::ComponentType& type) {
    const auto& types = _IGNOREDTYPES();
    if (std::find(types.begin(), types.end(), &type) != types.end()) return true;
    const auto& names = _IGNOREDTYPENAMES();
    return std::find(names.begin(), names.end(), type.Name()) != names.end();
}

bool ActivityPartSaveData::ContainsUnsupportedNamespace(const std::optional<std::string>& ns) {
    if (!ns) return false;
    for (const std::string& fragment : _IGNOREDNAMESPACES()) {
        // A fragment matches anywhere in the namespace, not just at its start: "Tools" would match
        // both "Tools::Ui" and "My::Tools".
        if (ns->find(fragment) != std::string::npos) return true;
    }
    return false;
}

void ActivityPartSaveData::ToSaveableData() {
    // FromSaveableData can leave the pointer null, so an empty dictionary stands in before it is
    // dereferenced.
    if (!_componentDictionary) _componentDictionary = std::make_shared<ComponentRecordDictionary>();
    _xmlComponents = SaveDataXml::Write(*_componentDictionary);
}

void ActivityPartSaveData::FromSaveableData() {
    Engine::Console::Log("Loading Components from saveable data");
    _componentDictionary = SaveDataXml::Read(_xmlComponents);
    Engine::Console::Log("Finished loading Components from saveable data");
}

void ActivityPartSaveData::CreateFromObjectReferenceStructure(
    const std::vector<Engine::SceneObject*>& objectsToSave, ObjectReferenceStructure& asBuilt) {
    std::vector<std::string> nodes, components;
    for (const auto& root : asBuilt._sceneObjectReferenceStructures) CollectGUIDs(*root, nodes, components);
    std::shared_ptr<ObjectReferenceStructure> current =
        ObjectReferenceStructure::CreateFromReference(asBuilt, objectsToSave);
    for (const auto& root : current->_sceneObjectReferenceStructures)
        RemoveFound(*root, asBuilt, nodes, components);
    _destroyedSceneObjectIDList = nodes;
    _destroyedComponentIDList = components;
    // A GUID without a dictionary entry is only reported; it stays in the destroyed list.
    for (const std::string& guid : _destroyedComponentIDList) {
        if (!asBuilt._componentsIDDictionary.ContainsKey(guid)) {
            Engine::Console::LogError("Original reference structure does not contain key " + guid);
        }
    }
    _referenceStructureList = current->_sceneObjectReferenceStructures;
    // Records already held are kept, and AddSceneObject skips any GUID that has one.
    if (!_componentDictionary) _componentDictionary = std::make_shared<ComponentRecordDictionary>();
    for (const auto& root : _referenceStructureList) AddSceneObject(*root, *current, asBuilt);
}

void ActivityPartSaveData::AddSceneObject(const SceneObjectReferenceStructure& node,
                                          ObjectReferenceStructure& current,
                                          ObjectReferenceStructure& asBuilt) {
    for (const std::string& guid : node._componentGUIDList) {
        Engine::Component* component = current.GetComponentByID(guid);
        std::shared_ptr<ZyvoComponentSaveData> record;
        // A component that is gone leaves the record null, and the GUID is still added below with
        // that null record.
        if (component)
            DocentraSDKExtensionMethods::SaveData(*component, *this, asBuilt, guid, node._guid, record);
        if (record) {
            if (!asBuilt._componentsIDDictionary.ContainsKey(guid)) record->SetIsNew(true);
            // A parent that is itself new is found through the captured structure, so the restore keeps the
            // hierarchy instead of moving the object to the scene root.
            auto* transform = dynamic_cast<ZyvoTransformSaveData*>(record.get());
            if (transform && transform->_parentID == std::string()) {
                Engine::Transform* parent = component->GetTransform().Parent();
                if (parent && current.HasComponent(parent))
                    transform->_parentID = current.GetIDByComponent(*parent);
            }
        }
        // The first record for a GUID wins; a later one is logged and dropped, and the walk goes
        // on.
        if (_componentDictionary->ContainsKey(guid)) {
            Engine::Console::LogError("Trying to add Key " + guid + " for Component " +
                                      (component ? component->Name() : std::string("null")) +
                                      " to the dictionary but it is already present. Skipping...");
            continue;
        }
        _componentDictionary->Add(guid, record);
    }
    for (const auto& child : node._childrenReferenceStructureList) AddSceneObject(*child, current, asBuilt);
}

std::optional<std::string> ActivityPartSaveData::AddReferencedObject(Engine::Object* asset) {
    if (!asset) return std::nullopt;
    Engine::Ref<Engine::Object> ref(asset);
    // Looking up by value first means that two records using one asset share a single GUID and a
    // single entry.
    if (_referencedObjectDictionary.ContainsValue(ref))
        return _referencedObjectDictionary.GetKeyFromValue(ref);
    std::string guid = NewGuidText();
    _referencedObjectDictionary.Add(guid, ref);
    return guid;
}

Engine::Object* ActivityPartSaveData::ReferencedObject(const std::optional<std::string>& guid) {
    if (!guid) return nullptr;
    if (!_referencedObjectDictionary.ContainsKey(*guid)) {
        throw KeyNotFoundException(
            "Key " + *guid + " was not found in the ReferencedObjectDictionary on ActivityPartSaveData");
    }
    return _referencedObjectDictionary.Get(*guid).Get();
}

}  // namespace Zyvo::Training
