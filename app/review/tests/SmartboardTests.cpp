/*
 * Builds complete smartboards in a test world and checks their tabs, sliders, markers and handles,
 * alone and shared by clients in a room. BoardScene wires up one client's board, and the tests
 * then call the components directly, stepping the world where start-up or a refresh is needed. In
 * the room tests each client has its own copy of the board under the same view id. Marker and menu
 * calls, as well as slider values, travel between the copies through SmartBoardManager, so results
 * are checked only after Settle or PumpUntil.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/review/HSVPicker.hpp"
#include "app/review/MarkerObject.hpp"
#include "app/review/Slider_Color.hpp"
#include "app/review/Slider_Drag.hpp"
#include "app/review/SmartBoardManager.hpp"
#include "app/review/Smartboard.hpp"
#include "app/review/Smartboard_Tab.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using namespace Zyvo::Platform::Room;

namespace {

// The same on each client's board, which is how a call or a streamed value from one finds its
// counterpart on the others.
constexpr int BoardViewId = 20;

// One client's smartboard: tabs with canvases and thumbnails, three markers, a pen-size slider bound to the
// pen, and the networked manager on a room view that any client may take over.
struct BoardScene {
    Smartboard* board = nullptr;
    SmartBoardManager* manager = nullptr;
    std::vector<Smartboard_Tab*> tabs;
    std::vector<SceneObject*> thumbs;
    std::vector<MarkerObject*> markers;
    Slider_Drag* slider = nullptr;
    Texture* background = nullptr;

    // Call it inside World::Build. The scene has to stay where it is afterwards, because the
    // slider's handler keeps a pointer to it. Without a client the view is left unconnected, which
    // is enough for the tests that need no room.
    void Build(Zyvo::Engine::Testing::World& world, int tabCount, RoomClient* client = nullptr) {
        SceneObject& root = world.Create("Smartboard");
        board = &root.AddComponent<Smartboard>();
        background = &Assets::Create<Texture2D>(4, 4);
        SceneObject& settings = world.Create("Settings", &root.GetTransform());
        board->HMSettings = &settings.GetTransform();
        board->Previewer = &world.Create("Previewer", &root.GetTransform()).GetTransform();
        board->PreviewBtn = &world.Create("PreviewBtn", &root.GetTransform()).AddComponent<Image>();
        board->PowerBtn = &world.Create("PowerBtn", &root.GetTransform()).AddComponent<Image>();
        board->MarkerSettings = &world.Create("MarkerSettings", &root.GetTransform()).GetTransform();
        board->EraserSettings = &world.Create("EraserSettings", &root.GetTransform()).GetTransform();
        board->PageTxt = &world.Create("Page", &root.GetTransform()).AddComponent<Text>();
        // Tabs and thumbnails are added in step, so index i means the same tab in tabs, thumbs and
        // the board's own two lists.
        for (int i = 0; i < tabCount; ++i) {
            SceneObject& tabObject = world.Create("Tab " + std::to_string(i), &root.GetTransform());
            SceneObject& pivot = world.Create("Pivot", &tabObject.GetTransform());
            SceneObject& canvas = world.Create("Canvas", &pivot.GetTransform());
            canvas.AddComponent<MeshRenderer>().SetSharedMaterial(&Assets::Create<Material>("Unlit/Texture"));
            SceneObject& move = world.Create("Move", &tabObject.GetTransform());
            SceneObject& resize = world.Create("Resize", &tabObject.GetTransform());
            tabs.push_back(&tabObject.AddComponent<Smartboard_Tab>([&](Smartboard_Tab& t) {
                t.smartboard = board;
                t.CanvasPivot = &pivot.GetTransform();
                t.Canvas = &canvas;
                t.BGTexture = background;
                t.MovableBtn = &move.GetTransform();
                t.ResizeBtn = &resize.GetTransform();
                t.Options = &world.Create("Options", &tabObject.GetTransform()).GetTransform();
            }));
            board->Tabs.emplace_back(&tabObject);
            SceneObject& thumb = world.Create("Thumb " + std::to_string(i), board->Previewer.Get());
            thumb.AddComponent<MeshRenderer>();
            world.Create("Label", &thumb.GetTransform()).AddComponent<Text>();
            thumb.SetActive(false);
            thumbs.push_back(&thumb);
            board->PreviewThumbs.emplace_back(&thumb);
        }
        for (int i = 0; i < 3; ++i) {
            markers.push_back(&world.Create("Marker " + std::to_string(i), &root.GetTransform())
                                   .AddComponent<MarkerObject>());
            board->Markers.emplace_back(markers.back());
        }
        // The pen starts as marker 0, which is why the slider tests read the brush size there.
        board->MultiMarker = markers[0];
        slider =
            &world.Create("PenSize", &root.GetTransform()).AddComponent<Slider_Drag>([&](Slider_Drag& s) {
                s.smartboard = board;
            });
        // The position in this list is the slider's number in the stream, so this one is slider 0.
        board->ValueSliders.emplace_back(slider);
        slider->OnValueChanged.Add([this] { board->SetPenSize(*slider); });

        root.AddComponent<NetworkView>([&](NetworkView& v) {
            // Takeover lets B's RequestOwnership succeed without the present owner having to
            // agree.
            v.ownershipOption = OwnershipOption::Takeover;
            if (client) v.SetClient(*client);
            v.SetViewId(BoardViewId);
        });
        manager = &root.AddComponent<SmartBoardManager>([&](SmartBoardManager& m) { m.smartboard = board; });
        // The view streams what its observed components write, so without this entry slider values
        // would not leave the client.
        root.GetComponent<NetworkView>()->observedComponents.emplace_back(manager);
    }

    // The argument true includes inactive objects, as a thumbnail that is switched off still has
    // its label.
    std::string Label(int i) const { return thumbs[i]->GetComponentInChildren<Text>(true)->GetText(); }
};

}  // namespace

// Follows three tabs through the pool, through maximising and minimising, and through the labels
// on their thumbnails, which count from 1 while the lists count from 0.
TEST(SmartboardTabs, StartMaximisesTheFirstTabAndTabsComeFromThePoolUntilItIsEmpty) {
    Zyvo::Engine::Testing::World world;
    BoardScene scene;
    world.Build([&] { scene.Build(world, 3); });
    world.Step();

    Smartboard& board = *scene.board;
    EXPECT_TRUE(scene.tabs[0]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(scene.tabs[0]->isMaximized);
    EXPECT_EQ(board.CurrentMaximizedTab.Get(), &scene.tabs[0]->GetSceneObject());
    EXPECT_FALSE(scene.tabs[1]->GetSceneObject().ActiveSelf()) << "unused tabs stay in the pool";
    EXPECT_TRUE(board.isHMOptionsEnabled);
    EXPECT_EQ(scene.Label(0), "<color=black>Tab 1<size=8></color>\n <color=red> (fullscreen) </color>");

    // Tab 0 is already in use from the start. Two calls take tabs 1 and 2, and the third finds the
    // pool empty and changes nothing.
    board.NewTab();
    board.NewTab();
    board.NewTab();
    for (Smartboard_Tab* tab : scene.tabs) EXPECT_FALSE(tab->isUnused);
    EXPECT_EQ(scene.tabs[2]->CanvasPivot->LocalScale(), Vector3(0.3f, 0.22f, 0));

    // Maximising another tab restores the maximised one first; the next tab from the last one does nothing.
    scene.tabs[1]->Maximize_Restore();
    EXPECT_FALSE(scene.tabs[0]->isMaximized);
    EXPECT_EQ(scene.tabs[0]->CanvasPivot->LocalScale(), Vector3(0.3f, 0.22f, 0)) << "its saved scale is back";
    EXPECT_TRUE(scene.tabs[0]->MovableBtn->GetSceneObject().ActiveSelf());
    board.NextTab();
    EXPECT_TRUE(scene.tabs[2]->isMaximized);
    EXPECT_FALSE(scene.tabs[1]->isMaximized);
    // Tab 2 is the last, and the call does not wrap round to tab 0.
    board.NextTab();
    EXPECT_TRUE(scene.tabs[2]->isMaximized);

    scene.tabs[1]->Minimize();
    // Labels are brought up to date in a frame, not in the Minimize call.
    world.Step();
    EXPECT_EQ(scene.Label(1), "<color=black>Tab 2<size=8></color>\n <color=red> (Minimized) </color>");
    // Neither maximised nor minimised, so the label has no addition.
    EXPECT_EQ(scene.Label(0), "<color=black>Tab 1</color>");
}

TEST(SmartboardTabs, ClosingATabDiscardsItsPaintAndFreesItForTheNextNewTab) {
    Zyvo::Engine::Testing::World world;
    BoardScene scene;
    world.Build([&] { scene.Build(world, 2); });
    world.Step();
    Smartboard& board = *scene.board;
    // Tab 0 is in use, so the new tab is tab 1.
    board.NewTab();
    Material* canvas = scene.tabs[1]->CanvasMaterial();
    EXPECT_EQ(scene.thumbs[1]->GetComponent<MeshRenderer>()->SharedMaterial(), canvas)
        << "the thumbnail shows it live";
    // A Ref tests false once its object has been destroyed, so the paint map can be checked after
    // Close without being touched.
    Ref<RenderTexture> paint = scene.markers[0]->getWhiteRT();
    canvas->SetTexture(MarkerObject::PaintMap, paint.Get());

    scene.tabs[1]->Close();
    world.Step();
    EXPECT_FALSE(paint) << "the paint map is destroyed";
    // The material outlives the closing, so its reference to the destroyed map has to be cleared,
    // or the tab's next use would start with it.
    EXPECT_EQ(canvas->GetTexture(MarkerObject::PaintMap), nullptr);
    EXPECT_EQ(canvas->MainTexture(), scene.background);
    EXPECT_TRUE(scene.tabs[1]->isUnused);
    EXPECT_FALSE(scene.thumbs[1]->ActiveSelf());
    // The pool has two tabs and one is in use. This call can succeed only because closing gave tab
    // 1 back.
    board.NewTab();
    EXPECT_FALSE(scene.tabs[1]->isUnused);

    board.ToggleMenu();
    EXPECT_FALSE(board.HMSettings->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(board.Previewer->GetSceneObject().ActiveSelf());
    EXPECT_EQ(board.PreviewBtn->color, Color(0, 0, 0, 197.0f / 255));
}

TEST(SmartboardSliders, ValueFollowsTheHandleAndAPickerChangeIsNotSentBack) {
    Zyvo::Engine::Testing::World world;
    BoardScene scene;
    HSVPicker* picker = nullptr;
    Slider_Color* binding = nullptr;
    world.Build([&] {
        scene.Build(world, 1);
        picker = &world.Create("Picker").AddComponent<HSVPicker>();
        binding = &world.Create("Red").AddComponent<Slider_Color>([&](Slider_Color& c) {
            c.hsvpicker = picker;
            c.type = ColorValues::R;
            c.Slider = scene.slider;
        });
    });
    world.Step();
    Slider_Drag& slider = *scene.slider;
    // The handle travels from 0 to 66.6, and the value is its share of that in percent: 33.3 /
    // 66.6 * 100 = 50.
    slider.TriggerDrag(33.3f);
    EXPECT_NEAR(slider.SliderValue, 50, 1e-3);
    EXPECT_EQ(scene.markers[0]->BrushSize, 50) << "the pen takes the size";
    EXPECT_NEAR(picker->CurrentColor().r, 0.5f, 1e-3) << "the slider sets the picker's channel";

    // Goes the other way, from picker to slider. The slider moves to match, and its next change is
    // held back so that the two do not keep setting each other.
    picker->SetColor(Color(0.25f, 0, 0, 1));
    EXPECT_FLOAT_EQ(slider.normalizedValue, 0.25f);
    // A full drag would make red 1. It stays at 0.25, since this is the one change that is held
    // back.
    slider.TriggerDrag(66.6f);
    EXPECT_NEAR(picker->CurrentColor().r, 0.25f, 1e-3) << "the first change after a picker event stays here";
    // The link works again: 20 / 66.6 is about 30 percent, so red becomes about 0.3.
    slider.TriggerDrag(20.0f);
    EXPECT_NEAR(picker->CurrentColor().r, slider.SliderValue / 100, 1e-3);

    // Past the end of its travel the handle goes back to the end.
    slider.GetTransform().SetLocalPosition(Vector3(80, 0, 0));
    // The handle stands at 80, beyond the end at 66.6. It is put back to 66.6 and the attempt is
    // logged.
    slider.TriggerDrag(90);
    EXPECT_FLOAT_EQ(slider.GetTransform().LocalPosition().x, 66.6f);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Cant move Slider"));
    (void)binding;
}

// Two members with a board each.
class SmartboardRoom : public Zyvo::Platform::Room::Testing::RoomFixture {
protected:
    // The clients are joined first because each board's view takes its client while it is built.
    // A's board is built before B's, which makes A's manager the one that INSTANCE returns.
    void JoinTwo() {
        a = &Join("A");
        b = &Join("B");
        world.Build([&] {
            atA.Build(world, 1, a);
            atB.Build(world, 1, b);
        });
        world.Step();
    }
    RoomClient* a = nullptr;
    RoomClient* b = nullptr;
    BoardScene atA, atB;
};

// Sends grabs, releases, a reset and a menu call, then lets a third client join. It gets the
// marker states from the room's buffer but not the menu call.
TEST_F(SmartboardRoom, MarkerCallsReachEveryClientAndLateJoinersInOrder) {
    JoinTwo();

    // A's hand grabs marker 2 through the toolkit; A holds the first manager, the one markers talk to.
    auto& hand = world.Create("Hand").AddComponent<Zyvo::Platform::Vr::Toolkit::InteractGrab>();
    // Grabbed tells the manager, which sends the call through the server. The flag changes when
    // the call comes back, so before Settle even the sender still shows the old state.
    atA.markers[2]->Grabbed(hand);
    EXPECT_FALSE(atA.markers[2]->isInHand) << "the sender waits for the server like everyone";
    // Moved away first, so that the reset has something to undo.
    atA.markers[1]->GetTransform().SetLocalPosition(Vector3(1, 1, 1));
    atA.manager->ResetMarkerPosition(*atA.markers[1]);
    atA.manager->ToggleMarkerMenu("Eraser", false);
    Settle();
    for (BoardScene* scene : {&atA, &atB}) {
        EXPECT_TRUE(scene->markers[2]->isInHand);
        EXPECT_FALSE(scene->markers[0]->isInHand);
    }
    EXPECT_FALSE(atA.board->EraserSettings->GetSceneObject().ActiveSelf());
    EXPECT_EQ(atA.markers[1]->GetTransform().LocalPosition(), Vector3(0, 0, 0));

    // Letting go says so to everyone, and a board marker goes back to its place instead of vanishing here.
    atA.markers[2]->GetTransform().SetLocalPosition(Vector3(2, 0, 0));
    atA.markers[2]->Ungrabbed(hand);
    // Sent by B for another marker, so the buffer holds calls from two senders by the time C
    // joins.
    atB.manager->MarkerIsInHand(*atB.markers[0], true);
    Settle();
    world.Step();
    // Makes sure the released marker belongs to the board that INSTANCE stands for.
    ASSERT_TRUE(atA.markers[2] == SmartBoardManager::INSTANCE()->smartboard->Markers[2].Get());
    EXPECT_FALSE(atB.markers[2]->isInHand);
    EXPECT_EQ(atA.markers[2]->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    // The late joiner's scene is there before it joins, as it is when a client enters the room.
    RoomClient& c = Connect("C");
    BoardScene atC;
    // Built before joining, since the buffered calls arrive on entry and need a view with this id
    // to go to.
    world.Build([&] { atC.Build(world, 1, &c); });
    ASSERT_TRUE(c.JoinOrCreateRoom("R", {}));
    ASSERT_TRUE(PumpUntil([&c] { return c.InRoom(); }));
    Settle();
    // Taken the other way round, the release and then the grab would leave this true.
    EXPECT_FALSE(atC.markers[2]->isInHand) << "the buffered grab and release arrive in order";
    EXPECT_TRUE(atC.markers[0]->isInHand);
    // Hidden for A, yet still shown for C, whose board keeps the state it was built with.
    EXPECT_TRUE(atC.board->EraserSettings->GetSceneObject().ActiveSelf()) << "the menu call is not buffered";
}

TEST_F(SmartboardRoom, TheClientThatDragsASliderStreamsItToTheOthers) {
    JoinTwo();
    NetworkView& viewAtB = *atB.manager->View();
    viewAtB.RequestOwnership();
    // Waits for both sides: values flow from the owner, so B must have the view and A must have
    // given it up before the drag.
    ASSERT_TRUE(PumpUntil([&] { return viewAtB.IsMine() && !atA.manager->View()->IsMine(); }));

    atB.slider->TriggerDrag(33.3f);
    // True until the new value has gone out with the stream.
    EXPECT_TRUE(atB.manager->HasSlidersChanged());
    // The value passes through A's slider to its pen, so the brush size shows that the whole path
    // has worked.
    ASSERT_TRUE(PumpUntil([&] { return atA.markers[0]->BrushSize == 50; }));
    EXPECT_NEAR(atA.slider->ServerSliderValue, 50, 1e-3);
    EXPECT_NEAR(atA.slider->GetTransform().Position().x, 33.3f, 1e-3);
    EXPECT_FALSE(atA.manager->HasSlidersChanged()) << "a reader's sliders match what it received";

    // A value that is not a number never reaches the brush sizes.
    atB.slider->SliderValue = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(PumpUntil(
        [&] { return world.Console().Contains(LogType::Warning, "refused slider 0 from the stream"); }));
    EXPECT_EQ(atA.markers[0]->BrushSize, 50);
    EXPECT_NEAR(atA.slider->SliderValue, 50, 1e-3);
}

// The trigger handlers are called by hand instead of through physics, which fixes the order of
// entering, staying and leaving.
TEST(SmartboardControls, OneControlAtATimeAndAFingerLeavingAHandleFreesTheBoard) {
    Zyvo::Engine::Testing::World world;
    BoardScene scene;
    Tab_Drag* move = nullptr;
    Tab_ObjectToDrawing* drop = nullptr;
    Collider* finger = nullptr;
    Collider* part = nullptr;
    Texture* drawing = nullptr;
    world.Build([&] {
        scene.Build(world, 1);
        SceneObject& hand = world.Create("Hand");
        hand.AddComponent<NetworkView>();
        SceneObject& tip = world.Create("Finger", &hand.GetTransform());
        // The tag marks this collider as a pointer; the model part further down has none and goes
        // to the drop handler instead.
        tip.SetTag("PointerCollider");
        finger = &tip.AddComponent<SphereCollider>();
        Smartboard_Tab& tab = *scene.tabs[0];
        move = &tab.MovableBtn->GetSceneObject().AddComponent<Tab_Drag>([&](Tab_Drag& d) {
            d.smartboard = scene.board;
            d.TabParent = &tab.GetTransform();
        });
        drop = &tab.GetSceneObject().AddComponent<Tab_ObjectToDrawing>(
            [&](Tab_ObjectToDrawing& d) { d.ParentTab = &tab; });
        drawing = &Assets::Create<Texture2D>(8, 8);
        SceneObject& model = world.Create("Valve");
        part = &model.AddComponent<BoxCollider>();
        model.AddComponent<ObjectInfo>([&](ObjectInfo& i) { i.TechnicalDrawing = drawing; });
    });
    world.Step();
    Smartboard& board = *scene.board;

    // Entering the slider claims the board, and while it is claimed other controls may not start.
    scene.slider->OnTriggerEnter(*finger);
    EXPECT_TRUE(board.IsInteractingWBoard());
    move->OnTriggerEnter(*finger);
    EXPECT_FALSE(move->canDrag) << "the slider holds the board";
    // Leaving frees the board even though this handle never began to drag.
    move->OnTriggerExit(*finger);
    EXPECT_FALSE(board.IsInteractingWBoard());

    move->OnTriggerEnter(*finger);
    ASSERT_TRUE(move->canDrag);
    finger->GetTransform().SetPosition(Vector3(5, 0, 0));
    // The drag follows the finger while it stays. The finger is at x = 5, but the tab stops at
    // 0.95.
    move->OnTriggerStay(*finger);
    EXPECT_NEAR(scene.tabs[0]->GetTransform().Position().x, 0.95f, 1e-5) << "kept on the board";
    move->OnTriggerExit(*finger);

    // A model part dropped on the tab shows its drawing and holds the board for two seconds.
    drop->OnTriggerEnter(*part);
    EXPECT_EQ(scene.tabs[0]->CanvasMaterial()->MainTexture(), drawing);
    EXPECT_TRUE(board.IsInteractingWBoard());
    // 21 steps of 0.1 s make 2.1 s, just past the two seconds for which the drop holds the board.
    world.StepSeconds(2.1, 0.1);
    EXPECT_FALSE(board.IsInteractingWBoard());
}
