/*
 * Tests the way from a fingertip touching a screen in the world to a click on the interface drawn
 * on it. The simulator on the screen takes the texture coordinate of the contact, the input module
 * turns it into a cursor position in pixels of its texture, and the event system delivers the
 * press to the element there. PressLog records what arrives. Input takes effect in the next step
 * of the world, so each test sets it first, then steps and then looks. The last test covers the
 * colliders placed on the index fingers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "training/interactions/CustomInputModule.hpp"
#include "training/interactions/UITouchEventsSimulator.hpp"

namespace Zyvo::Interactions {
namespace {

using namespace Zyvo::Engine;
using Strings = std::vector<std::string>;

// Records the presses an interface element receives, with the button.
class PressLog : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
    ZYVO_COMPONENT(PressLog, Behaviour)
public:
    Strings events;
    static const char* Button(const PointerEventData& data) {
        // Only the left button is told from the rest, which is enough to separate a simulated
        // touch from the real mouse's other buttons.
        return data.button == PointerEventData::InputButton::Left ? " left" : " other";
    }
    void OnPointerDown(PointerEventData& d) override { events.push_back(std::string("down") + Button(d)); }
    void OnPointerUp(PointerEventData& d) override { events.push_back(std::string("up") + Button(d)); }
    void OnPointerClick(PointerEventData& d) override { events.push_back(std::string("click") + Button(d)); }
};

// A screen drawn into a 1024 x 512 texture: the interface is an overlay canvas whose pixels are the
// texture's, with a button at pixel (256, 256) and a panel over the texture's origin. In the world the screen
// is a 1 m quad at z = 1 facing -z, with texture coordinates, and a fingertip (a kinematic sphere) in front.
struct TouchScene {
    Engine::Testing::World world;
    RenderTexture texture{1024, 512};
    CustomInputModule* module = nullptr;
    PressLog* button = nullptr;
    PressLog* corner = nullptr;
    Transform* finger = nullptr;

    TouchScene() {
        // The scripted input is static and shared by all tests. It is cleared here and again in
        // the destructor, so no pressed button leaks from one test into another.
        BaseInput::ResetScripted();
        world.Build([&] {
            SceneObject& canvas = world.Create("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<GraphicRaycaster>();
            button = &Element(canvas, "Button", {256, 256});
            // Spans -10 to 30 in both directions and so covers pixel (0, 0), where the cursor
            // rests after a click. A press wrongly sent there would be recorded.
            corner = &Element(canvas, "Corner", {10, 10});
            SceneObject& system = world.Create("EventSystem");
            system.AddComponent<EventSystem>();
            module = &system.AddComponent<CustomInputModule>(
                [&](CustomInputModule& m) { m.uiTexture = &texture; });

            SceneObject& screen = world.Create("Screen");
            screen.GetTransform().SetPosition({0, 0, 1});
            // Each corner's texture coordinate is its position plus 0.5, a relation Touch relies
            // on. The order of the indices decides which side the triangles face.
            auto mesh = CollisionMesh::Create(
                {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 2, 1, 0, 3, 2},
                {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            screen.AddComponent<MeshCollider>().SetSharedMesh(mesh);
            screen.AddComponent<UITouchEventsSimulator>();

            SceneObject& tip = world.Create("Fingertip");
            tip.GetTransform().SetPosition({0, 0, 0.5f});
            tip.AddComponent<SphereCollider>().SetRadius(0.01f);
            tip.AddComponent<Rigidbody>().SetIsKinematic(true);
            finger = &tip.GetTransform();
        });
        world.Step();
    }
    ~TouchScene() { BaseInput::ResetScripted(); }

    // An element of 40 x 40 pixels centred on a pixel of the texture (the canvas is the 1280 x 720 screen,
    // its origin at the bottom left).
    PressLog& Element(SceneObject& canvas, std::string name, Vector2 pixel) {
        SceneObject& object = world.Create(std::move(name));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&canvas.GetTransform(), false);
        rect.SetSizeDelta({40, 40});
        // The position counts from the centre of the canvas, (640, 360): pixel (256, 256) becomes
        // (-384, -104).
        rect.SetAnchoredPosition({pixel.x - 640, pixel.y - 360});
        object.AddComponent<Image>();
        return object.AddComponent<PressLog>();
    }
    // The fingertip touches the screen at a texture coordinate, then goes back.
    void Touch(Vector2 uv) {
        // Reverses the mapping of the quad: (0.25, 0.5) lies at (-0.25, 0, 1).
        Vector3 onScreen(uv.x - 0.5f, uv.y - 0.5f, 1);
        // The centre stops 5 mm in front while the radius is 10 mm, so the sphere overlaps the
        // screen. The step after each move makes the contact begin and end.
        finger->SetPosition(onScreen - Vector3(0, 0, 0.005f));
        world.Step();
        finger->SetPosition(onScreen - Vector3(0, 0, 0.5f));
        world.Step();
    }
};

TEST(FingerTouch, ATouchClicksTheInterfaceAtTheTouchedPointOnce) {
    TouchScene scene;
    // In pixels this is 0.25 x 1024 = 256 and 0.5 x 512 = 256, the centre of the button.
    scene.Touch({0.25f, 0.5f});
    EXPECT_EQ(scene.button->events, (Strings{"down left", "up left", "click left"}));
    // The cursor left for the texture's origin at the end of the frame, with no press left behind there.
    EXPECT_EQ(scene.module->m_cursorPos, Vector2(0, 0));
    // Gives a late or repeated press time to show up on the corner element.
    scene.world.Step(3);
    EXPECT_TRUE(scene.corner->events.empty());
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Log, "Touch event collisionEnter"));
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Log, "Touch event collisionExit"));
}

TEST(FingerTouch, TheCursorScalesTheTextureCoordinateToPixelsAndTheLastClickOfAFrameCounts) {
    TouchScene scene;
    scene.module->UpdateCursorPosition({0.25f, 0.5f});
    EXPECT_EQ(scene.module->m_cursorPos, Vector2(256, 256));
    // Two clicks set in one frame: one click, at the later point.
    scene.module->UpdateCursorPosition({0.9f, 0.9f});
    scene.module->UpdateMouseClick();
    scene.module->UpdateCursorPosition({0.25f, 0.5f});
    scene.module->UpdateMouseClick();
    scene.world.Step();
    EXPECT_EQ(scene.button->events, (Strings{"down left", "up left", "click left"}));
}

TEST(FingerTouch, TheRealMousesOtherButtonsStillWork) {
    TouchScene scene;
    scene.module->UpdateCursorPosition({0.25f, 0.5f});
    // Press and release need a step each, since a button set and cleared within one step would
    // never be seen as down.
    BaseInput::SetMouseButton(1, true);
    scene.world.Step();
    BaseInput::SetMouseButton(1, false);
    scene.world.Step();
    EXPECT_EQ(scene.button->events, (Strings{"down other", "up other", "click other"}));
}

TEST(FingerTouch, TheFirstModuleStaysTheInstance) {
    TouchScene scene;
    CustomInputModule* second = nullptr;
    scene.world.Build([&] { second = &scene.world.Create("Second").AddComponent<CustomInputModule>(); });
    EXPECT_EQ(CustomInputModule::GetInstance(), scene.module);
    // Destruction takes effect in the step that follows. The second module isn't promoted
    // afterwards: the instance is null.
    Object::Destroy(&scene.module->GetSceneObject());
    scene.world.Step();
    EXPECT_EQ(CustomInputModule::GetInstance(), nullptr);
    EXPECT_NE(second, nullptr);
}

TEST(FingerTouch, ATrackedTouchFollowsItsFingerUntilItLifts) {
    TouchScene scene;
    auto* screen = SceneObject::Find("Screen")->GetComponent<UITouchEventsSimulator>();
    Collision first;
    first.collider = scene.finger->GetSceneObject().GetComponent<Collider>();
    // The entry is put in by hand at 0.2. The finger then touches at x = -0.25, which is 0.25 on
    // the texture, so the delta is positive.
    screen->_tapTouchCollisionEventDictionary.emplace_back(&scene.finger->GetSceneObject(),
                                                           TapTouchCollisionEvent(first, {0.2f, 0.5f}));
    scene.finger->SetPosition({-0.25f, 0, 0.995f});
    scene.world.Step(2);  // touches and stays: the cursor follows
    // A reference into the list, so it must be read before the finger lifts and the entry is
    // removed.
    const TapTouchCollisionEvent& entry = screen->_tapTouchCollisionEventDictionary.at(0).second;
    EXPECT_NEAR(entry._TexCoordCollision.x, 0.25f, 1e-3f);
    EXPECT_GT(entry._TexCoordDelta.x, 0);
    EXPECT_EQ(screen->_swipeDelta, entry._TexCoordDelta);
    scene.finger->SetPosition({-0.25f, 0, 0.5f});
    scene.world.Step();
    EXPECT_TRUE(screen->_tapTouchCollisionEventDictionary.empty());
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Log, "OnCollisionExit called after: "));
}

TEST(FingerTouch, FingerCollidersGoOnTheIndexBonesOnceTheHandsExist) {
    Engine::Testing::World world;
    AddIndexFingerCollision* adder = nullptr;
    SceneObject& leftTip = SceneObject::CreateBlueprint("LeftTip");
    SceneObject& rightTip = SceneObject::CreateBlueprint("RightTip");
    world.Build([&] {
        world.Create("l_index_3");
        adder =
            &world.Create("Fingers").AddComponent<AddIndexFingerCollision>([&](AddIndexFingerCollision& a) {
                a._leftIndexName = "l_index_3";
                a._rightIndexName = "r_index_3";
                a._leftColliderBlueprint = &leftTip;
                a._rightColliderBlueprint = &rightTip;
            });
    });
    // Unlike the raw pointer, this reference turns false once the component is destroyed, so it
    // can be tested afterwards.
    Ref<AddIndexFingerCollision> alive = adder;
    world.Step(3);
    // With only the left bone present the component must go on waiting.
    ASSERT_TRUE(alive);
    ASSERT_NE(adder->_leftIndexGO.Get(), nullptr);
    EXPECT_EQ(adder->_leftIndexGO->GetTransform().Parent()->Name(), "l_index_3");
    EXPECT_EQ(adder->_rightIndexGO.Get(), nullptr);
    world.Build([&] { world.Create("r_index_3"); });  // the right hand model appears later
    world.Step(2);
    // With both colliders attached the component has removed itself, so adder must not be used
    // from here on.
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Zyvo::Interactions
