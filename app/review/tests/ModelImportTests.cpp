/*
 * Runs model files through ZyvoEDeserializer and checks what is left in the scene, on the loading
 * screen and in the console. MakeImporter sets up an importer, Listen counts how its imports end,
 * and the Importing record finds the built roots and parts again by index and id. ModelImport puts
 * two members in one room and compares their copies. LocalImport has one client and no room, and
 * its RunImport steps the world until the finished count or the failure list grows. Listen has to
 * come before the import, since an ending raised earlier would not be counted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "app/review/ObjectDataManager.hpp"
#include "app/review/ZyvoFormwrightImporter.hpp"
#include "app/review/tests/ImportTestSupport.hpp"
#include "app/steps/WorkStepHooks.hpp"
#include "engine/Layers.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/NetworkView.hpp"

using namespace Zyvo;
using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using namespace ImportTesting;
using Collaboration::NestedInteractableObject;
using Collaboration::NestedObjectRoot;
using Platform::Room::RoomClient;

namespace {

// One member's import: its deserializer with the parent of the imported roots, and what it raised.
struct Importing {
    ZyvoEDeserializer* importer = nullptr;
    SceneObject* parent = nullptr;
    // Counts on over the imports of a test and is not reset, so a second successful import brings
    // it to 2.
    int finished = 0;
    std::vector<std::string> failures;

    // Reads the parent's children afresh on each call, in child order. Roots of a later import
    // therefore follow those of an earlier one: two imports of the machine file give indices 0 and
    // 1, then 2 and 3.
    std::vector<SceneObject*> Roots() const {
        std::vector<SceneObject*> roots;
        Transform& t = parent->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) roots.push_back(&t.GetChild(i).GetSceneObject());
        return roots;
    }
    NestedObjectRoot& Root(std::size_t i) const { return *Roots().at(i)->GetComponent<NestedObjectRoot>(); }
    // The id counts inside one root, so Part(0, 0) and Part(1, 0) are different parts. It must be
    // an id the root holds, because the lookup result is used directly.
    NestedInteractableObject& Part(std::size_t root, int id) const {
        return *Root(root).GetInfoFromID(id)->_Object;
    }
};

// The model's parent and the importer are separate objects, so the children of the parent are the
// imported roots alone. Returns a record without handlers; Listen is a step of its own because it
// needs the record at its final place.
Importing MakeImporter(Testing::World& world, RoomClient& client, const std::string& name) {
    Importing m;
    world.Build([&] {
        m.parent = &world.Create(name + " model");
        SceneObject& o = world.Create(name + " importer");
        m.importer = &o.AddComponent<ZyvoEDeserializer>([&](ZyvoEDeserializer& d) {
            d._createdObjectsParent = &m.parent->GetTransform();
            d.SetClient(client);
        });
    });
    return m;
}

// Both handlers keep a reference to this record. Call it on the variable the test goes on using,
// not on a temporary or a record that is copied afterwards, or the counts would go to the wrong
// object.
void Listen(Importing& m) {
    m.importer->OnFinishedLoadingFile().Add([&m] { ++m.finished; });
    m.importer->OnLoadingFileFailed.Add([&m](const std::string& why) { m.failures.push_back(why); });
}

class ModelImport : public Collaboration::Testing::ManagedCollabFixture {
protected:
    void SetUp() override {
        ManagedCollabFixture::SetUp();
        AddResourceMaterials();
    }
    // Undoes SetUp in reverse order, so the materials go while the room fixture still stands.
    void TearDown() override {
        RemoveResourceMaterials();
        ManagedCollabFixture::TearDown();
    }
};

// Without a room: one client, a loading screen.
class LocalImport : public ::testing::Test {
protected:
    // The label has to exist before the screen, whose setup callback stores its address. Handlers
    // are attached to the member m only after the assignment, as they refer to that very object.
    void SetUp() override {
        AddResourceMaterials();
        world.Build([&] {
            SceneObject& ui = world.Create("UI");
            SceneObject& text = world.Create("Loading text", &ui.GetTransform());
            auto& label = text.AddComponent<Text>();
            screen = &ui.AddComponent<LoadingScreen>([&](LoadingScreen& s) { s._loadingText = &label; });
        });
        m = MakeImporter(world, client, "Local");
        Listen(m);
    }
    void TearDown() override { RemoveResourceMaterials(); }

    // Frames until the import ends one way or the other; the texts shown on the way, each once in order.
    std::vector<std::string> RunImport(const std::filesystem::path& file) {
        // Both counts are taken before the import starts. A failure raised inside ImportZyvoEFile
        // itself then still counts as new, and the wait ends at once instead of running to its
        // limit.
        const int finished = m.finished;
        const std::size_t failed = m.failures.size();
        std::vector<std::string> texts;
        m.importer->ImportZyvoEFile(file);
        // Catches the text set by the call itself, before a frame has run.
        texts.push_back(screen->Text());
        EXPECT_TRUE(world.StepUntil(
            [&] {
                // Compares with the last text only, so frames showing the same text add nothing.
                // The check comes before the end condition, which lets the final text be recorded
                // too.
                if (texts.empty() || texts.back() != screen->Text()) texts.push_back(screen->Text());
                return m.finished > finished || m.failures.size() > failed;
            },
            100000));
        return texts;
    }

    // Declared before the world, so it is destroyed after it: the importer was given this client
    // and must not be left without it while the world is taken down.
    RoomClient client;
    Testing::World world;
    LoadingScreen* screen = nullptr;
    Importing m;
};

}  // namespace

// Covers the whole path with two members: each imports the same file for itself, nothing of the
// model being handed over by the test, and the copies must then match well enough for a grab and a
// move to carry across.
TEST_F(ModelImport, TwoMembersBuildTheSameRootsAndAPartGrabbedOnOneMovesOnTheOther) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    const std::filesystem::path file = WriteMachine(world);
    Importing onA = MakeImporter(world, a, "A");
    Importing onB = MakeImporter(world, b, "B");
    Listen(onA);
    Listen(onB);
    // Read before the import, because building the roots moves the counter on.
    const int firstA = ZyvoFormwrightImporter::ForClient(a)->_PViewId;
    const int firstB = ZyvoFormwrightImporter::ForClient(b)->_PViewId;
    onA.importer->ImportZyvoEFile(file);
    onB.importer->ImportZyvoEFile(file);
    ASSERT_TRUE(PumpUntil([&] { return onA.finished == 1 && onB.finished == 1; }));
    // The copies are tied together by view id, so both members must start counting from the same
    // number. If they differed, a part on one side would have no counterpart on the other.
    ASSERT_EQ(firstA, firstB);

    for (const Importing* m : {&onA, &onB}) {
        ASSERT_EQ(m->Roots().size(), 2u);
        EXPECT_EQ(m->Roots()[0]->Name(), "Machine_VRNestedRoot");
        EXPECT_EQ(m->Roots()[1]->Name(), "Cart_VRNestedRoot");
        for (int i = 0; i < 2; ++i) {
            auto* view = m->Roots()[i]->GetComponent<Platform::Room::NetworkView>();
            // Ids are given out in root order: the machine takes the first and the cart the one
            // after it.
            EXPECT_EQ(view->ViewId(), firstA + i);
            EXPECT_EQ(m->Root(i)._RootID, firstA + i) << "roots are named by their view ids";
            EXPECT_EQ(m->Roots()[i]->GetTransform().LocalPosition(), Vector3::Zero());
        }
        EXPECT_EQ(m->Root(0).NestedObjectsDic().size(), 2u);
        EXPECT_EQ(m->Part(0, 0).GetSceneObject().Name(), "Base");
        EXPECT_EQ(m->Part(0, 1).GetSceneObject().Name(), "Arm");
        EXPECT_EQ(m->Part(1, 0).GetSceneObject().Name(), "Wheel");
        // Looks the part up by root id and part id, here the arm, without going through the
        // scene's hierarchy.
        EXPECT_EQ(NestedObjectRoot::Find(firstA, 1) != nullptr, true);

        // A movable part: kinematic body without gravity, a precise kinematic grab that swaps hands.
        NestedInteractableObject& base = m->Part(0, 0);
        EXPECT_TRUE(base.GetSceneObject().ActiveSelf()) << "shown by its root's start-up";
        EXPECT_EQ(base.GetSceneObject().Layer(), LayerMask::NameToLayer("Model"));
        auto* body = base.GetComponent<Rigidbody>();
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UseGravity());
        auto* grab = base.GetComponent<Interactions::ZyvoGrabbable>();
        EXPECT_EQ(grab->grabPhysics, Platform::Vr::GrabPhysics::Kinematic);
        EXPECT_EQ(grab->grabMechanic, Platform::Vr::GrabMechanic::Precise);
        EXPECT_EQ(grab->secondaryGrabBehavior, Platform::Vr::SecondaryGrabBehavior::SwapHands);
        // The 2 m base gets a mesh collider, the 5 cm bolt a box.
        EXPECT_NE(base.GetComponent<MeshCollider>(), nullptr);
        SceneObject& bolt = base.GetTransform().GetChild(0).GetSceneObject();
        EXPECT_EQ(bolt.Name(), "Bolt");
        EXPECT_NE(bolt.GetComponent<BoxCollider>(), nullptr);
        EXPECT_EQ(ObjectDataManager::GetObjectFlags(bolt), ObjectFlags::SceneObject);
        // HasAll lets the bolt carry further parameter flags, whereas the object flags above must
        // match exactly.
        EXPECT_TRUE(Shell::HasAll(ObjectDataManager::GetParameterFlags(bolt), ParameterFlags::IsCollidable));

        // The bounds take part 0's child colliders (the bolt at x = 1); the cart's first part has none.
        const Bounds bounds = m->importer->CreatedObjectsBounds();
        // A 5 cm box centred on x = 1 reaches from 0.975 to 1.025, which gives the maximum. The
        // minimum of 0 shows that the bounds take in the origin as well and not just the bolt.
        EXPECT_NEAR(bounds.Max().x, 1.025f, 1e-4f);
        EXPECT_NEAR(bounds.Min().x, 0.0f, 1e-4f);
    }

    // The copy built first keeps the identifier; the other member's is refused with an error.
    SceneObject* registered = Work::WorkStepHooks::SceneObjectByIdentifier("uID_42");
    EXPECT_TRUE(registered == &onA.Part(0, 0).GetSceneObject() ||
                registered == &onB.Part(0, 0).GetSceneObject());
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "because identifier 'uID_42' already exists."));
    // Two importers are alive, yet the static call has one answer: the parent belonging to A,
    // whose importer was made and started first.
    EXPECT_EQ(Work::WorkStepHooks::CreatedObjectsParentTransform(), &onA.parent->GetTransform());

    // B grabs the base and moves it; A's copy follows.
    Grab(*onB.Part(0, 0).GetComponent<Interactions::ZyvoGrabbable>());
    // The move must wait until both sides name B as owner. Moving earlier would test the handover
    // of ownership together with the position, and a failure could not be told apart.
    ASSERT_TRUE(PumpUntil([&] {
        return onA.Part(0, 0)._NestedObjectInformation->OwnerActorNumber() == b.LocalActorNumber() &&
               onB.Part(0, 0)._NestedObjectInformation->OwnerActorNumber() == b.LocalActorNumber();
    }));
    onB.Part(0, 0).GetTransform().SetLocalPosition({3, 4, 5});
    ASSERT_TRUE(PumpUntil([&] { return onA.Part(0, 0).GetTransform().LocalPosition() == Vector3(3, 4, 5); }));
    // The cart was not grabbed, so its part must still stand at the same place for both members.
    EXPECT_EQ(onA.Part(1, 0).GetTransform().LocalPosition(), onB.Part(1, 0).GetTransform().LocalPosition());
}

TEST_F(LocalImport, ProgressShowsOnTheLoadingScreenAndViewIdsCountOnAcrossImports) {
    const std::filesystem::path file = WriteMachine(world);
    const int first = ZyvoFormwrightImporter::ForClient(client)->_PViewId;
    const std::vector<std::string> texts = RunImport(file);
    ASSERT_EQ(m.finished, 1);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "Reading file...");
    // Gives the position of a text in the recorded order. A text that was never shown gets
    // texts.size(), which is past the last one.
    auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    EXPECT_LT(at("Reading file..."), at("Reorganising objects..."));
    // Nothing replaces this text once the import has succeeded, so it is both the last one
    // recorded and the one still standing.
    EXPECT_EQ(texts.back(), "Reorganising objects...");
    // While meshes bake, the count of those done; a fast bake may leave no frame to show it.
    for (const std::string& text : texts) {
        if (text.starts_with("Building models (")) {
            EXPECT_TRUE(text.ends_with("/1)...")) << text;
        }
    }
    EXPECT_FALSE(screen->HourglassRunning());
    EXPECT_FALSE(m.importer->IsImporting());

    // The next import goes on from the last view id.
    RunImport(file);
    ASSERT_EQ(m.finished, 2);
    ASSERT_EQ(m.Roots().size(), 4u);
    // Roots 0 and 1 are from the first import. If first were 10, they hold 10 and 11, the new ones
    // hold 12 and 13, and the counter stands at 14.
    EXPECT_EQ(m.Roots()[2]->GetComponent<Platform::Room::NetworkView>()->ViewId(), first + 2);
    EXPECT_EQ(m.Root(3)._RootID, first + 3);
    EXPECT_EQ(ZyvoFormwrightImporter::ForClient(client)->_PViewId, first + 4);
}

TEST_F(LocalImport, BadFilesAreAClearErrorAndLoseNothing) {
    const std::filesystem::path good = WriteMachine(world);
    RunImport(good);
    ASSERT_EQ(m.finished, 1);
    // The state after one good import, which each failed import below has to leave as it is.
    const int next = ZyvoFormwrightImporter::ForClient(client)->_PViewId;
    const Bounds bounds = m.importer->CreatedObjectsBounds();

    std::ifstream in(good, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Writes the first size bytes of the good file, so size may not exceed its length. The stream
    // is a temporary and closes at the end of its statement, which puts the bytes on disk before
    // the import opens the path.
    auto writeFile = [&](const std::string& name, std::size_t size) {
        std::filesystem::path path = world.Folder() / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
        return path;
    };
    std::filesystem::path notZip = world.Folder() / "notes.zyvoe";
    std::ofstream(notZip) << "not a model";
    // Four ways to fail: no file, plain text, a good file cut off after 40 bytes, and a file of no
    // length.
    const std::filesystem::path cases[] = {world.Folder() / "missing.zyvoe", notZip,
                                           writeFile("cut.zyvoe", 40), writeFile("empty.zyvoe", 0)};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<std::string> texts = RunImport(cases[i]);
        // Exactly one failure per file: after the third case, i = 2, the list must hold 3.
        ASSERT_EQ(m.failures.size(), i + 1) << cases[i];
        EXPECT_FALSE(m.failures.back().empty());
        EXPECT_EQ(m.finished, 1);
        EXPECT_EQ(screen->Text(), "The model could not be loaded.");
        EXPECT_FALSE(screen->HourglassRunning());
        EXPECT_TRUE(world.Console().Contains(LogType::Error,
                                             "The model file " + cases[i].string() + " could not be read"));
        EXPECT_EQ(m.Roots().size(), 2u) << "the model already built stays";
        // A file that cannot be read uses up no view ids. Otherwise a member with a damaged copy
        // would count differently from the others, and later models would no longer match.
        EXPECT_EQ(ZyvoFormwrightImporter::ForClient(client)->_PViewId, next);
        EXPECT_EQ(m.importer->CreatedObjectsBounds().Max(), bounds.Max());
    }
    // And the importer takes the next file.
    RunImport(good);
    EXPECT_EQ(m.finished, 2);
    EXPECT_EQ(m.Roots().size(), 4u);
}

// One usable mesh record is followed by a second with the same id and by one too short to read.
// The import has to end as finished, not as failed, and the box must still get its mesh.
TEST_F(LocalImport, RepeatedAndBrokenMeshRecordsStillFinishTheBuild) {
    Mesh& cube = Assets::Create<Mesh>(Mesh::CreateCube());
    Material& paint = Assets::Create<Material>("Unlit/Color");
    ModelFileWriter writer;
    world.Build([&] {
        SceneObject& box = MeshObject(world, "Box", nullptr, cube, paint, true);
        writer.AddRoot(box);
        // The source box has served its purpose once the writer has it. Destroying it leaves the
        // imported copy as the only box to be found.
        Object::Destroy(box);
    });
    // A copy with its id unchanged, so the file holds id 0 twice.
    MeshRecord repeat = writer.Meshes().at(0);
    writer.Meshes().push_back(repeat);
    // No object in the file refers to id 7, so its three bytes can be given up without leaving a
    // part bare.
    writer.Meshes().push_back({7, {1, 2, 3}});
    const std::filesystem::path file = world.Folder() / "repeat.zyvoe";
    writer.Write(file);
    RunImport(file);
    ASSERT_EQ(m.finished, 1);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "holds the mesh id 0 twice"));
    ASSERT_EQ(m.Roots().size(), 1u);
    // The imported object is a child of the root made for it, hence the step down to child 0.
    SceneObject& box = m.Roots()[0]->GetTransform().GetChild(0).GetSceneObject();
    EXPECT_NE(box.GetComponent<MeshFilter>()->SharedMesh(), nullptr);
}

TEST_F(LocalImport, AMaterialTheFileDoesNotHoldLeavesItsSlotEmptyAndTheOthersInPlace) {
    Mesh& cube = Assets::Create<Mesh>(Mesh::CreateCube());
    Material& paint = Assets::Create<Material>("Unlit/Color");
    ModelFileWriter writer;
    world.Build([&] {
        SceneObject& box = MeshObject(world, "Box", nullptr, cube, paint, true);
        writer.AddRoot(box);
        Object::Destroy(box);
    });
    // A reference into the writer's own data, so the change has to be made before Write.
    std::vector<std::int32_t>& slotsInFile = writer.Root()._Roots.at(0)._materialIdx;
    ASSERT_EQ(slotsInFile.size(), 1u);
    // Turns the single slot into two, with 9 in front of the old index. The file holds one
    // material, so 9 matches nothing in it.
    slotsInFile.insert(slotsInFile.begin(), 9);
    const std::filesystem::path file = world.Folder() / "slots.zyvoe";
    writer.Write(file);
    RunImport(file);
    ASSERT_EQ(m.finished, 1);
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "names the material 9"));
    SceneObject& box = m.Roots().at(0)->GetTransform().GetChild(0).GetSceneObject();
    const std::vector<Material*> slots = box.GetComponent<MeshRenderer>()->SharedMaterials();
    // The count must stay at two. Dropping the unknown slot would move the paint forward onto the
    // first submesh.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_NE(slots[1], nullptr) << "the second submesh keeps its own material";
}

TEST_F(LocalImport, InAJobSessionRenderersCollidersAndGrabsStartDisabled) {
    // The job order is in place before the import begins, and the parts are checked as soon as it
    // ends, with no frame in between.
    world.Build([&] {
        auto& sessions = world.Create("Sessions").AddComponent<Work::TrekorerSessionManager>();
        sessions.CurrentSessionInfo()->JobOrderID = "order-1";
    });
    RunImport(WriteMachine(world));
    ASSERT_EQ(m.finished, 1);
    SceneObject& base = m.Part(0, 0).GetSceneObject();
    EXPECT_FALSE(base.GetComponent<MeshRenderer>()->Enabled());
    EXPECT_FALSE(base.GetComponent<MeshCollider>()->Enabled());
    EXPECT_FALSE(base.GetComponent<Interactions::ZyvoGrabbable>()->Enabled());
    // The bolt is a child of the part and not a part itself, so this shows that the disabling
    // reaches further down than the part's own object.
    EXPECT_FALSE(base.GetTransform().GetChild(0).GetSceneObject().GetComponent<BoxCollider>()->Enabled());
}
