#pragma once

#include "engine/testing/World.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/xr/InputDevice.hpp"
#include "platform/xr/XrFeed.hpp"

namespace ShellTests {

// Two hand controllers with impulse support and, once Build runs, an input bridge reading them. Connect after
// the world exists: XR state belongs to the running engine.
struct Controllers {
    Zyvo::Platform::Xr::InputDevice left, right;
    Zyvo::Platform::Vr::ControllerInput* input = nullptr;

    explicit Controllers(Zyvo::Engine::Testing::World& world) {
        using C = Zyvo::Platform::Xr::InputDeviceCharacteristics;
        using Zyvo::Platform::Xr::XrFeed;
        left = XrFeed::Connect("Left", C::HeldInHand | C::Controller | C::Left, {1, true, false});
        right = XrFeed::Connect("Right", C::HeldInHand | C::Controller | C::Right, {1, true, false});
        world.Build(
            [&] { input = &world.Create("Input").AddComponent<Zyvo::Platform::Vr::ControllerInput>(); });
    }

    template <class T>
    static void Set(const Zyvo::Platform::Xr::InputDevice& device,
                    Zyvo::Platform::Xr::InputFeatureUsage<T> usage, T value) {
        Zyvo::Platform::Xr::XrFeed::SetFeature(device, usage, value);
    }
};

}  // namespace ShellTests
