/*
 * Decides whether saved scene state fits the present scene before anything is restored from it. A
 * checker first gathers the GUIDs of all saved nodes, then walks each tree and compares nodes,
 * parents and components with the live scene. It does not stop at the first mismatch but collects
 * them and throws one exception at the end. Which record may go with which component kind comes
 * from a table of families, with a trial instance for kinds outside it.
 */
#include "training/runtime/ActivityPartSaveCheck.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/IActivityPartSaveLoadable.hpp"

namespace Zyvo::Training {

namespace {

using Engine::ComponentType;

// Ties a record's class name to the component kind it may describe. The kind is held as a
// function, so the engine's type object is asked for when a check needs it and not when the table
// is built.
struct Family {
    std::string_view record;
    const ComponentType& (*kind)();
    // Exactly this kind, not a derived one: the capture picks the record so.
    bool exact = false;
};

template <class T>
const ComponentType& KindOf() {
    return ComponentType::Of<T>();
}

// The record families of the engine's own kinds, and the families whose kind is a registry object.
const std::vector<Family>& Families() {
    // Built on the first call and kept. Lookups go by record name, and each name occurs once,
    // while several names may share a kind, as the last five do.
    static const std::vector<Family> families = {
        {"ZyvoTransformSaveData", &KindOf<Engine::Transform>},
        {"ZyvoMeshFilterSaveData", &KindOf<Engine::MeshFilter>, true},
        {"ZyvoMeshRendererSaveData", &KindOf<Engine::MeshRenderer>},
        {"ZyvoRigidbodySaveData", &KindOf<Engine::Rigidbody>},
        {"ZyvoAudioSourceSaveData", &KindOf<Engine::AudioSource>, true},
        {"ZyvoColliderSaveData", &KindOf<Engine::Collider>},
        {"ZyvoBoxColliderSaveData", &KindOf<Engine::BoxCollider>},
        {"ZyvoCapsuleColliderSaveData", &KindOf<Engine::CapsuleCollider>},
        {"ZyvoMeshColliderSaveData", &KindOf<Engine::MeshCollider>},
        {"ZyvoSphereColliderSaveData", &KindOf<Engine::SphereCollider>},
        {"ZyvoJointSaveData", &KindOf<Engine::Joint>},
        {"ZyvoCharacterJointSaveData", &KindOf<Engine::CharacterJoint>},
        {"ZyvoConfigurableJointSaveData", &KindOf<Engine::ConfigurableJoint>},
        {"ZyvoHingeJointSaveData", &KindOf<Engine::HingeJoint>},
        {"ZyvoSpringJointSaveData", &KindOf<Engine::SpringJoint>},
        {"ZyvoLightSaveData", &KindOf<Engine::Light>, true},
        {"SceneBehaviourSaveData", &KindOf<Engine::SceneBehaviour>},
        {"ZyvoDocentraSDKObjectSaveData", &KindOf<DocentraSDKObject>},
        {"ZyvoMarkableAreaSaveData", &KindOf<DocentraSDKObject>},
        {"ZyvoFoldingRulerSnapZoneSaveData", &KindOf<DocentraSDKObject>},
        {"ZyvoToolcaseSaveData", &KindOf<DocentraSDKObject>},
        {"ZyvoHologramSnapzoneSaveData", &KindOf<DocentraSDKObject>},
    };
    return families;
}

// Records of the interaction components and of other libraries: the component restores them itself.
bool Loadable(const ComponentType& kind) {
    if (kind.IsAbstract() || !kind.IsA(KindOf<Engine::SceneBehaviour>())) return false;
    // The type object does not tell whether the class implements the load interface, so a
    // throwaway instance is made and asked by dynamic_cast. Abstract kinds are ruled out before,
    // since they cannot be instantiated.
    std::unique_ptr<Engine::Component> probe = kind.Create();
    return dynamic_cast<IActivityPartSaveLoadable*>(probe.get()) != nullptr;
}

class Problems {
public:
    void Add(std::string line) {
        // Only the first 20 lines are kept, but every problem is counted. With 25 problems the
        // message says 25, lists 20 and ends in "...".
        if (_lines.size() < Shown) _lines.push_back(std::move(line));
        ++_count;
    }
    void ThrowIfAny() const {
        if (_count == 0) return;
        std::string text = "The saved scene state does not fit this scene (" +
                           ToText(static_cast<std::int64_t>(_count)) +
                           (_count == 1 ? " problem" : " problems") + "); nothing was restored:";
        for (const std::string& line : _lines) text += "\n  " + line;
        if (_count > _lines.size()) text += "\n  ...";
        throw FormatException(text);
    }

private:
    static constexpr std::size_t Shown = 20;
    std::vector<std::string> _lines;
    std::size_t _count = 0;
};

// Meant for one Run per object: the GUID sets are not cleared, so a second Run would report each
// node as a duplicate.
class Checker {
public:
    Checker(ActivityPartSaveData& data, ObjectReferenceStructure& structure)
        : _data(data), _structure(structure) {}

    void Run() {
        // All trees are collected before any is checked, because a root may name a parent that
        // lies in a later tree.
        for (const auto& root : _data.ReferenceStructureList()) Collect(root.get());
        for (const auto& root : _data.ReferenceStructureList()) {
            // A missing root was already reported by Collect, so it is just passed over here.
            if (root) Node(*root, nullptr);
        }
        _problems.ThrowIfAny();
    }

private:
    void Collect(const SceneObjectReferenceStructure* node) {
        if (!node) {
            _problems.Add("A node of the saved hierarchy is missing.");
            return;
        }
        if (!_nodes.insert(node->GUID()).second)
            _problems.Add("The node GUID '" + node->GUID() + "' occurs twice.");
        for (const auto& child : node->ChildrenReferenceStructureList()) Collect(child.get());
    }

    void Node(const SceneObjectReferenceStructure& node, const SceneObjectReferenceStructure* treeParent) {
        const std::string where = "'" + node.Path() + "' (GUID '" + node.GUID() + "')";
        const bool held = _structure._sceneObjectsIDDictionary.ContainsKey(node.GUID());
        // A new object must be unknown to the scene. One that is not new must be known and also
        // still exist: its GUID can remain in the dictionary while the lookup gives null.
        if (node.IsNew() && held) {
            _problems.Add("The new scene object " + where + " is already in this scene.");
        } else if (!node.IsNew() && (!held || !_structure.GetSceneObjectByID(node.GUID()))) {
            _problems.Add("The scene object " + where + " is not in this scene.");
        }
        const std::string parent = node.ParentGUID().value_or("");
        // Inside a tree the named parent must be the node it lies under. A root may name none, or
        // else a node of the saved trees or a living object of the scene.
        if (treeParent && parent != treeParent->GUID()) {
            _problems.Add("The scene object " + where + " names the parent '" + parent +
                          "' but lies under '" + treeParent->GUID() + "'.");
        } else if (!treeParent && !parent.empty() && !_nodes.contains(parent) &&
                   !(_structure._sceneObjectsIDDictionary.ContainsKey(parent) &&
                     _structure.GetSceneObjectByID(parent))) {
            _problems.Add("The parent '" + parent + "' of the scene object " + where +
                          " is not in this scene.");
        }
        // Belongs to the node being checked and is shared with Component. It starts as true only
        // if the live object's transform is already known to the structure. Children are visited
        // after this node's components, so their own reset does no harm.
        _transformTaken = false;
        if (!node.IsNew() && held) {
            if (Engine::SceneObject* object = _structure.GetSceneObjectByID(node.GUID())) {
                _transformTaken = _structure.HasComponent(&object->GetTransform());
            }
        }
        for (const std::string& guid : node.ComponentGUIDList()) Component(node, guid);
        for (const auto& child : node.ChildrenReferenceStructureList()) {
            if (child) Node(*child, &node);
        }
    }

    void Component(const SceneObjectReferenceStructure& node, const std::string& guid) {
        const std::string where = "GUID '" + guid + "' on '" + node.Path() + "'";
        // The set spans all nodes, so a GUID listed on two different objects is caught as well as
        // one listed twice on the same object.
        if (!_components.insert(guid).second) {
            _problems.Add("The component " + where + " is listed twice.");
            return;
        }
        ComponentRecordDictionary& records = *_data.ComponentDictionary();
        const bool recorded = records.ContainsKey(guid);
        const std::shared_ptr<ZyvoComponentSaveData> record = recorded ? records.Get(guid) : nullptr;
        if (_structure._componentsIDDictionary.ContainsKey(guid)) {
            Engine::Component* component = _structure.GetComponentByID(guid);
            if (!component) {
                _problems.Add("The component " + where + " is gone from this scene.");
                return;
            }
            // For a component already in the scene a missing entry is a problem, but an entry
            // holding null is accepted and ends the check.
            if (!recorded) {
                _problems.Add("The component " + where + " (a '" + component->GetType().FullName() +
                              "') has no entry in the saved records.");
                return;
            }
            if (!record) return;
            const std::string stored = record->AssemblyQualifiedName().value_or("");
            // The stored type name must equal the live type's full name; a base class is not
            // enough. The record's own class must suit that type too.
            if (stored != component->GetType().FullName() ||
                !ActivityPartSaveCheck::RecordFits(*record, component->GetType())) {
                _problems.Add("The component " + where + " is a '" + component->GetType().FullName() +
                              "' but its saved record is a " + std::string(record->ClassName()) + " for '" +
                              stored + "'.");
            }
            return;
        }
        // Not in the scene: the restore makes it from its record.
        if (!record) return;
        const std::string stored = record->AssemblyQualifiedName().value_or("");
        const ComponentType* kind = Engine::ComponentRegistry::Find(stored);
        if (!kind) {
            // The order matters: an unknown kind has no type object to ask, and Creatable stands
            // before RecordFits so that a kind it refuses is not instantiated for the trial in
            // Loadable.
            _problems.Add("The component " + where + " is of the unknown kind '" + stored + "'.");
        } else if (!ActivityPartSaveCheck::Creatable(*kind) ||
                   !ActivityPartSaveCheck::RecordFits(*record, *kind)) {
            _problems.Add("The component " + where + " of kind '" + stored + "' with a " +
                          std::string(record->ClassName()) + " is not a kind that a save may add.");
        } else if (kind == &KindOf<Engine::Transform>()) {
            // The first transform for a node is accepted and sets the flag; a second one, or one
            // for an object whose transform is already known, is reported.
            if (_transformTaken) _problems.Add("The component " + where + " would be a second transform.");
            _transformTaken = true;
        }
    }

    ActivityPartSaveData& _data;
    ObjectReferenceStructure& _structure;
    Problems _problems;
    std::set<std::string> _nodes;
    std::set<std::string> _components;
    bool _transformTaken = false;
};

}  // namespace

bool ActivityPartSaveCheck::RecordFits(const ZyvoComponentSaveData& record, const ComponentType& kind) {
    for (const Family& family : Families()) {
        if (family.record != record.ClassName()) continue;
        const ComponentType& base = family.kind();
        // An exact family compares the type objects themselves, otherwise derived kinds pass: a
        // ZyvoColliderSaveData fits a box collider, but a ZyvoLightSaveData does not fit a kind
        // derived from Light. Once the name matches, this answer is final and Loadable is not
        // tried.
        return family.exact ? &kind == &base : kind.IsA(base);
    }
    return Loadable(kind);
}

bool ActivityPartSaveCheck::Creatable(const ComponentType& kind) {
    if (&kind == &KindOf<Engine::Transform>()) return true;
    if (kind.IsAbstract()) return false;
    const std::string& ns = kind.Namespace();
    // Prefixes are compared, so nested namespaces such as "Zyvo.Training.Tools" count too. Script
    // components from elsewhere are refused even if the registry knows them.
    const bool scripts = ns.starts_with("Zyvo.Training") || ns.starts_with("Zyvo.Interactions");
    if (kind.IsA(KindOf<Engine::SceneBehaviour>())) return scripts;
    // What is left is not a script, so it must come under one of the table's kinds, such as a
    // rigidbody or a collider; anything else is refused.
    for (const Family& family : Families()) {
        if (family.record != "SceneBehaviourSaveData" && kind.IsA(family.kind())) return true;
    }
    return false;
}

void ActivityPartSaveCheck::Check(ActivityPartSaveData& data, ObjectReferenceStructure& structure) {
    // Checker dereferences the dictionary without asking again, so its absence must end the check
    // here. A normal return means that no problem was found.
    if (!data.ComponentDictionary()) throw FormatException("The saved data holds no component dictionary.");
    Checker(data, structure).Run();
}

}  // namespace Zyvo::Training
