/*
 * Checks how pedestal stands are spawned, moved, filled with content and deleted across room
 * members, and which of their changes stay local. SetUp assembles a stand blueprint and registers
 * it as a resource, so that spawning through an editor manager gives each member its own copy in
 * the one shared world. Tests find a member's copy by the client of its view, act on it through
 * relays, pointer triggers or buttons, and pump the room until another copy shows the result.
 * Members who join late must arrive at the same state by replay.
 */
#include <gtest/gtest.h>

#include "app/shell/VRReferenceAssigner.hpp"
#include "app/showroom/IngameEditorMgr.hpp"
#include "app/showroom/PlacableObject.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/showroom/tests/ShowroomTestSupport.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Image.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using Relay = PlacableObject::Relay;

namespace {

// Fixture holding the stand blueprint, an editor with its movement limits and a pointer whose
// cursor the tests place by hand.
class Placement : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Collaboration::Testing::ShortPumpFrames();
        using Engine::SceneObject;
        SceneObject& stand = SceneObject::CreateBlueprint("Pedestal");
        stand.AddComponent<NetworkView>();
        auto child = [&](const std::string& name, SceneObject& parent) -> SceneObject& {
            SceneObject& c = SceneObject::CreateBlueprint(name);
            c.GetTransform().SetParent(&parent.GetTransform());
            return c;
        };
        // Each handle gets a material of its own, so colouring one on selection cannot show up on
        // the others through a shared asset.
        auto handle = [&](const std::string& name) -> SceneObject& {
            SceneObject& h = child(name, stand);
            h.AddComponent<PlayerPointerTrigger>();
            h.AddComponent<Relay>();
            h.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
                &Engine::Assets::Create<Engine::Material>("Lit"));
            return h;
        };
        auto button = [&](const std::string& name) -> Engine::Button& {
            SceneObject& b = child(name, stand);
            b.AddComponent<PlayerPointerTrigger>();
            return b.AddComponent<Engine::Button>();
        };
        SceneObject& select = handle("Select");
        SceneObject& remove = handle("Delete");
        SceneObject& left = handle("Left");
        SceneObject& right = handle("Right");
        SceneObject& move = handle("Move");
        SceneObject& moveY = handle("MoveY");
        SceneObject& info = handle("Info");
        SceneObject& infoScreen = child("Info screen", stand);
        SceneObject& grid = child("Grid", stand);
        SceneObject& viewer3D = child("3D", stand);
        SceneObject& pump = child("Pump", viewer3D);
        SceneObject& valve = child("Valve", viewer3D);
        // Both models start hidden, so a model found active later was switched on by a choice.
        pump.SetActive(false);
        valve.SetActive(false);
        SceneObject& videoViewer = child("Videos", stand);
        SceneObject& video = child("Player", videoViewer);
        video.AddComponent<Engine::RawImage>();
        // With play on awake left on, a copy could start playing without anyone choosing the film.
        auto& player =
            video.AddComponent<Engine::VideoPlayer>([](Engine::VideoPlayer& v) { v.playOnAwake = false; });
        SceneObject& pptViewer = child("Decks", stand);
        SceneObject& page = child("Page", pptViewer);
        auto& pageRenderer = page.AddComponent<Engine::MeshRenderer>();
        pageRenderer.SetSharedMaterial(&Engine::Assets::Create<Engine::Material>("Unlit"));
        auto& next = child("Next", pptViewer).AddComponent<Relay>();
        Engine::Button& pumpButton = button("Pump button");
        Engine::Button& valveButton = button("Valve button");
        Engine::Button& filmButton = button("Film button");
        Engine::Button& deckButton = button("Deck button");
        Engine::Button& otherDeckButton = button("Other deck button");
        film = &Engine::VideoClip::Load(Collaboration::Testing::WriteTestVideo(world.Folder(), 2));
        stand.AddComponent<PlacableObject>([&](PlacableObject& p) {
            p._selectNode = &select;
            p._deleteNode = &remove;
            p._rotateLeftGizmo = &left;
            p._rotateRightGizmo = &right;
            p._translateGizmo = &move;
            p._translateYGizmo = &moveY;
            p._visualSelectNode = &info;
            p._visualSelectionScreen = &infoScreen;
            p._floorGridObj = &grid;
            p._3DViewer = &viewer3D;
            // These labels, objects and buttons form the stand's content tables. A button here is
            // the same object that Click and onClick address by name in the tests.
            p._linkedObjToBtns = {{"Pump", &pump, &pumpButton}, {"Valve", &valve, &valveButton}};
            p._VideoViewer = &videoViewer;
            p._linkedVideoToBtns = {{"Film", film, &filmButton}};
            p._videoPlayer = &player;
            p._PPTViewer = &pptViewer;
            p._linkedPPTToBtns = {{"Deck", "deck.pdf", &deckButton},
                                  {"Other", "other.pdf", &otherDeckButton}};
            p._pdfRenderer = &pageRenderer;
            p._nextButtonClickTrigger = &next;
        });
        // Registration has to come after the stand is fully configured and before the first Spawn,
        // which depends on this resource path.
        Engine::Resources::Register(std::string(IngameEditorMgr::PedestalBlueprint), stand);

        world.Build([&] {
            auto& editor = world.Create("Editor");
            auto& corner1 = world.Create("Corner 1");
            // The corners are opposite ends of the box but not its minimum and maximum: corner 1
            // has the smaller x and the larger z. Together they span x from -5 to 5, y from 0 to 2
            // and z from -4 to 4.
            corner1.GetTransform().SetPosition({-5, 0, 4});
            auto& corner2 = world.Create("Corner 2");
            corner2.GetTransform().SetPosition({5, 2, -4});
            manager = &editor.AddComponent<IngameEditorMgr>([&](IngameEditorMgr& m) {
                m._transformLimitCorner01 = &corner1.GetTransform();
                m._transformLimitCorner02 = &corner2.GetTransform();
            });
            auto& cursorBlueprint = world.Create("Cursor blueprint");
            cursorBlueprint.SetActive(false);
            pointer = &editor.AddComponent<IngameEditorPointer>(
                [&](IngameEditorPointer& p) { p._cursorBlueprint = &cursorBlueprint; });
        });
        // A plain collider that belongs to no player. The stand's handles accept it, while the
        // page turner must refuse it.
        world.Build([&] { stray = &world.Create("Stray").AddComponent<Engine::BoxCollider>(); });
    }

    // The resource table is reached through static functions and is not part of the fixture, so
    // the entry is taken out before another test registers the same path.
    void TearDown() override { Engine::Resources::Remove(IngameEditorMgr::PedestalBlueprint); }

    // The copy of the stand on `client`.
    PlacableObject* StandOf(RoomClient& client) {
        // All members' copies live in the same world, so the view's client is what tells them
        // apart. Null means the copy has not arrived yet or is already deleted, which lets tests
        // wait on this result.
        for (PlacableObject* p : Engine::Object::FindObjectsOfType<PlacableObject>())
            if (&p->View()->Client() == &client) return p;
        return nullptr;
    }
    Engine::SceneObject& Child(PlacableObject& p, const char* name) {
        // Find accepts a path such as "3D/Valve" for nested children. The result is dereferenced
        // directly, so the name must exist under the stand.
        return p.GetTransform().Find(name)->GetSceneObject();
    }
    void Press(PlacableObject& p, const char* handle) {
        Relay* relay = Child(p, handle).GetComponent<Relay>();
        // Raises the relay's event without moving anything, so a press takes effect without
        // waiting for a physics step.
        relay->OnTriggerEnterEvent.Raise(*stray, *relay);
    }
    void Click(PlacableObject& p, const char* button) {
        Child(p, button).GetComponent<PlayerPointerTrigger>()->TriggerEvent();
    }
    // Only places the cursor; a dragged stand follows during the world steps after this call.
    void CursorAt(Engine::Vector3 at) { pointer->cursor->GetTransform().SetPosition(at); }
    void Spawn(RoomClient& by) {
        auto& editor = world.Create("Spawner of " + by.Nickname());
        editor.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(by);
            // The id is built from the spawning member's actor number, so actor 1 gets 1999 and
            // actor 2 gets 2999, and spawners of different members do not collide.
            v.SetViewId(by.LocalActorNumber() * 1000 + 999);
        });
        IngameEditorMgr& spawner = editor.AddComponent<IngameEditorMgr>();
        // Called directly on the spawner, which keeps its own list of stands, separate from that
        // of `manager`.
        spawner.SpawnPedestalCall({1, 0, 1});
        spawnerOf = &spawner;
    }

    IngameEditorMgr* manager = nullptr;
    IngameEditorMgr* spawnerOf = nullptr;
    IngameEditorPointer* pointer = nullptr;
    Engine::BoxCollider* stray = nullptr;
    Engine::VideoClip* film = nullptr;
};

}  // namespace

TEST_F(Placement, AStandsMovesAndTurnsReachEveryMemberAndALateJoinerReplaysThem) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Spawn(master);
    ASSERT_TRUE(PumpUntil([&] { return StandOf(master) && StandOf(other); }));
    // One frame lets the new stands run their start, which the selection check below relies on.
    world.Step();
    PlacableObject& mine = *StandOf(master);
    PlacableObject& theirs = *StandOf(other);
    EXPECT_EQ(spawnerOf->PlacableObjects(), std::vector<PlacableObject*>{&mine});
    EXPECT_FALSE(mine.isSelected) << "the start deselects what the spawn selected";
    EXPECT_TRUE(Child(mine, "Delete").ActiveSelf());

    Press(mine, "Select");
    EXPECT_TRUE(mine.isSelected);
    EXPECT_FALSE(theirs.isSelected) << "selection is local";
    EXPECT_EQ(
        Child(mine, "Select").GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetColor("_BaseColor"),
        (Engine::Color{0, 0, 1, 1}));

    // The gizmo is a toggle: this press begins the drag and the next press of the same handle ends
    // it. The steps between let the stand follow the cursor.
    Press(mine, "Move");
    CursorAt({9, 1.5f, -1});  // beyond the box in x
    world.Step(3);
    CursorAt({2, 1.5f, 3});
    world.Step(3);
    Press(mine, "Move");
    Press(mine, "MoveY");
    // The height is cut to the box's top, so 7 becomes 2, while x and z keep the 2 and 3 from the
    // first drag. That gives the expected (2, 2, 3).
    CursorAt({2, 7, 3});
    world.Step(2);
    Press(mine, "MoveY");
    // Three turns left and one right leave two to the left. The expected 30 degrees therefore mean
    // 15 degrees a press.
    for (int i = 0; i < 3; ++i) Press(mine, "Left");
    Press(mine, "Right");
    Settle();
    EXPECT_EQ(theirs.GetTransform().Position(), (Engine::Vector3{2, 2, 3}));
    EXPECT_NEAR(theirs.GetTransform().Rotation().EulerAngles().y, 30, 1e-3);

    RoomClient& late = Join("Late");
    ASSERT_TRUE(PumpUntil([&] { return StandOf(late) != nullptr; }));
    Settle();
    EXPECT_EQ(StandOf(late)->GetTransform().Position(), (Engine::Vector3{2, 2, 3}));
    EXPECT_NEAR(StandOf(late)->GetTransform().Rotation().EulerAngles().y, 30, 1e-3);

    Press(theirs, "Delete");  // any member's press deletes it everywhere
    ASSERT_TRUE(PumpUntil([&] { return !StandOf(master) && !StandOf(other) && !StandOf(late); }));
    EXPECT_TRUE(spawnerOf->PlacableObjects().empty());
    // Someone joining after the deletion must not get the stand from the replay. Absence cannot be
    // waited for, so the room is settled and a frame is run before looking.
    RoomClient& later = Join("Later");
    Settle();
    world.Step();
    EXPECT_EQ(StandOf(later), nullptr);
}

TEST_F(Placement, EditModeScaleAndTheInformationScreenStayLocal) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Spawn(other);  // a member's stand: never in the master's list
    ASSERT_TRUE(PumpUntil([&] { return StandOf(master) && StandOf(other); }));
    world.Step();
    PlacableObject& atMaster = *StandOf(master);
    // Hidden by hand as a probe: if the master's editor listed this stand, enabling edit mode
    // would show the handle again.
    Child(atMaster, "Select").SetActive(false);
    manager->EnableEditMode();
    EXPECT_FALSE(Child(atMaster, "Select").ActiveSelf()) << "not listed by the master's editor";
    EXPECT_FALSE(StandOf(other)->isSelected);

    Engine::Transform& scaled = Child(atMaster, "3D").GetTransform();
    // Scaling acts on whichever transform is set here, so the stand itself keeps its size.
    atMaster._scaleTransform = &scaled;
    // Fifteen steps of 0.1 from a scale of 1 would reach -0.5; the scale has to stop at the
    // minimum instead of mirroring the model.
    for (int i = 0; i < 15; ++i) atMaster.ScaleObjSmaller();
    EXPECT_NEAR(scaled.LocalScale().x, PlacableObject::MinimumScale, 1e-6f) << "never through zero";
    atMaster.ScaleObjBigger();
    EXPECT_NEAR(scaled.LocalScale().y, PlacableObject::MinimumScale + 0.1f, 1e-6f);
    EXPECT_NEAR(StandOf(other)->GetTransform().Find("3D")->LocalScale().x, 1, 1e-6f);

    atMaster.SelectObject();
    Press(atMaster, "Info");
    EXPECT_TRUE(Child(atMaster, "Info screen").ActiveSelf());
    // Deselecting must also close what was opened during the selection, here the information
    // screen and the floor grid.
    atMaster.DeselectObject();
    EXPECT_FALSE(Child(atMaster, "Info screen").ActiveSelf());
    EXPECT_FALSE(Child(atMaster, "Grid").ActiveSelf());
}

TEST_F(Placement, ContentChoicesAreReplayedToALateJoiner) {
    // The file names must match those in the blueprint's deck table. Eight pages leave room to
    // turn to page 5, which the three-page deck does not have.
    Collaboration::Testing::WritePackagedPdf("deck.pdf", std::vector<std::pair<int, int>>(8, {300, 200}));
    Collaboration::Testing::WritePackagedPdf("other.pdf", std::vector<std::pair<int, int>>(3, {100, 100}));
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Spawn(master);
    ASSERT_TRUE(PumpUntil([&] { return StandOf(master) && StandOf(other); }));
    world.Step();
    PlacableObject& atMaster = *StandOf(master);
    PlacableObject& atOther = *StandOf(other);

    Click(atOther, "Valve button");
    ASSERT_TRUE(PumpUntil([&] { return Child(atMaster, "3D/Valve").ActiveSelf(); }));
    EXPECT_FALSE(Child(atMaster, "3D/Pump").ActiveSelf());
    // Uses the button's own click event where the line for the valve used the pointer trigger;
    // both routes must reach the other members.
    Child(atOther, "Pump button").GetComponent<Engine::Button>()->onClick.Raise();
    ASSERT_TRUE(PumpUntil([&] { return Child(atMaster, "3D/Pump").ActiveSelf(); }));
    EXPECT_FALSE(Child(atMaster, "3D/Valve").ActiveSelf());

    Click(atMaster, "Film button");
    ASSERT_TRUE(PumpUntil([&] { return atOther.isVideoPlaying; }));
    // The film was playing, so the toggle stops it. The late joiner below must then receive a
    // chosen but stopped film.
    atMaster.ToggleVideoState();
    ASSERT_TRUE(PumpUntil([&] { return !atOther.isVideoPlaying; }));
    EXPECT_FALSE(Child(atOther, "3D").ActiveSelf());
    EXPECT_TRUE(Child(atOther, "Videos").ActiveSelf());

    RoomClient& late = Join("Late");
    ASSERT_TRUE(PumpUntil([&] { return StandOf(late) != nullptr; }));
    PlacableObject& atLate = *StandOf(late);
    // The server paces what a joiner missed: wait for the last choice it replays.
    ASSERT_TRUE(PumpUntil([&] {
        // ActiveSelf reads the object's own flag, so the pump can be checked although its parent
        // \"3D\" gave way to the video viewer.
        return Child(atLate, "3D/Pump").ActiveSelf() && Child(atLate, "Videos").ActiveSelf();
    })) << "the model choice is replayed too";
    Settle();
    EXPECT_FALSE(atLate.isVideoPlaying);
    Engine::VideoPlayer* player = Child(atLate, "Videos/Player").GetComponent<Engine::VideoPlayer>();
    // The joiner gets the clip without playback: the film is loaded and stands at time 0.
    EXPECT_EQ(player->Clip(), film);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetTime(), 0);

    // Decks: pages are turned by the master; a second deck opens at the page that was current.
    Click(atOther, "Deck button");
    // Deck() stays null until a document is loaded, so all three copies are awaited before a page
    // is turned.
    ASSERT_TRUE(PumpUntil([&] { return atMaster.Deck() && atOther.Deck() && atLate.Deck(); }));
    Settle();
    Relay* next = Child(atOther, "Decks").GetTransform().Find("Next")->GetSceneObject().GetComponent<Relay>();
    Collaboration::Testing::Hand hand =
        Collaboration::Testing::MakeHand(world, other, other.LocalActorNumber());
    next->OnTriggerEnterEvent.Raise(*stray, *next);  // not a hand
    next->OnTriggerEnterEvent.Raise(*hand.palm, *next);
    next->OnTriggerEnterEvent.Raise(*hand.palm, *next);  // within the master's second
    ASSERT_TRUE(PumpUntil([&] { return atLate.currentPage == 1; }));
    // The wait above ends as soon as page 1 arrives. Settling gives a wrongly accepted second
    // touch time to show before the page is checked again.
    Settle();
    EXPECT_EQ(atOther.currentPage, 1);
    // Moves past the one-second pause between turns; 1.05 leaves a margin of one 0.05 step.
    world.StepSeconds(1.05, 0.05);
    // Each turn starts from the page the master's own relay brought back, so wait for it before the next.
    for (int page = 2; page <= 5; ++page) {
        next->OnTriggerEnterEvent.Raise(*hand.palm, *next);
        ASSERT_TRUE(PumpUntil([&] { return atMaster.currentPage == page; })) << "page " << page;
        world.StepSeconds(1.05, 0.05);
    }
    Click(atMaster, "Other deck button");
    // A deck was already loaded, so a non-null Deck() proves nothing here. The page count of 3
    // tells the new deck from the old one with 8.
    ASSERT_TRUE(PumpUntil([&] { return atLate.Deck() && atLate.Deck()->PageCount() == 3; }));
    Settle();
    EXPECT_EQ(atLate.currentPage, 5) << "kept; the three-page deck shows its last page";
}
