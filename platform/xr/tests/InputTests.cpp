/*
 * Checks the input path from InputFeed through the frame-start latch to Input, plus the cursor
 * state. Each test makes its own World, feeds raw input, calls Step to latch it and then reads the
 * result. Feeding alone changes nothing that Input shows, so the order of feed, Step and
 * expectation matters throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"
#include "platform/xr/Cursor.hpp"
#include "platform/xr/Input.hpp"
#include "platform/xr/InputFeed.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Platform::Xr;

TEST(Input, KeyAndButtonEdgesShowInExactlyOneFrame) {
    Testing::World world;
    world.Step();
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::SetMouseButton(1, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));  // latched only at the next frame
    world.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Buttons are latched in the same set as keys, so button 1 can also be read as Mouse1.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_TRUE(Input::AnyKeyDown());
    world.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // W is now in both the previous and the current key set: still held, but no longer newly
    // pressed.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::AnyKeyDown());
    InputFeed::SetKey(KeyCode::W, false);
    InputFeed::SetMouseButton(1, false);
    world.Step();
    // The release edge: W was in the previous set and is missing from the current one.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::AnyKey());
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_THROW(Input::GetMouseButton(7), Zyvo::ArgumentOutOfRangeException);
}

TEST(Input, MouseAxesFollowMotionAndTheWheel) {
    Testing::World world;
    // Latched first as a baseline, so that the next delta is measured from here.
    InputFeed::SetMousePosition({100, 50});
    world.Step();
    InputFeed::SetMousePosition({130, 40});
    InputFeed::Scroll({0, 1});
    InputFeed::Scroll({0, 2});
    world.Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(130, 40, 0));
    // The pointer moved by (30, -10) and the axes give 3 and -1, a tenth of the motion.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1);
    // The two scrolls add up to 3 before the latch; the axis again gives a tenth, while
    // MouseScrollDelta gives the full sum.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    world.Step();
    // Nothing was fed since the last latch, so the motion drops to zero instead of repeating.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_THROW(Input::GetAxis("Horizontal"), Zyvo::ArgumentException);
}

TEST(Input, TouchesGoThroughTheirPhases) {
    Testing::World world;
    // Writes each touch as finger:phase. The numbers are 0 Began, 1 Moved, 2 Stationary, 3 Ended
    // and 4 Canceled.
    auto phases = [] {
        std::string out;
        for (const Touch& t : Input::Touches()) {
            out += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + " ";
        }
        return out;
    };
    InputFeed::BeginTouch(3, {10, 10}, 2);
    world.Step();
    EXPECT_EQ(phases(), "3:0 ");
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    world.Step();
    EXPECT_EQ(phases(), "3:2 ");  // stationary
    InputFeed::MoveTouch(3, {15, 12});
    InputFeed::BeginTouch(4, {50, 50});
    world.Step();
    EXPECT_EQ(phases(), "3:1 4:0 ");
    // From (10, 10) to (15, 12).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    InputFeed::EndTouch(3);
    InputFeed::CancelTouch(4);
    world.Step();
    EXPECT_EQ(phases(), "3:3 4:4 ");
    // Ended and Canceled last one frame, after which both fingers are gone.
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    // A tap shorter than a frame still begins and ends.
    InputFeed::BeginTouch(1, {1, 1});
    InputFeed::EndTouch(1);
    world.Step();
    // The lift is already fed, but Began takes this frame and Ended the next.
    EXPECT_EQ(phases(), "1:0 ");
    world.Step();
    EXPECT_EQ(phases(), "1:3 ");
    world.Step();
    EXPECT_EQ(phases(), "");
    EXPECT_THROW(InputFeed::MoveTouch(9, {0, 0}), Zyvo::InvalidOperationException);
    InputFeed::BeginTouch(9, {0, 0});
    // Finger 9 counts as down from the moment it is fed, before any latch has shown it.
    EXPECT_THROW(InputFeed::BeginTouch(9, {0, 0}), Zyvo::InvalidOperationException);
    // No touch is latched at this point, so the index is out of range.
    EXPECT_THROW(Input::GetTouch(5), Zyvo::ArgumentOutOfRangeException);
}

TEST(Input, CursorKeepsItsLookAndForgetsADestroyedTexture) {
    Testing::World world;
    SceneObject& stand = world.Create("texture stand-in");
    Cursor::SetCursor(&stand, {4, 6}, CursorMode::ForceSoftware);
    EXPECT_EQ(Cursor::Texture(), &stand);
    EXPECT_EQ(Cursor::Hotspot(), Vector2(4, 6));
    EXPECT_EQ(Cursor::Mode(), CursorMode::ForceSoftware);
    Object::DestroyImmediate(&stand);
    // The cursor refers to its texture without keeping it alive, so destroying the object reads
    // back as null.
    EXPECT_EQ(Cursor::Texture(), nullptr);
    Cursor::SetLockState(CursorLockMode::Locked);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
}

TEST(Input, EachEngineStartsWithFreshInput) {
    {
        // The inner scope ends this engine before the second begins. Space is never released, so
        // state carried over would show up as a held key below.
        Testing::World first;
        InputFeed::SetKey(KeyCode::Space, true);
        first.Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    }
    Testing::World second;
    second.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}
