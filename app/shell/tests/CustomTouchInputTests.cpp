/*
 * Drives a touch module frame by frame with simulated fingertips and checks the pointer events,
 * cursor and haptic pulses that come out. TouchScene builds the canvas, two buttons and the
 * module; Finger adds a fingertip, and MoveTo places it and steps the world so the module can
 * compare it with the canvas plane at z = 1. A z below 1 is hovering, a z beyond it is a press.
 * The buttons log the events they receive and Take empties that log, so where Take is called
 * decides which events the next expectation sees.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/shell/ui/CustomTouchInput.hpp"
#include "app/shell/ui/CustomTouchPointer.hpp"
#include "app/shell/ui/HapticSelectable.hpp"
#include "engine/RectTransform.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/tests/UiFixture.hpp"
#include "platform/xr/XrFeed.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Shell;
using Zyvo::Platform::Vr::ControllerHand;
namespace Xr = Zyvo::Platform::Xr;

namespace {

using TouchLog = Zyvo::Engine::UiTesting::PointerLog;

using Events = std::vector<std::string>;

// A one-metre world-space canvas at z = 1 facing +z with two 40 cm buttons, "Left" at x = -0.25 and
// "Right" at x = 0.25, and fingertips whose event camera anchor sits 10 cm behind them.
struct TouchScene {
    Testing::World world;
    CustomTouchInput* input = nullptr;
    Canvas* canvas = nullptr;
    TouchLog* left = nullptr;
    TouchLog* right = nullptr;
    HapticSelectable* haptic = nullptr;

    // Reads canvas, so the constructor must have stored it before the first call. Sizes and
    // positions are in canvas units, which the 0.01 scale turns into metres: 40 units become 40
    // cm, and x = -25 lands at -0.25.
    SceneObject& Element(const char* name, float x) {
        SceneObject& object = world.Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&canvas->GetTransform(), false);
        rect.SetSizeDelta({40, 40});
        rect.SetAnchoredPosition({x, 0});
        object.AddComponent<Image>();
        return object;
    }

    // The flag picks how the canvas reaches the module: through AddTouchCanvas inside the
    // component's initialiser, or by placing it straight into the _canvases list. Either way the
    // canvas is registered before the first frame runs.
    explicit TouchScene(bool canvasBeforeCreation = false) {
        world.Build([&] {
            SceneObject& screen = world.Create("Screen");
            canvas = &screen.AddComponent<Canvas>([](Canvas& c) { c.renderMode = RenderMode::WorldSpace; });
            screen.AddComponent<GraphicRaycaster>();
            auto& rect = *screen.GetComponent<RectTransform>();
            rect.SetSizeDelta({100, 100});
            rect.SetPosition({0, 0, 1});
            rect.SetLocalScale({0.01f, 0.01f, 0.01f});
            SceneObject& leftObject = Element("Left", -25);
            left = &leftObject.AddComponent<TouchLog>();
            haptic = &leftObject.AddComponent<HapticSelectable>();
            right = &Element("Right", 25).AddComponent<TouchLog>();

            SceneObject& system = world.Create("EventSystem");
            system.AddComponent<EventSystem>();
            input = &system.AddComponent<CustomTouchInput>([&](CustomTouchInput& m) {
                if (canvasBeforeCreation) {
                    m.AddTouchCanvas(*canvas);
                } else {
                    m._canvases.emplace_back(*canvas);
                }
            });
        });
    }

    // The anchor is a child of the tip, so it keeps its 10 cm offset when MoveTo shifts the
    // finger. Passing anchor = false leaves _eventCameraTransform null, and ControllerHand::None
    // leaves the finger without a side; both count as misconfigured.
    CustomTouchPointer& Finger(const char* name, Vector3 at, ControllerHand hand = ControllerHand::Right,
                               bool anchor = true) {
        CustomTouchPointer* pointer = nullptr;
        world.Build([&] {
            SceneObject& tip = world.Create(name);
            tip.GetTransform().SetPosition(at);
            Transform* anchorTransform = nullptr;
            if (anchor) {
                SceneObject& a = world.Create(std::string(name) + " Anchor", &tip.GetTransform());
                a.GetTransform().SetLocalPosition({0, 0, -0.1f});
                anchorTransform = &a.GetTransform();
            }
            pointer = &tip.AddComponent<CustomTouchPointer>([&](CustomTouchPointer& p) {
                p.ControllerSide = hand;
                p._eventCameraTransform = anchorTransform;
            });
        });
        return *pointer;
    }

    // The position is set once and then held for the given number of frames, so with frames = 3
    // the module sees one jump followed by two frames at rest.
    void MoveTo(CustomTouchPointer& finger, Vector3 at, int frames = 1) {
        finger.GetTransform().SetPosition(at);
        world.Step(frames);
    }
};

// World x of the left button's centre: -25 canvas units times the 0.01 scale.
constexpr float OnLeft = -0.25f;

}  // namespace

TEST(CustomTouchInput, IsIdleWithoutAFingerNearARegisteredCanvas) {
    TouchScene scene;
    scene.world.Step();
    // The largest float stands for "no finger over a canvas", so a comparison against the hover
    // range fails without a separate flag.
    EXPECT_EQ(scene.input->CurrentHoverDistance(), std::numeric_limits<float>::max());
    EXPECT_FALSE(scene.input->IsPressed());
    EXPECT_EQ(CustomTouchInput::Instance(), scene.input);
    ASSERT_NE(scene.input->CameraCaster(), nullptr);
    EXPECT_EQ(scene.canvas->WorldCamera(), scene.input->CameraCaster());
    EXPECT_EQ(scene.input->CameraCaster()->GetSceneObject().Name(), "CameraCaster");
    EXPECT_FLOAT_EQ(scene.input->CameraCaster()->fieldOfView, 5);

    // A fingertip beside the canvas rectangle never hovers, however close to the plane.
    auto& finger = scene.Finger("Tip", {0.8f, 0, 0.99f});
    // The canvas reaches from x = -0.5 to 0.5, so 0.8 misses it although the tip is 1 cm from the
    // plane.
    scene.world.Step();
    EXPECT_EQ(scene.input->CurrentHoverDistance(), std::numeric_limits<float>::max());
    EXPECT_TRUE(scene.left->events.empty());
    // Beyond the hover distance: nothing either.
    scene.MoveTo(finger, {OnLeft, 0, 0.85f});
    // The distance is measured and published even when it is too large to act on: 1 - 0.85 = 0.15
    // exceeds the default range of 0.1, so no pointer becomes current.
    EXPECT_NEAR(scene.input->CurrentHoverDistance(), 0.15f, 1e-5f);
    EXPECT_TRUE(scene.left->events.empty());
    EXPECT_EQ(scene.input->CurrentPointer(), nullptr);
}

TEST(CustomTouchInput, HoverPressAndReleaseClickTheTouchedElement) {
    TouchScene scene;
    auto& finger = scene.Finger("Tip", {OnLeft, 0, 0.8f});
    scene.world.Step();
    // Exactly at the hover distance the finger acts (both exact in binary).
    scene.input->_hoverDistance = 0.125f;
    // 1 - 0.875 is exactly 0.125, so this pins the range check as inclusive; a strict comparison
    // would give no "enter".
    scene.MoveTo(finger, {OnLeft, 0, 0.875f});
    EXPECT_EQ(scene.left->Take(), Events{"enter"});
    EXPECT_EQ(scene.input->CurrentPointer(), &finger);
    EXPECT_EQ(scene.input->SelectedHand(), ControllerHand::Right);

    // Through the plane: one press, one drag start over several pressed frames.
    scene.MoveTo(finger, {OnLeft, 0, 1.01f}, 3);
    EXPECT_TRUE(scene.input->IsPressed());
    EXPECT_EQ(scene.input->PressingObject(), &scene.left->GetSceneObject());
    // Three pressed frames: the first sends "down" and "begin-drag", the other two send one "drag"
    // apiece.
    EXPECT_EQ(scene.left->Take(), (Events{"down", "begin-drag", "drag", "drag"}));

    scene.MoveTo(finger, {OnLeft, 0, 0.95f});
    EXPECT_FALSE(scene.input->IsPressed());
    // The releasing frame still drags first, then clicks before "up", and ends the drag last.
    // Handlers that rely on this order would notice a change.
    EXPECT_EQ(scene.left->Take(), (Events{"drag", "click", "up", "end-drag"}));
    // The released object stays readable after the frame, while the pressing and dragging objects
    // are already cleared.
    EXPECT_EQ(scene.input->ReleasingObject(), &scene.left->GetSceneObject());
    EXPECT_EQ(scene.input->PressingObject(), nullptr);
    EXPECT_EQ(scene.input->DraggingObject(), nullptr);
    EXPECT_TRUE(scene.right->events.empty());
}

TEST(CustomTouchInput, LeavingTheHoverRangeKeepsThePressForTheReturn) {
    const struct {
        const char* name;
        float returnZ;
        Events afterReturn;
    } cases[] = {
        // Back still pressed: the press continues, no second pointer-down.
        {"pressed", 1.01f, {"drag"}},
        // Back not pressed: the release with its click comes now.
        {"released", 0.95f, {"drag", "click", "up", "end-drag"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case, so a press held over from one case cannot affect the next.
        TouchScene scene;
        auto& finger = scene.Finger("Tip", {OnLeft, 0, 0.95f});
        scene.MoveTo(finger, {OnLeft, 0, 1.01f});
        scene.left->Take();
        // Pulled far back through the side: no release is sent while out of range.
        scene.MoveTo(finger, {OnLeft, 0, 0.5f}, 2);
        // At z = 0.5 the finger is out of range, yet the button hears nothing, not even "exit".
        // IsPressed turns false while the press itself is remembered, which is why the return
        // below brings neither "enter" nor "down".
        EXPECT_TRUE(scene.left->events.empty());
        EXPECT_FALSE(scene.input->IsPressed());
        scene.MoveTo(finger, {OnLeft, 0, c.returnZ});
        EXPECT_EQ(scene.left->Take(), c.afterReturn);
    }
}

TEST(CustomTouchInput, ReleasingOverAnotherElementSendsNoClick) {
    TouchScene scene;
    auto& finger = scene.Finger("Tip", {OnLeft, 0, 0.95f});
    scene.MoveTo(finger, {OnLeft, 0, 1.01f});
    scene.left->Take();
    // Sliding over to the right button while pressed re-targets the drag once.
    scene.MoveTo(finger, {0.25f, 0, 1.01f}, 2);
    // The first frame over the right button sends "exit", a last "drag" and "end-drag" to the left
    // one and starts a drag on the right; the second frame gives the right button its "drag".
    EXPECT_EQ(scene.left->Take(), (Events{"exit", "drag", "end-drag"}));
    EXPECT_EQ(scene.right->Take(), (Events{"enter", "begin-drag", "drag"}));
    scene.MoveTo(finger, {0.25f, 0, 0.95f});
    // The drag has moved but the press has not: "up" goes to the button that got "down". The right
    // button was never pressed, so neither side gets a click.
    EXPECT_EQ(scene.left->Take(), Events{"up"});
    EXPECT_EQ(scene.right->Take(), (Events{"drag", "end-drag"}));
}

TEST(CustomTouchInput, TheNearestFingerActsAndTiesGoToTheFirstRegistered) {
    TouchScene scene;
    auto& first = scene.Finger("First", {OnLeft, 0, 0.95f});
    auto& second = scene.Finger("Second", {0.25f, 0, 0.95f}, ControllerHand::Left);
    scene.world.Step();
    // Both tips are 5 cm from the plane, so the distance cannot decide and registration order
    // does. Replacing the winner on equal distance would pick Second instead.
    EXPECT_EQ(scene.input->CurrentPointer(), &first);
    EXPECT_EQ(scene.right->events.size(), 0u);
    // Now 3 cm against 5 cm: the nearer finger takes over, and the selected hand changes with it.
    scene.MoveTo(second, {0.25f, 0, 0.97f});
    EXPECT_EQ(scene.input->CurrentPointer(), &second);
    EXPECT_EQ(scene.input->SelectedHand(), ControllerHand::Left);
    EXPECT_EQ(scene.right->Take(), Events{"enter"});
}

TEST(CustomTouchInput, AMisconfiguredFingerIsReportedOnceAndSkipped) {
    TouchScene scene;
    // Both faulty fingers sit nearer to the plane than Good (1 cm and 2 cm against 5 cm). They
    // would win the nearest-finger choice if they were not skipped before it.
    scene.Finger("Broken", {OnLeft, 0, 0.99f}, ControllerHand::Right, false);
    scene.Finger("NoHand", {OnLeft, 0, 0.98f}, ControllerHand::None);
    auto& good = scene.Finger("Good", {OnLeft, 0, 0.95f});
    scene.world.Step(4);
    const char* message = "Current touch pointer has missing fields. Did you assign them in the inspector?";
    // Two faulty fingers over four frames give two messages, so the report is kept per pointer and
    // not repeated per frame.
    EXPECT_EQ(scene.world.Console().Count(LogType::Error, message), 2u);
    EXPECT_EQ(scene.input->CurrentPointer(), &good);
    EXPECT_EQ(scene.left->Take(), Events{"enter"});
}

TEST(CustomTouchInput, CanvasesAddedBeforeCreationGetTheCasterAtCreation) {
    TouchScene scene(true);
    EXPECT_EQ(scene.canvas->WorldCamera(), scene.input->CameraCaster());
    EXPECT_EQ(scene.input->_canvases.size(), 1u);
    scene.input->AddTouchCanvas(*scene.canvas);
    // The list does not filter duplicates: adding the same canvas again makes a second entry, and
    // one removal takes out a single entry. Calls to add and remove must therefore be paired.
    EXPECT_EQ(scene.input->_canvases.size(), 2u);
    scene.input->RemoveTouchCanvas(*scene.canvas);
    EXPECT_EQ(scene.input->_canvases.size(), 1u);
}

TEST(CustomTouchPointer, CursorFollowsTheTouchAndShrinksWithTheCurve) {
    TouchScene scene;
    auto& finger = scene.Finger("Tip", {OnLeft, 0, 0.95f});
    Image* image = nullptr;
    SceneObject* cursor = nullptr;
    auto& other = scene.Finger("Other", {0.25f, 0, 0.7f});
    scene.world.Build([&] {
        cursor = &scene.world.Create("Cursor");
        image = &cursor->AddComponent<Image>();
    });
    finger._cursor = cursor;
    finger._cursorImage = image;
    finger._normalColor = Color::Gray();
    finger._pressedColor = Color::Green();
    // Both pointers share one image, but Other is 0.3 from the plane and does not act. That sets
    // up the check on the hidden image further down.
    other._cursorImage = image;
    scene.world.Step(2);
    // Half the hover distance with the linear curve: half size, normal colour, on the touched point.
    EXPECT_NEAR(cursor->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(image->color, Color::Gray());
    EXPECT_NEAR(cursor->GetTransform().Position().x, OnLeft, 1e-4f);
    EXPECT_NEAR(cursor->GetTransform().Position().z, 1, 1e-4f);
    // Facing along the hit normal (toward the finger).
    EXPECT_NEAR(cursor->GetTransform().Forward().z, -1, 1e-4f);

    scene.MoveTo(finger, {OnLeft, 0, 1.01f});
    // A press does not follow the hover sizing: the cursor grows past full size to 1.2 and takes
    // the pressed colour.
    EXPECT_NEAR(cursor->GetTransform().LocalScale().x, 1.2f, 1e-4f);
    EXPECT_EQ(image->color, Color::Green());

    finger._curve = [](float) { return 1.5f; };
    scene.MoveTo(finger, {OnLeft, 0, 0.97f});
    // A curve value of 0.5 gave half size, and 1.5 gives exactly 0, which fits one minus the curve
    // value held at zero. Without that floor the scale would be -0.5 and the cursor would be
    // mirrored.
    EXPECT_EQ(cursor->GetTransform().LocalScale().x, 0);

    // The pointer that does not act hides the image it shares (it runs after the acting one).
    EXPECT_FALSE(image->Enabled());

    // Without a touch module a pointer switches its own object off.
    Object::Destroy(&scene.input->GetSceneObject());
    // This step lets the destruction take effect before Late is built. The scene's input pointer
    // is not used from here on.
    scene.world.Step();
    SceneObject* late = nullptr;
    scene.world.Build([&] {
        late = &scene.world.Create("Late");
        late->AddComponent<CustomTouchPointer>();
    });
    scene.world.Step();
    EXPECT_FALSE(late->ActiveSelf());
}

TEST(HapticSelectable, PulsesTheHandThatWorksTheUi) {
    TouchScene scene;
    // The devices are connected after the scene, because XR state belongs to the running engine
    // that the scene's world starts.
    auto right = Xr::XrFeed::Connect("Right",
                                     Xr::InputDeviceCharacteristics::HeldInHand |
                                         Xr::InputDeviceCharacteristics::Controller |
                                         Xr::InputDeviceCharacteristics::Right,
                                     {1, true, false});
    auto left = Xr::XrFeed::Connect("Left",
                                    Xr::InputDeviceCharacteristics::HeldInHand |
                                        Xr::InputDeviceCharacteristics::Controller |
                                        Xr::InputDeviceCharacteristics::Left,
                                    {1, true, false});
    auto& finger = scene.Finger("Tip", {OnLeft, 0, 0.95f});
    scene.world.Step();
    scene.MoveTo(finger, {OnLeft, 0, 1.01f}, 2);
    scene.MoveTo(finger, {OnLeft, 0, 0.95f});
    auto impulses = Xr::XrFeed::Impulses(right);
    // ASSERT stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(impulses.size(), 3u);
    // Amplitude and duration of the pulses for entering, pressing and releasing, in that order.
    const float expected[][2] = {{0.05f, 0.05f}, {0.1f, 0.1f}, {0.3f, 0.08f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(impulses[i].amplitude, expected[i][0]);
        EXPECT_FLOAT_EQ(impulses[i].duration, expected[i][1]);
    }
    // The finger was made with the default right hand, so the left controller must stay silent.
    EXPECT_TRUE(Xr::XrFeed::Impulses(left).empty());

    // A second pointer-down without an up pulses once.
    PointerEventData data(nullptr);
    // The handlers are called directly here, bypassing the module. Three pulses exist already; the
    // first call makes four and the second adds none until OnPointerUp re-arms it.
    scene.haptic->OnPointerDown(data);
    scene.haptic->OnPointerDown(data);
    EXPECT_EQ(Xr::XrFeed::Impulses(right).size(), 4u);
    scene.haptic->OnPointerUp(data);
    scene.haptic->OnPointerDown(data);
    EXPECT_EQ(Xr::XrFeed::Impulses(right).size(), 5u);
}
