/*
 * Tests how the state of a changed scene part is saved as text, read back and applied to a scene
 * built anew. BuildBench gives the same starting scene each time, which reading relies on: the
 * text names roots, children and component kinds, and these must match the scene. FirstRun plays
 * the first process and leaves its text behind; the restore test then builds a second bench and
 * passes the text through Read and the loader. The refusal test feeds damaged text to Read and
 * checks the message as well as the untouched targets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Exceptions.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "training/runtime/ActivityPartSaveFile.hpp"
#include "training/runtime/ActivityPartSaveLoader.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;
using Engine::SceneObject;
using Json = nlohmann::json;

// The part as built: a bench with a box collider, a tool on it and a cover.
SceneObject& BuildBench(Engine::Testing::World& world) {
    // The order of the children matters to the tests: Tool is child 0 and Cover is child 1, and
    // both FirstRun and the expected error messages count on it. Two calls give benches of the
    // same layout but with different objects.
    SceneObject* bench = nullptr;
    world.Build([&] {
        bench = &world.Create("Bench");
        bench->AddComponent<Engine::BoxCollider>();
        SceneObject& tool = world.Create("Tool", &bench->GetTransform());
        tool.AddComponent<DocentraSDKObject>([](DocentraSDKObject& o) { o._id = "tool"; });
        world.Create("Cover", &bench->GetTransform());
    });
    return *bench;
}

class SaveFileTest : public Testing::TrainingTest {
protected:
    // The text a first run leaves: the tool moved and switched off, the cover gone, a new marker made.
    std::string FirstRun() {
        SceneObject& bench = BuildBench(world);
        // Filled before anything is changed, because the save data is later gathered from this
        // structure together with the changed bench. Recorded after the edits, it would describe
        // the changed scene as the built one.
        ObjectReferenceStructure asBuilt;
        asBuilt.AddSceneObject(bench, nullptr);
        Engine::Transform& tool = bench.GetTransform().GetChild(0);
        tool.SetPosition({1, 2, 3});
        tool.GetSceneObject().SetActive(false);
        // Child 1 is the cover. It has to be gone before the save data is gathered below, and no
        // world step runs in between.
        Engine::Object::DestroyImmediate(&bench.GetTransform().GetChild(1).GetSceneObject());
        world.Build([&] {
            world.Create("Marker", &bench.GetTransform()).GetTransform().SetLocalPosition({0, 4, 0});
        });
        auto& data = Engine::Assets::Create<ActivityPartSaveData>("FirstRunSave");
        data.CreateFromObjectReferenceStructure({&bench}, asBuilt);
        data.ToSaveableData();
        std::string text = ActivityPartSaveFile::Write(asBuilt, data);
        // Clears away the first run as the end of a process would. The step lets the destruction
        // take effect, and the reset drops the registered objects, since the next bench brings
        // another object with the ID "tool".
        world.Build([&] { Engine::Object::Destroy(&bench); });
        world.Step();
        ResetState();
        return text;
    }
};

TEST_F(SaveFileTest, TheStoredStateRestoresOntoAFreshSceneAsAnotherProcessBuildsIt) {
    const std::string text = FirstRun();
    const std::string path = (std::filesystem::temp_directory_path() / "zyvo-save-file-test.json").string();
    ActivityPartSaveFile::WriteFile(path, text);
    const std::string stored = ActivityPartSaveFile::ReadFile(path);
    // Removed before the assertion, so a mismatch does not leave the file in the temporary
    // directory.
    std::filesystem::remove(path);
    ASSERT_EQ(stored, text);

    // Must exist before Read, which matches the stored names and kinds against this root.
    SceneObject& bench = BuildBench(world);
    ActivityPartSaveLoader* loader = nullptr;
    world.Build([&] { loader = &world.Create("Loader").AddComponent<ActivityPartSaveLoader>(); });
    auto& part = Engine::Assets::Create<DocentraActivityPart>("Part");
    auto& data = Engine::Assets::Create<ActivityPartSaveData>("SecondRunSave");
    // Read fills two targets, the loader's reference structure and the save data. LoadObjects is
    // given just the part, so both the structure and the part's entry in the dictionary have to be
    // in place before that call.
    ActivityPartSaveFile::Read(stored, {&bench}, *loader->_objectReferenceStructure, data);
    loader->_savedActivityPartDictionary.Add(Engine::Ref<DocentraActivityPart>(part),
                                             Engine::Ref<ActivityPartSaveData>(data));
    loader->LoadObjects(&part);
    world.Step();
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "loaded activity part."));
    // The count is the same as after building, but the children differ: the cover has been removed
    // from the fresh bench and the marker has been added, which moves it to index 1.
    ASSERT_EQ(bench.GetTransform().ChildCount(), 2u);
    Engine::Transform& tool = bench.GetTransform().GetChild(0);
    EXPECT_EQ(tool.GetSceneObject().Name(), "Tool");
    EXPECT_NEAR((tool.Position() - Engine::Vector3(1, 2, 3)).Magnitude(), 0, 1e-5f);
    EXPECT_FALSE(tool.GetSceneObject().ActiveSelf());
    Engine::Transform& marker = bench.GetTransform().GetChild(1);
    EXPECT_EQ(marker.GetSceneObject().Name(), "Marker");
    // The marker was saved with the local position (0, 4, 0). The bench is not moved, so the same
    // 4 shows in world space.
    EXPECT_NEAR(marker.Position().y, 4, 1e-5f);
}

TEST_F(SaveFileTest, FilesThatDoNotFitAreRefusedAndChangeNothing) {
    const Json good = Json::parse(FirstRun());
    struct Case {
        const char* name;
        const char* message;
        std::function<std::string()> text;
    };
    // Returns a function, so the text is made when its case runs. The inner lambda captures by
    // value because edit is a parameter that is gone once the outer call returns; the edit is
    // applied to a copy, which leaves good unchanged for the next case.
    auto edited = [&](std::function<void(Json&)> edit) {
        return [=] {
            Json copy = good;
            edit(copy);
            return copy.dump();
        };
    };
    // Apart from the first, fourth and fifth cases, each starts from valid text and breaks one
    // thing. The 200000 brackets are well-formed JSON and far below the size limit, so it is the
    // depth that must be refused. The text of spaces is one byte over MaxBytes.
    const Case cases[] = {
        {"not JSON", "is not JSON", [] { return std::string("{\"format\":"); }},
        {"another format", "is not of the format", edited([](Json& j) { j["format"] = "other"; })},
        {"another version", "of a version", edited([](Json& j) { j["version"] = 9; })},
        {"nested too deeply", "nested too deeply",
         [] { return std::string(100000, '[') + std::string(100000, ']'); }},
        {"larger than allowed", "larger than 16 MiB",
         [] { return std::string(ActivityPartSaveFile::MaxBytes + 1, ' '); }},
        {"a root the scene lacks", "names the root 'Shelf'",
         edited([](Json& j) { j["structure"][0]["name"] = "Shelf"; })},
        {"a component of another kind", "but it is a 'Zyvo.Engine.Transform'",
         edited([](Json& j) { j["structure"][0]["components"][0]["kind"] = "Zyvo.Engine.BoxCollider"; })},
        {"a child of another name", "names child 0 of 'Bench' 'Hammer'",
         edited([](Json& j) { j["structure"][0]["children"][0]["name"] = "Hammer"; })},
        {"one GUID twice", "maps one GUID or object twice",
         edited([](Json& j) { j["structure"][0]["children"][1]["guid"] = j["structure"][0]["guid"]; })},
        {"a name too long", "too long",
         edited([](Json& j) { j["save"]["nodes"][0]["name"] = std::string(5000, 'x'); })},
        {"a flag of another type", "not true or false",
         edited([](Json& j) { j["save"]["nodes"][0]["active"] = "yes"; })},
        {"an unknown asset", "refers to the asset 'Nowhere'", edited([](Json& j) {
             j["save"]["referencedObjects"] = Json::array({{{"guid", "g"}, {"resource", "Nowhere"}}});
         })},
        {"records that are no text", "not a text", edited([](Json& j) { j["save"]["components"] = 5; })},
    };
    // FirstRun has destroyed its own bench, so Read needs another to match against. One bench
    // serves all the cases.
    SceneObject& bench = BuildBench(world);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both targets get a recognisable entry before the read. The cases damage different
        // sections of the text, so a Read that cleared or filled its targets while still parsing
        // would lose "kept" or leave something behind in one of them.
        ObjectReferenceStructure structure;
        structure._sceneObjectsIDDictionary.Add("kept", Engine::Ref<SceneObject>(bench));
        ActivityPartSaveData data;
        data._xmlComponents = "kept";
        try {
            ActivityPartSaveFile::Read(c.text(), {&bench}, structure, data);
            ADD_FAILURE() << "read";
        } catch (const FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(structure._sceneObjectsIDDictionary.ContainsKey("kept"));
        EXPECT_EQ(data._xmlComponents, "kept");
        EXPECT_TRUE(data._referenceStructureList.empty());
    }
}

}  // namespace
}  // namespace Zyvo::Training
