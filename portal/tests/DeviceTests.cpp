#include <gtest/gtest.h>

#include <fstream>

#include "PortalTestSupport.hpp"
#include "platform/android/JavaClass.hpp"
#include "portal/AndroidDevice.hpp"
#include "portal/Device.hpp"
#include "portal/StandaloneDevice.hpp"

namespace Zyvo::AppManagement {
namespace {

using Platform::Android::JavaClass;
using Platform::Android::JavaObject;
using Platform::Android::JavaValue;

class DeviceBridge : public Portal::Testing::PortalTest {
protected:
    // Replaces the app manager plug-in by one that answers from `answers`. The plug-in shares the answers
    // rather than pointing into this fixture, which dies before the class registry does.
    void ScriptPlugin() {
        auto plugin = std::make_shared<JavaObject>("scripted");
        for (const char* method :
             {"getTrekoraPortalUrl", "getDeviceStatus", "getDeviceInfo", "installApk", "updateApk"}) {
            // Each closure owns a copy of the method name and a share of the answers. Looking up a
            // name that has no answer yet inserts an empty JavaValue, the same value the tests use
            // for a null reply.
            plugin->DefineMethod(method,
                                 [shared = _answers, name = std::string(method)](
                                     JavaObject&, std::span<const JavaValue>) { return (*shared)[name]; });
        }
        // The bridge gets its plug-in object through getInstance. The registered closure holds a
        // share of it, which keeps the object alive after this function returns.
        JavaClass::Register(AndroidDevice::pluginName)
            ->DefineMethod("getInstance",
                           [plugin](JavaObject&, std::span<const JavaValue>) -> JavaValue { return plugin; });
    }
    std::shared_ptr<std::map<std::string, JavaValue>> _answers =
        std::make_shared<std::map<std::string, JavaValue>>();
    // Members are initialized in declaration order, so this reference must stay below _answers,
    // which it dereferences.
    std::map<std::string, JavaValue>& answers = *_answers;
};

TEST_F(DeviceBridge, PortalRootLosesTheApiVersionEnding) {
    ScriptPlugin();
    struct Case {
        JavaValue reported;
        std::optional<std::string> expected;
    };
    // Endings for versions 1 and 2 are cut, so .../trekora/api/v1/ becomes .../trekora/. An
    // unknown version such as v3 stays as it is, and an empty or null answer means no portal.
    const Case cases[] = {
        {std::string("https://p.example/trekora/api/v1/"), "https://p.example/trekora/"},
        {std::string("https://p.example/trekora/api/v2/"), "https://p.example/trekora/"},
        {std::string("https://p.example/trekora/api/v3/"), "https://p.example/trekora/api/v3/"},
        {std::string("https://p.example/trekora/"), "https://p.example/trekora/"},
        {std::string(""), std::nullopt},
        {JavaValue{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The plug-in is asked again on each call, so changing the answer is enough and nothing
        // has to be registered anew.
        answers["getTrekoraPortalUrl"] = c.reported;
        EXPECT_EQ(Device::GetTrekoraPortalUrl(), c.expected);
    }
}

TEST_F(DeviceBridge, DeviceUuidComesFromTheStatus) {
    ScriptPlugin();
    struct Case {
        JavaValue status;
        std::optional<std::string> expected;
    };
    // A numeric id is accepted and read as text, 42 becoming "42". A status without the key, or no
    // status at all, gives no id.
    const Case cases[] = {
        {std::string(R"({"deviceUUID":"u-1","other":1})"), "u-1"},
        {std::string(R"({"deviceUUID":42})"), "42"},
        {std::string(R"({"other":1})"), std::nullopt},
        {JavaValue{}, std::nullopt},
    };
    for (const Case& c : cases) {
        answers["getDeviceStatus"] = c.status;
        EXPECT_EQ(Device::GetDeviceUUID(), c.expected);
    }
    // Valid JSON whose root is not an object is an error, not a missing id.
    answers["getDeviceStatus"] = std::string("[1]");
    EXPECT_THROW(Device::GetDeviceUUID(), FormatException);
    answers["getDeviceInfo"] = std::string(R"({"uuid":"info-7"})");
    // This variant reads "uuid" from the device info. It works although the status still holds the
    // text that made the other call throw.
    EXPECT_EQ(AndroidDevice::CrossPlatform::GetDeviceUUID(), "info-7");
    answers["getDeviceInfo"] = JavaValue{};
    EXPECT_EQ(AndroidDevice::CrossPlatform::GetDeviceUUID(), std::nullopt);
}

TEST_F(DeviceBridge, InstallAndUpdateAreAcceptedUnlessMinusOne) {
    ScriptPlugin();
    // Only -1 means refusal. Zero counts as accepted, so the answer must not be read as a boolean.
    for (std::int32_t answer : {0, 1, 57, -1}) {
        answers["installApk"] = answer;
        answers["updateApk"] = answer;
        EXPECT_EQ(Device::TryInstallApp("com.a", Uri("https://repo.example/a.apk")), answer != -1);
        EXPECT_EQ(Device::TryUpdateApp("com.a"), answer != -1);
    }
}

TEST_F(DeviceBridge, MissingPluginFailsWithTheBridgeError) {
    JavaClass::Unregister(AndroidDevice::pluginName);
    // Device lets the bridge's exception through. Callers such as the activity helper have to turn
    // it into an error of their own.
    EXPECT_THROW(Device::GetTrekoraPortalUrl(), Platform::Android::JavaException);
}

TEST_F(DeviceBridge, StandInAnswersFromItsFiles) {
    Engine::StoredSettings::SetString("AppManager.PortalUrl", "https://p.example/trekora/api/v2/");
    EXPECT_EQ(Device::GetTrekoraPortalUrl(), "https://p.example/trekora/");
    // Without a stored status an id is made up, and the second call must return the same one. A
    // status set later takes precedence over it.
    std::optional<std::string> made = Device::GetDeviceUUID();
    ASSERT_TRUE(made);
    EXPECT_TRUE(Guid::Parse(*made));
    EXPECT_EQ(Device::GetDeviceUUID(), made);
    Device::SetDeviceStatus(R"({"deviceUUID":"dev-9"})");
    EXPECT_EQ(Device::GetDeviceUUID(), "dev-9");
    Platform::Android::AndroidSystem::InstallPackage("com.zyvo.trainer");
    EXPECT_TRUE(Device::IsAppInstalled("com.zyvo.trainer"));
    EXPECT_FALSE(Device::IsAppInstalled("com.zyvo.other"));
    EXPECT_FALSE(AndroidDevice::IsQuest());
}

TEST_F(DeviceBridge, StandaloneStatusFileIsReadAndWritten) {
    Device::SetDeviceManager(std::make_unique<StandaloneDevice>());
    std::filesystem::path path = StandaloneDevice::DeviceStatusPath();
    EXPECT_EQ(path, std::filesystem::path(Engine::Application::PersistentDataPath()) / "Corvanta" /
                        "deviceStatus.txt");
    // Nothing has been written yet, so the built-in default status is answered instead of a
    // failure.
    EXPECT_EQ(Device::GetDeviceStatus(), StandaloneDevice::DefaultDeviceStatus);
    EXPECT_EQ(Device::GetDeviceUUID(), "00000000-0000-0000-0000-000000000000");

    Device::SetDeviceStatus(R"({"deviceUUID":"desk-1"})");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Device::GetDeviceUUID(), "desk-1");
    // Writes a second time to show that the file is replaced rather than appended to. Reading it
    // directly proves that the text is stored unchanged.
    Device::SetDeviceStatus(R"({"deviceUUID":"desk-2"})");
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, R"({"deviceUUID":"desk-2"})");
    EXPECT_TRUE(Logged("Attempting to read device status from path: " + path.string()));
    EXPECT_TRUE(Logged("Attempting to write device status to path: " + path.string()));

    EXPECT_EQ(Device::GetTrekoraPortalUrl(), "https://portal.zyvo.example/trekora/");
    // The setting holds just the host name. The scheme and the /trekora/ path are added around it.
    Engine::StoredSettings::SetString(StandaloneDevice::PortalHostKey, "portal.acme.example");
    EXPECT_EQ(Device::GetTrekoraPortalUrl(), "https://portal.acme.example/trekora/");
    // A value that carries a path or query is not a plain host, so no portal is reported rather
    // than an address built from it.
    Engine::StoredSettings::SetString(StandaloneDevice::PortalHostKey, "evil.example/x?");
    EXPECT_EQ(Device::GetTrekoraPortalUrl(), std::nullopt);
    // An arbitrary name counts as installed on the standalone device, while a request to install
    // is turned down.
    EXPECT_TRUE(Device::IsAppInstalled("anything"));
    EXPECT_FALSE(Device::TryInstallApp("a", Uri("u")));

    Device::SetDeviceManager(std::make_unique<DefaultDevice>());
    // The status file written above still exists, but this device does not consult it.
    EXPECT_EQ(Device::GetDeviceUUID(), std::nullopt);
    EXPECT_EQ(Device::GetTrekoraPortalUrl(), std::nullopt);
}

}  // namespace
}  // namespace Zyvo::AppManagement
