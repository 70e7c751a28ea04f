/*
 * Feeds scripted device values to the input bridge and checks what it reports after a step. Values
 * set on the feed become visible when the world steps, and the down and up flags describe the
 * change between one step and the next. One test counts these flags over a sequence of frames, the
 * other reads axes, touch support and bindings from single frames.
 */
#include <gtest/gtest.h>

#include "platform/vr/tests/Rig.hpp"

using namespace VrTests;

TEST(InputBridge, ScriptedFramesGiveEachEdgeExactlyOnce) {
    Rig rig;
    Vr::ControllerInput& in = *rig.input;
    struct Frame {
        float rightTrigger, leftGrip;
        bool a, menu;
    };
    // Held for three frames, then released.
    Frame frames[] = {{1, 1, true, true},
                      {1, 1, true, true},
                      {0.9f, 0.8f, true, true},
                      {0, 0, false, false},
                      {0, 0, false, false}};
    int triggerDowns = 0, triggerUps = 0, gripDowns = 0, gripUps = 0, aDowns = 0, aUps = 0, startDowns = 0,
        startUps = 0;
    for (const Frame& f : frames) {
        Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, f.rightTrigger);
        Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::grip, f.leftGrip);
        Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::primaryButton, f.a);
        Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::menuButton, f.menu);
        rig.world.Step();
        // A flag adds 1 in a frame where it is set, so a total of 1 after five frames means one
        // edge.
        triggerDowns += in.rightTriggerDown;
        triggerUps += in.rightTriggerUp;
        gripDowns += in.leftGripDown;
        gripUps += in.leftGripUp;
        aDowns += in.aButtonDown;
        aUps += in.aButtonUp;
        startDowns += in.startButtonDown;
        startUps += in.startButtonUp;
        // Controls that were not fed stay quiet, which would fail if the left and right devices
        // were mixed up.
        EXPECT_FALSE(in.leftTriggerDown || in.rightGripDown || in.xButtonDown);
    }
    EXPECT_EQ(triggerDowns, 1);
    EXPECT_EQ(triggerUps, 1);
    EXPECT_EQ(gripDowns, 1);
    EXPECT_EQ(gripUps, 1);
    EXPECT_EQ(aDowns, 1);
    EXPECT_EQ(aUps, 1);
    EXPECT_EQ(startDowns, 1);
    EXPECT_EQ(startUps, 1);
}

TEST(InputBridge, AxesButtonsAndBindingsReadTheLatchedFrame) {
    Rig rig;
    Vr::ControllerInput& in = *rig.input;
    Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::trigger, 0.5f);
    Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::primary2DAxis, Vector2(0, 1));
    Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::primary2DAxisClick, true);
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::thumbrest, true);
    // The value is zero on purpose: support follows from the device offering the feature, not from
    // its reading.
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::indexTouch, 0.0f);
    // The feed already holds 0.5, but no step has run since, so the bridge still shows the earlier
    // frame.
    EXPECT_FLOAT_EQ(in.leftTrigger, 0);
    rig.world.Step();
    EXPECT_FLOAT_EQ(in.Trigger(Vr::ControllerHand::Left), 0.5f);
    EXPECT_FALSE(in.GetControllerBindingValue(Vr::ControllerBinding::LeftTrigger));  // below the threshold
    EXPECT_EQ(in.leftThumbstickAxis, Vector2(0, 1));
    EXPECT_TRUE(in.GetControllerBindingValue(Vr::ControllerBinding::LeftThumbstickDown));
    EXPECT_TRUE(in.rightThumbNear);
    EXPECT_FALSE(in.leftThumbNear);
    EXPECT_TRUE(in.rightSupportsIndexTouch);
    EXPECT_FALSE(in.leftSupportsIndexTouch);
    // The click is still held in this second frame, so the held binding stays true while the down
    // binding, which marks the press itself, goes off.
    rig.world.Step();
    EXPECT_TRUE(in.GetControllerBindingValue(Vr::ControllerBinding::LeftThumbstick));
    EXPECT_FALSE(in.GetControllerBindingValue(Vr::ControllerBinding::LeftThumbstickDown));
    EXPECT_EQ(Vr::ControllerInput::Instance(), &in);
}
