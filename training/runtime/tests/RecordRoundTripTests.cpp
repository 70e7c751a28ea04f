/*
 * Proves that save records lose nothing on the way through their text form and through the
 * components they describe. A visitor lists a record's members as typed pointers, which lets one
 * helper fill and another compare records of different classes. The test walks a table of record
 * classes: it fills a record with values unlike the component's, writes and reads it as text,
 * loads it into the component, saves again and compares. `data` resolves assets by ID and
 * `structure` resolves scene components by GUID, so both must know whatever a filled record refers
 * to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/CollisionMesh.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/SaveDataXml.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::Component;
using Engine::SceneObject;

// An enum is visited as a plain int. The name table goes with it so that a new value can be picked
// from the valid ones.
struct EnumLeaf {
    int* value;
    std::span<const EnumName> members;
};

// One stored value of a record, by its path ("_limits.max") and the record class that declares it.
struct Leaf {
    // Inherited members carry the name of the base class that declares them, which lets ExpectSame
    // skip a whole class at once.
    std::string owner;
    std::string path;
    // The pointers lead into the visited record, so a leaf must not outlive it.
    std::variant<bool*, float*, int*, std::uint8_t*, std::optional<std::string>*,
                 std::vector<std::optional<std::string>>*, EnumLeaf>
        value;
};

// Every stored value of a record, in stored order, pointing into the record.
class Leaves : public SaveDataVisitor {
public:
    // Records of one class give their leaves in the same order, which is why the helpers below can
    // pair two lists by index.
    static std::vector<Leaf> Of(ZyvoComponentSaveData& record) {
        Leaves leaves;
        record.VisitMembers(leaves);
        return std::move(leaves._leaves);
    }

    // Holds for the members that follow, until the next class is announced.
    void BeginClass(std::string_view name) override { _owner = name; }
    void Bool(const char* name, bool& value) override { Add(name, &value); }
    void Float(const char* name, float& value) override { Add(name, &value); }
    void Int(const char* name, int& value) override { Add(name, &value); }
    void Byte(const char* name, std::uint8_t& value) override { Add(name, &value); }
    void String(const char* name, std::optional<std::string>& value) override { Add(name, &value); }
    void StringList(const char* name, std::vector<std::optional<std::string>>& value) override {
        Add(name, &value);
    }
    void Enum(const char* name, int& value, std::span<const EnumName> members) override {
        Add(name, EnumLeaf{&value, members});
    }
    void Struct(const char* name, const std::function<void(SaveDataVisitor&)>& members) override {
        // A rotation's Euler angles are a copy made for readers; w, x, y and z hold it.
        if (std::string_view(name) == "eulerAngles") return;
        // The prefix is put back after the members, so nesting works and later siblings are
        // unaffected. "max" inside "_limits" becomes "_limits.max", and the next member is plain
        // again.
        std::string outer = _prefix;
        _prefix += std::string(name) + ".";
        members(*this);
        _prefix = outer;
    }

private:
    // T keeps the exact pointer type, and that type selects the alternative of the variant.
    template <class T>
    void Add(const char* name, T value) {
        _leaves.push_back({_owner, _prefix + name, value});
    }

    std::string _owner, _prefix;
    std::vector<Leaf> _leaves;
};

// Joins several lambdas into one callable, so std::visit picks the one that matches the type held.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// Sets every stored value of `record` to one that differs from the same value in `from`.
void FillDifferentFrom(ZyvoComponentSaveData& record, ZyvoComponentSaveData& from) {
    std::vector<Leaf> leaves = Leaves::Of(record);
    std::vector<Leaf> old = Leaves::Of(from);
    // Both records must be of the same class. A failed ASSERT leaves only this function; the
    // caller carries on.
    ASSERT_EQ(leaves.size(), old.size());
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const std::string text = "text-" + std::to_string(k);
        // Never a whole number, so never a default such as 0, 1 or 10.
        const float number = 0.5625f + 0.125f * static_cast<float>(k);
        // Leaf 0 gets 0.5625 and leaf 3 gets 0.9375; if the old value is the same, 0.0625 is
        // added. These fractions are exact in a float, so the == comparison is reliable. The leaf
        // number in texts and floats also makes swapped members show up.
        const auto& before = old[k].value;
        // Asking for the old value by the same pointer type throws if the two lists do not line
        // up. A string list receives a text, a missing entry and an empty one, three things the
        // text form has to keep apart.
        std::visit(
            Overloaded{
                [&](bool* v) { *v = !*std::get<bool*>(before); },
                [&](float* v) { *v = number == *std::get<float*>(before) ? number + 0.0625f : number; },
                [&](int* v) { *v = *std::get<int*>(before) == 1 ? 2 : 1; },
                [&](std::uint8_t* v) { *v = *std::get<std::uint8_t*>(before) == 2 ? 4 : 2; },
                [&](std::optional<std::string>* v) { *v = text; },
                [&](std::vector<std::optional<std::string>>* v) {
                    *v = {text, std::nullopt, ""};
                },
                [&](EnumLeaf e) {
                    // Takes the table entry after the old value and wraps at the end: with four
                    // entries, index 3 leads to 0. A value that is not in the table leads to the
                    // second entry. The table must not be empty, because its size is the divisor.
                    const int was = *std::get<EnumLeaf>(before).value;
                    std::size_t at = 0;
                    while (at < e.members.size() && e.members[at].second != was) ++at;
                    *e.value = e.members[(at + 1) % e.members.size()].second;
                },
            },
            leaves[k].value);
    }
    // Rotations are unit quaternions: w, x, y and z follow each other.
    for (std::size_t k = 0; k + 3 < leaves.size(); ++k) {
        // Relies on x, y and z directly following w as floats. The values written by the loop
        // above do not have length 1 and are replaced here.
        if (!leaves[k].path.ends_with(".w")) continue;
        const float was = *std::get<float*>(old[k].value);
        // Both rows have length 1: 4 * 0.25, and 0.36 + 0.64. The second is used when the old w
        // was already 0.5, so w differs either way.
        const float unit[2][4] = {{0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.6f, 0.8f}};
        for (int i = 0; i < 4; ++i) *std::get<float*>(leaves[k + i].value) = unit[was == 0.5f][i];
    }
}

// Every stored value of both records alike, but those of the classes and members in `skip`.
void ExpectSame(ZyvoComponentSaveData& expected, ZyvoComponentSaveData& actual,
                const std::set<std::string>& skip) {
    ASSERT_EQ(expected.ClassName(), actual.ClassName());
    std::vector<Leaf> want = Leaves::Of(expected);
    std::vector<Leaf> got = Leaves::Of(actual);
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        // An entry in `skip` may be a class name or a full member path.
        if (skip.contains(want[k].owner) || skip.contains(want[k].path)) continue;
        const std::string& path = want[k].path;
        // The float lambda is preferred over the generic one, which compares the remaining pointer
        // types by value.
        std::visit(
            Overloaded{
                [&](float* v) {
                    const float g = *std::get<float*>(got[k].value);
                    // The tolerance grows with the value: 0.00001 up to 1, and 0.001 at 100. That
                    // leaves room for rounding in the text and in the component.
                    EXPECT_NEAR(*v, g, 1e-5f * std::max(1.0f, std::fabs(*v))) << path;
                },
                [&](EnumLeaf e) { EXPECT_EQ(*e.value, *std::get<EnumLeaf>(got[k].value).value) << path; },
                [&](auto* v) { EXPECT_EQ(*v, *std::get<decltype(v)>(got[k].value)) << path; },
            },
            want[k].value);
    }
}

class RecordRoundTripTest : public Testing::TrainingTest {
protected:
    // Enters the component in the structure the records refer through.
    std::string Hold(Component& component) {
        // The counter keeps GUIDs distinct within a test, as in held-1 and held-2, so one held
        // component does not take another's place.
        std::string guid = "held-" + std::to_string(++_held);
        structure._componentsIDDictionary.Add(guid, Engine::Ref<Component>(&component));
        return guid;
    }

    // Makes a new object with a single component of type T and returns that component, which
    // belongs to the world.
    template <class T>
    T& Add(const char* name) {
        T* made = nullptr;
        world.Build([&] { made = &world.Create(name).AddComponent<T>(); });
        return *made;
    }

    ActivityPartSaveData& data = Engine::Assets::Create<ActivityPartSaveData>("Save");
    ObjectReferenceStructure structure;

private:
    int _held = 0;
};

struct Family {
    // Names the class to create, and is compared with the class of the record that the component
    // is saved as.
    const char* record;
    // The component the dispatch saves as this record; none where components of other libraries copy it.
    std::function<Component*()> make = {};
    // Makes the filled record fit its component: references into the scene, settings that go together.
    std::function<void(ZyvoComponentSaveData&, Component&)> fit = {};
    // Members written for peers and not put back on the component.
    std::set<std::string> notApplied = {};
};

template <class R>
R& As(ZyvoComponentSaveData& record) {
    // A cast to a reference throws on the wrong type, so a table row with a mismatched `fit` fails
    // loudly.
    return dynamic_cast<R&>(record);
}

// Each record filled with values other than those of its component (or of a new record), written as text and
// read back, then put on its component and saved from it again: every member comes back.
TEST_F(RecordRoundTripTest, EveryRecordKeepsEveryMemberThroughTheTextAndItsComponent) {
    // The tag carries the component type as an argument without creating a component. The returned
    // function makes the object only when its row is reached.
    auto add = [this](auto tag) {
        return [this]() -> Component* { return &Add<typename decltype(tag)::type>("Thing"); };
    };
    // The filled body ID is arbitrary text, so it is replaced by the GUID of a real second body
    // that loading can find.
    auto connected = [this](ZyvoComponentSaveData& record, Component&) {
        As<ZyvoJointSaveData>(record)._connectedBodyID = Hold(Add<Engine::Rigidbody>("Other"));
    };
    const std::set<std::string> joint{"_connectedArticulationBodyID"};
    const std::set<std::string> collider{"_sharedMaterialID"};
    // Rows with only a name are checked through the text form alone. A row with `fit` also needs
    // `make`, since `fit` is handed the component.
    const Family families[] = {
        {"SceneBehaviourSaveData", add(std::type_identity<Testing::FakePlayerHead>{})},
        {"ZyvoDocentraSDKObjectSaveData", [this]() -> Component* { return &MakeObject("Tool", "tool"); }},
        {"ZyvoMarkableAreaSaveData"},
        {"ZyvoFoldingRulerSnapZoneSaveData"},
        {"ZyvoToolcaseSaveData"},
        {"ZyvoHologramSnapzoneSaveData"},
        {"ZyvoGrabbableSaveData"},
        {"ZyvoTurnableJointSaveData"},
        {"ZyvoTransformSaveData",
         [this]() -> Component* {
             SceneObject* part = nullptr;
             world.Build([&] {
                 SceneObject& base = world.Create("Base");
                 // The moved and turned parent makes local and world values differ, so mixing them
                 // up would show.
                 base.GetTransform().SetPosition({1, 2, 3});
                 base.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
                 part = &world.Create("Part", &base.GetTransform());
             });
             return &part->GetTransform();
         },
         [this](ZyvoComponentSaveData& record, Component& component) {
             // Refers to the parent the part already has.
             As<ZyvoTransformSaveData>(record)._parentID =
                 Hold(*dynamic_cast<Engine::Transform&>(component).Parent());
         }},
        {"ZyvoRigidbodySaveData", add(std::type_identity<Engine::Rigidbody>{}),
         [](ZyvoComponentSaveData& record, Component&) {
             // The record freezes the rotation: so do its constraints.
             As<ZyvoRigidbodySaveData>(record)._constraints =
                 static_cast<std::uint8_t>(Engine::RigidbodyConstraints::FreezeRotation |
                                           Engine::RigidbodyConstraints::FreezePositionY);
         }},
        {"ZyvoAudioSourceSaveData", add(std::type_identity<Engine::AudioSource>{}),
         [this](ZyvoComponentSaveData& record, Component&) {
             auto& audio = As<ZyvoAudioSourceSaveData>(record);
             audio._audioClipID = data.AddReferencedObject(&Engine::AudioClip::Create("hum", 4410, 1, 44100));
             // Switching a source off stops and rewinds it: this one plays on.
             audio._enabled = true;
         }},
        {"ZyvoColliderSaveData"},
        {"ZyvoBoxColliderSaveData", add(std::type_identity<Engine::BoxCollider>{}), {}, collider},
        {"ZyvoCapsuleColliderSaveData", add(std::type_identity<Engine::CapsuleCollider>{}), {}, collider},
        {"ZyvoMeshColliderSaveData",
         [this]() -> Component* {
             auto& made = Add<Engine::MeshCollider>("Thing");
             // The collider needs a mesh of its own, which the empty ID in `fit` then leaves in
             // place.
             made.SetSharedMesh(Engine::CollisionMesh::FromMesh(Engine::Mesh::CreateCube()));
             return &made;
         },
         // Collision meshes are no assets: "" keeps the collider's own.
         [](ZyvoComponentSaveData& record, Component&) {
             As<ZyvoMeshColliderSaveData>(record)._sharedMeshID = "";
         },
         collider},
        {"ZyvoSphereColliderSaveData", add(std::type_identity<Engine::SphereCollider>{}), {}, collider},
        {"ZyvoMeshFilterSaveData", add(std::type_identity<Engine::MeshFilter>{}),
         [this](ZyvoComponentSaveData& record, Component&) {
             // The mesh is registered with `data` first, because loading looks it up there by the
             // ID returned.
             As<ZyvoMeshFilterSaveData>(record)._sharedMeshID =
                 data.AddReferencedObject(&Engine::Assets::Create<Engine::Mesh>(Engine::Mesh::CreateCube()));
         }},
        {"ZyvoMeshRendererSaveData", add(std::type_identity<Engine::MeshRenderer>{}),
         [this](ZyvoComponentSaveData& record, Component&) {
             // One filled and one empty entry check that the list keeps its length and order.
             As<ZyvoMeshRendererSaveData>(record)._sharedMaterialIDs = {
                 data.AddReferencedObject(&Engine::Assets::Create<Engine::Material>("Standard")), ""};
         }},
        {"ZyvoJointSaveData", add(std::type_identity<Engine::FixedJoint>{}), connected, joint},
        {"ZyvoCharacterJointSaveData", add(std::type_identity<Engine::CharacterJoint>{}), connected, joint},
        {"ZyvoConfigurableJointSaveData", add(std::type_identity<Engine::ConfigurableJoint>{}), connected,
         joint},
        {"ZyvoHingeJointSaveData", add(std::type_identity<Engine::HingeJoint>{}), connected, joint},
        {"ZyvoSpringJointSaveData", add(std::type_identity<Engine::SpringJoint>{}), connected, joint},
        {"ZyvoLightSaveData",
         add(std::type_identity<Engine::Light>{}),
         {},
         {"_colorTemperature", "_bounceIntensity", "_shape", "_useColorTemperature"}},
    };
    std::set<std::string> seen;
    for (const Family& family : families) {
        SCOPED_TRACE(family.record);
        seen.insert(family.record);
        // `filled` and `before` are separate records, since the filling compares the two.
        std::shared_ptr<ZyvoComponentSaveData> filled = ComponentSaveDataTypes::Create(family.record);
        ASSERT_TRUE(filled);
        Component* component = family.make ? family.make() : nullptr;
        std::shared_ptr<ZyvoComponentSaveData> before = ComponentSaveDataTypes::Create(family.record);
        // Replaces the new record by the component's present state, so the values filled in differ
        // from what the component already has. Otherwise a member that loading ignores could still
        // match.
        if (component) DocentraSDKExtensionMethods::SaveData(*component, data, structure, "", "", before);
        ASSERT_TRUE(before);
        // Confirms that the dispatch chose the record class of this row.
        ASSERT_EQ(before->ClassName(), family.record);
        FillDifferentFrom(*filled, *before);
        // Runs after the filling, whose arbitrary values it overwrites.
        if (family.fit) family.fit(*filled, *component);

        ComponentRecordDictionary written;
        written.Add("guid", filled);
        std::shared_ptr<ComponentRecordDictionary> read = SaveDataXml::Read(SaveDataXml::Write(written));
        ASSERT_TRUE(read->Get("guid"));
        // Nothing is skipped here: the text form must keep even the members that a component does
        // not take back.
        ExpectSame(*filled, *read->Get("guid"), {});

        if (!component) continue;
        // Loads the record that was read, not `filled`, so the final comparison covers the text
        // and the component together.
        DocentraSDKExtensionMethods::LoadData(component, read->Get("guid"), data, structure);
        std::shared_ptr<ZyvoComponentSaveData> after;
        DocentraSDKExtensionMethods::SaveData(*component, data, structure, "", "", after);
        ASSERT_TRUE(after);
        // The dispatch and the capture set the base members, not the component.
        std::set<std::string> skip = family.notApplied;
        // Matches the owner of the base members, so they are skipped as a class.
        skip.insert(std::string(ZyvoComponentSaveData::StaticClassName));
        ExpectSame(*filled, *after, skip);
    }
    // A set ignores duplicates, so this counts distinct record classes. Adding a row for another
    // class means raising the number.
    EXPECT_EQ(seen.size(), 24u);
}

}  // namespace
}  // namespace Zyvo::Training
