#include <gtest/gtest.h>

#include <fstream>

#include "platform/android/AndroidSystem.hpp"
#include "platform/android/JavaClass.hpp"

namespace Zyvo::Platform::Android {
namespace {

class AndroidBridge : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidSystem::Install();
        AndroidSystem::Reset();
        folder = std::filesystem::temp_directory_path() / ("zyvo-android-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        AndroidSystem::SetDataFolder(folder);
        AndroidSystem::SetSettingLookup([this](std::string_view key) -> std::optional<std::string> {
            auto found = settings.find(std::string(key));
            if (found == settings.end()) return std::nullopt;
            return found->second;
        });
    }
    void TearDown() override {
        AndroidSystem::SetSettingLookup({});
        AndroidSystem::SetMessageReceiver({});
        std::filesystem::remove_all(folder);
    }
    JavaObjectPtr Plugin(const std::string& name) {
        return JavaClass(name).CallStatic<JavaObjectPtr>("getInstance");
    }

    std::filesystem::path folder;
    std::map<std::string, std::string> settings;
};

TEST_F(AndroidBridge, AnswersScriptedStaticAndInstanceCalls) {
    JavaObjectPtr statics = JavaClass::Register("com.example.Counter", [](std::span<const JavaValue> args) {
        auto counter = std::make_shared<JavaObject>("com.example.Counter");
        counter->SetField("count", FromJava<std::int32_t>(args[0]));
        counter->DefineMethod("add", [](JavaObject& self, std::span<const JavaValue> a) -> JavaValue {
            std::int32_t next = self.Get<std::int32_t>("count") + FromJava<std::int32_t>(a[0]);
            self.SetField("count", next);
            return next;
        });
        return counter;
    });
    statics->DefineMethod("twice", [](JavaObject&, std::span<const JavaValue> a) -> JavaValue {
        return FromJava<std::string>(a[0]) + FromJava<std::string>(a[0]);
    });
    statics->SetField("VERSION", std::int64_t{7});

    JavaClass counterClass("com.example.Counter");
    EXPECT_EQ(counterClass.CallStatic<std::string>("twice", "ab"), "abab");
    EXPECT_EQ(counterClass.GetStatic<std::int64_t>("VERSION"), 7);
    JavaObjectPtr counter = counterClass.New(std::int32_t{5});
    EXPECT_EQ(counter->Call<std::int32_t>("add", std::int32_t{3}), 8);
    auto add = counter->FindMethod("add");
    EXPECT_EQ(FromJava<std::int32_t>(add(*counter, JavaArgs(std::int32_t{2}))), 10);

    EXPECT_THROW(JavaClass("com.example.Missing"), JavaException);
    EXPECT_THROW(counter->Call("subtract", 1), JavaException);
    EXPECT_THROW(counterClass.CallStatic<bool>("twice", "x"), JavaException);
    EXPECT_THROW(counter->Get<std::int32_t>("missing"), JavaException);
}

TEST_F(AndroidBridge, LaunchesInstalledPackagesWithStringExtras) {
    AndroidSystem::InstallPackage("com.zyvo.trainer");
    JavaObjectPtr activity = JavaClass(PlayerClassName).GetStatic<JavaObjectPtr>("currentActivity");
    JavaObjectPtr manager = activity->Call<JavaObjectPtr>("getPackageManager");
    EXPECT_EQ(manager->Call<JavaObjectPtr>("getLaunchIntentForPackage", "com.zyvo.missing"), nullptr);
    JavaObjectPtr intent = manager->Call<JavaObjectPtr>("getLaunchIntentForPackage", "com.zyvo.trainer");
    ASSERT_NE(intent, nullptr);
    intent->Call<JavaObjectPtr>("putExtra", "arguments", "token.text.here");
    intent->Call<JavaObjectPtr>("putExtra", "other", "x");
    activity->Call("startActivity", intent);
    auto launches = AndroidSystem::Launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].packageId, "com.zyvo.trainer");
    EXPECT_EQ(launches[0].extras, (std::vector<std::pair<std::string, std::string>>{
                                      {"arguments", "token.text.here"}, {"other", "x"}}));
}

TEST_F(AndroidBridge, ReadsTheOwnStartIntent) {
    JavaObjectPtr activity = JavaClass(PlayerClassName).GetStatic<JavaObjectPtr>("currentActivity");
    JavaObjectPtr bare = activity->Call<JavaObjectPtr>("getIntent");
    EXPECT_FALSE(bare->Call<bool>("hasExtra", "arguments"));
    EXPECT_EQ(bare->Call<JavaObjectPtr>("getExtras"), nullptr);

    AndroidSystem::SetStartIntentExtras({{"arguments", "abc.def.ghi"}});
    JavaObjectPtr intent = activity->Call<JavaObjectPtr>("getIntent");
    ASSERT_TRUE(intent->Call<bool>("hasExtra", "arguments"));
    JavaObjectPtr extras = intent->Call<JavaObjectPtr>("getExtras");
    EXPECT_EQ(extras->Call<std::optional<std::string>>("getString", "arguments"), "abc.def.ghi");
    EXPECT_EQ(extras->Call<std::optional<std::string>>("getString", "nothing"), std::nullopt);
}

TEST_F(AndroidBridge, DeliversPluginMessagesToNamedSceneObjects) {
    EXPECT_FALSE(AndroidSystem::SendPointerEvent("PointerClick"));
    std::vector<std::string> received;
    AndroidSystem::SetMessageReceiver([&](std::string_view object, std::string_view method,
                                          std::string_view text) {
        received.push_back(std::string(object) + "." + std::string(method) + "(" + std::string(text) + ")");
    });
    EXPECT_TRUE(AndroidSystem::SendPointerData(R"({"x":0.25,"y":0.1})"));
    settings["ScreenSharing.PointerReceiver"] = "Pointer2";
    EXPECT_TRUE(AndroidSystem::SendPointerEvent("PointerClear"));
    EXPECT_EQ(received, (std::vector<std::string>{R"(LaserPointer.ReceivePointerData({"x":0.25,"y":0.1}))",
                                                  "Pointer2.ReceiveEvent(PointerClear)"}));
}

TEST_F(AndroidBridge, ScreenSharingStandInRecordsWhatItIsTold) {
    JavaObjectPtr plugin = Plugin(ScreenSharingPluginClassName);
    EXPECT_FALSE(plugin->Call<bool>("isStreaming"));
    JavaObjectPtr map = JavaClass("java.util.HashMap").New();
    map->Call<JavaValue>("put", JavaClass("java.lang.String").New("callID"),
                         JavaClass("java.lang.String").New("c-1"));
    map->Call<JavaValue>("put", "provider", "rtc");
    plugin->Call("setRTCParameters", map);
    plugin->Call("setStreamInfo", "Ann", "Pump service");
    plugin->Call("startStreaming", std::int32_t{720}, std::int32_t{720}, std::int32_t{4}, std::int32_t{30});
    plugin->FindMethod("pushFrame")(*plugin, JavaArgs(std::vector<std::int8_t>(720 * 720 * 4)));
    EXPECT_TRUE(plugin->Call<bool>("isStreaming"));
    plugin->Call("stopStreaming");
    ScreenSharingState state = AndroidSystem::ScreenSharing();
    EXPECT_EQ(state.rtcParameters,
              (std::map<std::string, std::string>{{"callID", "c-1"}, {"provider", "rtc"}}));
    EXPECT_EQ(state.streamInfo, (std::pair<std::string, std::string>{"Ann", "Pump service"}));
    EXPECT_EQ(state.startArguments, (std::vector<std::int32_t>{720, 720, 4, 30}));
    EXPECT_EQ(state.framesPushed, 1);
    EXPECT_EQ(state.lastFrameSize, 720u * 720u * 4u);
    EXPECT_FALSE(state.streaming);
    EXPECT_EQ(state.stopCount, 1);
}

TEST_F(AndroidBridge, AppManagerStandInAnswersFromSettingsAndFiles) {
    JavaObjectPtr plugin = Plugin(AppManagerPluginClassName);
    EXPECT_EQ(plugin->Call<std::optional<std::string>>("getTrekoraPortalUrl"), std::nullopt);
    // A first status with a UUID of its own, kept.
    std::optional<std::string> first = plugin->Call<std::optional<std::string>>("getDeviceStatus");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->starts_with(R"({"deviceUUID":")")) << *first;
    EXPECT_EQ(plugin->Call<std::optional<std::string>>("getDeviceStatus"), first);
    settings["AppManager.PortalUrl"] = "https://portal.example/trekora/api/v1/";
    settings["AppManager.AvailableApps"] = "com.a, com.b";
    settings["AppManager.DeviceKind"] = "pico";
    EXPECT_EQ(plugin->Call<std::optional<std::string>>("getTrekoraPortalUrl"),
              "https://portal.example/trekora/api/v1/");
    plugin->Call("setDeviceStatus", R"({"deviceUUID":"u-1"})");
    EXPECT_EQ(plugin->Call<std::optional<std::string>>("getDeviceStatus"), R"({"deviceUUID":"u-1"})");
    EXPECT_TRUE(plugin->Call<bool>("isApkAvailable", "com.b"));
    EXPECT_FALSE(plugin->Call<bool>("isApkInstalled", "com.b"));
    EXPECT_EQ(plugin->Call<std::int32_t>("installApk", "com.b", "https://repo.example/com.b.apk"), 0);
    EXPECT_TRUE(plugin->Call<bool>("isApkInstalled", "com.b"));
    EXPECT_EQ(plugin->Call<std::int32_t>("installApk", "com.c", "https://repo.example/com.c.apk"), -1);
    EXPECT_EQ(plugin->Call<std::int32_t>("updateApk", "com.b"), -1);
    EXPECT_TRUE(plugin->Call<bool>("isPico"));
    EXPECT_FALSE(plugin->Call<bool>("isQuest"));
    EXPECT_EQ(plugin->Call<std::optional<std::string>>("getInstalledVrApplications"), R"(["com.b"])");
    std::ofstream(folder / "deviceInfo.json") << R"({"uuid":"info-uuid"})";
    EXPECT_EQ(plugin->Call<std::optional<std::string>>("getDeviceInfo"), R"({"uuid":"info-uuid"})");
}

TEST_F(AndroidBridge, KeysStandInHasNoBuiltInSecret) {
    ::unsetenv("ZYVO_JWT_SECRET");
    JavaObjectPtr plugin = Plugin(KeysPluginClassName);
    EXPECT_THROW(plugin->Call<std::string>("getJwtSecret"), JavaException);
    ::setenv("ZYVO_JWT_SECRET", "from-env", 1);
    EXPECT_EQ(plugin->Call<std::string>("getJwtSecret"), "from-env");
    settings["ZyvoJwtSecret"] = "from-setting";
    EXPECT_EQ(plugin->Call<std::string>("getJwtSecret"), "from-setting");
    ::unsetenv("ZYVO_JWT_SECRET");
}

}  // namespace
}  // namespace Zyvo::Platform::Android
