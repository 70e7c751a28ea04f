/*
 * Converts lengths, forwards teleport marker lookups, and moves component state into and out of
 * save records. SaveData picks a record class from the component's runtime type, hands the record
 * to the caller and lets it fill itself. LoadData has the record write its state back and then
 * gives a component that implements IActivityPartSaveLoadable its own turn. The parent save data
 * and the reference structure are passed along in both directions.
 */
#include "training/runtime/DocentraSDKExtensionMethods.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/SceneBehaviour.hpp"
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
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/IActivityPartSaveLoadable.hpp"

namespace Zyvo::Training {

namespace {

// Accepts T and types derived from it, so in SaveData a base type has to be tested after its
// derived types.
template <class T>
bool Is(const Engine::Component& component) {
    return component.GetType().IsA(T::StaticType());
}
// Compares the addresses of the type descriptors, so a type derived from T does not match.
template <class T>
bool IsExactly(const Engine::Component& component) {
    return &component.GetType() == &T::StaticType();
}

}  // namespace

std::pair<float, float> DocentraSDKExtensionMethods::MetricToImperial(float centimetres) {
    // Exactly 304.8 mm to the foot; the small margin keeps 30.48 cm from reading as 0 ft 11 in.
    constexpr double margin = 1e-6;
    // 180 cm gives 1800 / 304.8 = 5.9055 ft, so 5 whole feet and floor(0.9055 * 12) = 10 inches;
    // part inches are dropped, not rounded.
    double feet = static_cast<double>(centimetres) * 10.0 / 304.8;
    double wholeFeet = std::floor(feet + margin);
    // When the margin has lifted the feet to the next whole number, the remainder is slightly
    // negative and can floor to -1 inch; max turns that into 0.
    double inches = std::max(0.0, std::floor((feet - wholeFeet) * 12.0 + margin));
    return {static_cast<float>(wholeFeet), static_cast<float>(inches)};
}

TeleportMarkerType DocentraSDKExtensionMethods::GetTeleportMarkerTypes(const Engine::Collider& collider) {
    return ZyvoTeleportMarkerLookup::GetMarkerType(collider);
}

void DocentraSDKExtensionMethods::SaveData(Engine::Component& component, ActivityPartSaveData& parent,
                                           ObjectReferenceStructure& structure, const std::string&,
                                           const std::string&,
                                           std::shared_ptr<ZyvoComponentSaveData>& record) {
    std::shared_ptr<ZyvoComponentSaveData> made;
    if (Is<Engine::Transform>(component)) {
        made = std::make_shared<ZyvoTransformSaveData>();
    } else if (IsExactly<Engine::MeshFilter>(component)) {
        made = std::make_shared<ZyvoMeshFilterSaveData>();
    } else if (Is<Engine::MeshRenderer>(component)) {
        made = std::make_shared<ZyvoMeshRendererSaveData>();
    } else if (Is<Engine::Rigidbody>(component)) {
        made = std::make_shared<ZyvoRigidbodySaveData>();
    } else if (IsExactly<Engine::AudioSource>(component)) {
        made = std::make_shared<ZyvoAudioSourceSaveData>();
    } else if (Is<Engine::BoxCollider>(component)) {
        made = std::make_shared<ZyvoBoxColliderSaveData>();
    } else if (Is<Engine::CapsuleCollider>(component)) {
        made = std::make_shared<ZyvoCapsuleColliderSaveData>();
    } else if (Is<Engine::MeshCollider>(component)) {
        made = std::make_shared<ZyvoMeshColliderSaveData>();
    } else if (Is<Engine::SphereCollider>(component)) {
        made = std::make_shared<ZyvoSphereColliderSaveData>();
    } else if (Is<Engine::CharacterJoint>(component)) {
        made = std::make_shared<ZyvoCharacterJointSaveData>();
    } else if (Is<Engine::ConfigurableJoint>(component)) {
        made = std::make_shared<ZyvoConfigurableJointSaveData>();
    } else if (Is<Engine::HingeJoint>(component)) {
        made = std::make_shared<ZyvoHingeJointSaveData>();
    } else if (Is<Engine::SpringJoint>(component)) {
        made = std::make_shared<ZyvoSpringJointSaveData>();
    } else if (Is<Engine::Joint>(component)) {
        // Reached by joints that none of the four specific tests above accepted; they share one
        // general record.
        Engine::Console::LogWarning("Using ZyvoJointSaveData for type " + component.ToString() +
                                    "! Some data may be lost.");
        made = std::make_shared<ZyvoJointSaveData>();
    } else if (IsExactly<Engine::Light>(component)) {
        made = std::make_shared<ZyvoLightSaveData>();
    } else if (auto* loadable = dynamic_cast<IActivityPartSaveLoadable*>(&component)) {
        // The component supplies its own record. This test comes before the SceneBehaviour one,
        // which would otherwise take a behaviour that implements the interface and give it the
        // general record.
        made = loadable->SaveComponentData(structure, parent, nullptr);
        if (!made) {
            // Cleared on both paths that make no record, so that the caller is not left with one
            // from an earlier call.
            record = nullptr;
            Engine::Console::LogError("Component::SaveData -> Tried saving component of type " +
                                      component.GetType().FullName() +
                                      ", the type is supported, but the saved data was null! Skipping.");
            return;
        }
    } else if (Is<Engine::SceneBehaviour>(component)) {
        made = std::make_shared<SceneBehaviourSaveData>();
    } else {
        record = nullptr;
        const Engine::ComponentType& type = component.GetType();
        // Types on the ignore list or in an unsupported namespace are passed over without an
        // error.
        if (!ActivityPartSaveData::IsIgnoredType(type) &&
            !ActivityPartSaveData::ContainsUnsupportedNamespace(type.Namespace())) {
            Engine::Console::LogError("Component::SaveData -> Tried saving component of type " +
                                      type.FullName() + ", but this type is not supported!");
        }
        return;
    }
    // The record is in the caller's variable before SaveStageTypeData fills it. A record made by
    // the component itself also gets its type name and stage data here.
    record = made;
    made->SetAssemblyQualifiedName(component.GetType().FullName());
    made->SaveStageTypeData(component, parent, structure);
}

void DocentraSDKExtensionMethods::LoadData(Engine::Component* component,
                                           const std::shared_ptr<ZyvoComponentSaveData>& record,
                                           ActivityPartSaveData& parent,
                                           ObjectReferenceStructure& structure) {
    if (!component) {
        Engine::Console::LogError(
            "Component::LoadData -> Tried loading data from Component which was null. If this "
            "wan't intended, make sure the component is supported.");
        return;
    }
    // SaveData leaves a null record for a component it can't save, so this is no error and the
    // component keeps its current state.
    if (!record) return;
    // The record restores its part first, so the component's own loading runs on top of that state
    // and has the last word.
    record->LoadStageTypeData(component, parent, structure);
    if (auto* loadable = dynamic_cast<IActivityPartSaveLoadable*>(component)) {
        loadable->LoadComponentData(*record, parent, structure);
    }
}

}  // namespace Zyvo::Training
