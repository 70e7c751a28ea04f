/*
 * Runs the portal communication scene on the emulated Android system with the device's Java class
 * taken away, and checks that the user gets the error text. The test wires the confirmation screen
 * into the UI manager and that into the scene manager, then steps the world so the scene's start
 * makes the failing request. The Android system, the device cache and the session data are shared
 * by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "platform/android/JavaClass.hpp"
#include "portal/AndroidDevice.hpp"
#include "portal/ConfirmationScreen.hpp"
#include "portal/Device.hpp"
#include "portal/SessionManager.hpp"
#include "training/runtime/PortalCommunicationSceneManager.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Platform::Android::AndroidSystem;

class PortalScene : public Testing::TrainingTest {
protected:
    void SetUp() override {
        AndroidSystem::Install();
        AppManagement::Device::SetDeviceManager(nullptr);
        // A device class cached by an earlier test could hide that the class is gone.
        AppManagement::AndroidDevice::ResetCache();
    }
    void TearDown() override {
        Portal::SessionManager::SetActivityData(nullptr);
        // The test removes a class from the system, so it is installed afresh for whatever runs
        // next.
        AndroidSystem::Install();
        AppManagement::AndroidDevice::ResetCache();
        AppManagement::Device::SetDeviceManager(nullptr);
    }
};

// A device bridge that fails while the next activities are asked for ends on the error panel, not on
// "Loading..".
TEST_F(PortalScene, AFailedActivityRequestShowsTheErrorPanel) {
    auto record = std::make_shared<Portal::FullActivityData>();
    record->PlayerLoginToken = "1234";
    Portal::SessionManager::SetActivityData(record);
    // Has to follow the installation in SetUp; from here on a lookup of the class raises
    // ClassNotFoundException.
    Platform::Android::JavaClass::Unregister(AppManagement::AndroidDevice::pluginName);
    Portal::ConfirmationScreen* screen = nullptr;
    world.Build([&] {
        Engine::SceneObject& panel = world.Create("Confirmation");
        screen = &panel.AddComponent<Portal::ConfirmationScreen>([&](Portal::ConfirmationScreen& s) {
            s._headerText = &world.Create("Header").AddComponent<Engine::Text>();
            s._messageText = &world.Create("Message").AddComponent<Engine::Text>();
        });
        auto& ui = world.Create("UI").AddComponent<PortalCommunicationUIManager>(
            [&](PortalCommunicationUIManager& u) { u._confirmationScreen = screen; });
        world.Create("Portal").AddComponent<PortalCommunicationSceneManager>(
            [&](PortalCommunicationSceneManager& m) { m._uiManager = &ui; });
    });
    world.Step(3);
    EXPECT_EQ(screen->_headerText->GetText(), "Warning");
    EXPECT_EQ(screen->_messageText->GetText(),
              "You have reached the end of your training.\nDue to an error we could not load your other "
              "activities. "
              "You can return to the lobby to try again.");
    // The count is exact: a further failing bridge call during these steps would change it.
    EXPECT_EQ(world.Console().Count(Engine::LogType::Exception, "ClassNotFoundException"), 2u);
}

}  // namespace
}  // namespace Zyvo::Training
