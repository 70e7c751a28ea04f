/*
 * Checks the shell's device, settings, policy, hierarchy, text and camera helpers, mostly by
 * building a small World, changing one input and stepping frames before reading the result. Tests
 * that need a component create it inside World::Build. Displays are fed in through XrFeed, while
 * microphones and permissions are static state that MicrophoneScene resets on both sides of a
 * test. FakeObjectData stands in for the object data manager and must be alive while flag policies
 * are checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/shell/ReviewToolServices.hpp"
#include "app/shell/util/CameraExtensions.hpp"
#include "app/shell/util/ExtensionMethods.hpp"
#include "app/shell/util/FPSDisplay.hpp"
#include "app/shell/util/Permission.hpp"
#include "app/shell/util/RenderResolution.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "app/shell/util/Utf8Text.hpp"
#include "app/shell/util/VRPolicyList.hpp"
#include "app/shell/util/XRDevice.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/Screen.hpp"
#include "engine/media/Microphone.hpp"
#include "engine/testing/World.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::LogType;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::World;
using Platform::Xr::XrFeed;

// Having a display is not enough: it is added stopped, and presence flips only after
// SetRunning(true).
TEST(XRDevice, PresentOnlyWhileADisplayRuns) {
    World world;
    EXPECT_FALSE(XRDevice::isPresent());
    auto& display = XrFeed::AddDisplay("Headset", false, 72);
    EXPECT_FALSE(XRDevice::isPresent());
    display.SetRunning(true);
    EXPECT_TRUE(XRDevice::isPresent());
}

// The expected step is the time scale divided by the refresh rate. At half speed on 90 Hz a
// displayed frame covers 0.5 / 90 s of game time, so physics still runs about one step per frame.
// A missing, stopped or zero-rate display falls back to 60 Hz, which also avoids a division by
// zero.
TEST(RenderResolution, FixedStepFollowsTheDisplayRefresh) {
    struct Case {
        const char* name;
        bool display, running;
        float rate, timeScale, expected;
    };
    const Case cases[] = {
        {"no display", false, false, 0, 1, 1.0f / 60},
        {"stopped display", true, false, 90, 1, 1.0f / 60},
        {"72 Hz headset", true, true, 72, 1, 1.0f / 72},
        {"half speed at 90 Hz", true, true, 90, 0.5f, 0.5f / 90},
        {"display without a rate", true, true, 0, 1, 1.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own World, so a display added for one row does not count in the next.
        World world;
        if (c.display) XrFeed::AddDisplay("Headset", c.running, c.rate);
        Engine::Time::SetTimeScale(c.timeScale);
        world.Build([&] { world.Create("Render").AddComponent<RenderResolution>(); });
        world.Step(2);
        EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), c.expected);
    }
}

TEST(RenderResolution, PausedGameKeepsItsStepAndFixPhysicsOffLeavesItAlone) {
    World world;
    XrFeed::AddDisplay("Headset", true, 72);
    RenderResolution* render = nullptr;
    world.Build([&] { render = &world.Create("Render").AddComponent<RenderResolution>(); });
    world.Step();
    // A time scale of 0 would work out to a step of 0, so the last usable step of 1/72 has to
    // survive the pause.
    Engine::Time::SetTimeScale(0);
    world.Step();
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 1.0f / 72);
    Engine::Time::SetTimeScale(1);
    render->FixPhysics = false;
    // 0.02 differs from 1/72 (about 0.0139), so an update that ignored FixPhysics would show up
    // here.
    Engine::Time::SetFixedDeltaTime(0.02f);
    world.Step();
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Platform::Xr::XrSettings::EyeTextureResolutionScale(), 1.4f);
}

Engine::RuntimeOptions AndroidOptions() {
    Engine::RuntimeOptions options;
    options.platform = Engine::RuntimePlatform::Android;
    return options;
}

// Records the microphone changes raised by a SettingsManager running on the Android platform
// setting. The listener captures this, so the scene has to stay at one address while the manager
// can still raise the event.
struct MicrophoneScene {
    World world{AndroidOptions()};
    SettingsManager* settings = nullptr;
    std::vector<std::string> changes;

    explicit MicrophoneScene(std::vector<std::string> devices) {
        // Grants and devices are static and outlive a World, so leftovers from an earlier test are
        // cleared before the devices are added and the manager is created.
        Permission::Reset();
        Engine::Microphone::Reset();
        for (auto& name : devices) Engine::Microphone::AddDevice(name);
        world.Build([&] { settings = &world.Create("Settings").AddComponent<SettingsManager>(); });
        // Attached after Build, so a change raised while the manager is being created would not be
        // recorded.
        settings->MicrophoneChanged.Add([this](const std::string& name) { changes.push_back(name); });
    }
    ~MicrophoneScene() {
        Permission::Reset();
        Engine::Microphone::Reset();
    }
};

TEST(SettingsManager, ChoosesTheFirstMicrophoneOnceThePermissionIsGranted) {
    MicrophoneScene scene({"Headset Mic", "Webcam"});
    EXPECT_EQ(SettingsManager::INSTANCE(), scene.settings);
    scene.world.Step(5);
    // Five frames without a grant lead to a single request: the manager waits for the answer
    // instead of asking again per frame.
    EXPECT_EQ(Permission::RequestCount(Permission::Microphone), 1);
    EXPECT_TRUE(scene.changes.empty());
    Permission::SetGranted(Permission::Microphone, true);
    scene.world.Step(3);
    // The grant is noticed within three frames and the first device in the order added is taken,
    // with one change raised.
    EXPECT_EQ(scene.changes, std::vector<std::string>{"Headset Mic"});
    EXPECT_EQ(scene.settings->UsedMicrophone(), "Headset Mic");
}

TEST(SettingsManager, KeepsAChoiceMadeBeforeTheGrantAndRaisesOnEverySet) {
    MicrophoneScene scene({"Headset Mic", "Webcam"});
    scene.world.Step();
    scene.settings->SetUsedMicrophone("Webcam");
    scene.settings->SetUsedMicrophone("Webcam");
    Permission::SetGranted(Permission::Microphone, true);
    scene.world.Step(3);
    // Setting the same name twice raises two changes, so listeners must cope with repeats. There
    // is no third entry, which shows that the grant did not replace the earlier choice with
    // "Headset Mic".
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"Webcam", "Webcam"}));
}

TEST(SettingsManager, NoMicrophoneMeansNoChoice) {
    MicrophoneScene scene({});
    Permission::SetGranted(Permission::Microphone, true);
    scene.world.Step(3);
    // Starts the choosing coroutine by hand as well, so the empty device list is met even if the
    // manager did not get that far on its own.
    scene.settings->StartCoroutine(scene.settings->SetMicNextFrame());
    scene.world.Step(2);
    EXPECT_TRUE(scene.changes.empty());
    EXPECT_FALSE(scene.settings->UsedMicrophone().has_value());
}

// A registry of parameter flags by object name.
class FakeObjectData : public IObjectDataManager {
public:
    // Registers its own address for the object's lifetime; the destructor withdraws it, and
    // copying is disabled because a copy would not be the registered instance.
    FakeObjectData() { Register(this); }
    ~FakeObjectData() override { Unregister(this); }
    FakeObjectData(const FakeObjectData&) = delete;
    FakeObjectData& operator=(const FakeObjectData&) = delete;
    std::map<std::string, ParameterFlags> flags;
    // Looking up an unknown name inserts an entry with no flags set, so objects without data read
    // as having none.
    ParameterFlags GetParameterFlags(SceneObject& object) override { return flags[object.Name()]; }
    void AddParameterFlags(SceneObject& object, ParameterFlags added) override {
        // Flags are added to those already stored, not put in their place.
        flags[object.Name()] = flags[object.Name()] | added;
    }
};

TEST(VRPolicyList, FlagCheckMatchesEveryBitOfAnIdentifier) {
    World world;
    FakeObjectData data;
    SceneObject* floor = nullptr;
    VRPolicyList* list = nullptr;
    world.Build([&] {
        floor = &world.Create("Floor");
        list = &world.Create("Policy").AddComponent<VRPolicyList>(
            [](VRPolicyList& l) { l.VRCollabcheckType = VRPolicyList::VRCheckTypes::Flag; });
    });
    data.flags["Floor"] = ParameterFlags::IsInteractable;
    struct Case {
        std::vector<std::string> identifiers;
        bool returnState, expected;
    };
    // A match returns returnState and a miss returns its opposite. Floor is interactable only, so
    // CanTeleportOn with false is a miss and gives true. "None" asks for no bits and so matches,
    // giving false. An empty list is a miss. The unknown "Nonsense" is reported and skipped, and
    // the next identifier still counts.
    const Case cases[] = {
        {{"CanTeleportOn"}, true, false}, {{"CanTeleportOn"}, false, true},
        {{"IsInteractable"}, true, true}, {{"Nonsense", "IsInteractable"}, true, true},
        {{"None"}, false, false},         {{}, true, false},
    };
    for (const Case& c : cases) {
        list->identifiers = c.identifiers;
        EXPECT_EQ(list->FlagCheck(*floor, c.returnState), c.expected) << c.identifiers.size();
    }
    EXPECT_EQ(world.Console().Count(LogType::Error, "Identifier is not a ParameterFlag"), 1u);

    // Find asks whether the object is to be ignored.
    list->identifiers = {"CanTeleportOn"};
    list->operation = ToolkitPolicyList::OperationTypes::Include;
    // With Include, an object that lacks the listed flag is ignored, hence true.
    EXPECT_TRUE(VRPolicyList::Check(*floor, list));
    data.flags["Floor"] = ParameterFlags::CanTeleportOn | ParameterFlags::HasMesh;
    // The additional HasMesh bit does not spoil the match: the identifier's bits must be present,
    // not be the only ones.
    EXPECT_FALSE(VRPolicyList::Check(*floor, list));
    // Without a policy nothing is ignored.
    EXPECT_FALSE(VRPolicyList::Check(*floor, nullptr));
}

TEST(VRPolicyList, CombinedChecksAndUnsupportedCombinations) {
    World world;
    SceneObject* object = nullptr;
    VRPolicyList* list = nullptr;
    world.Build([&] {
        object = &world.Create("Object");
        object->SetTag("Player");
        list = &world.Create("Policy").AddComponent<VRPolicyList>();
    });
    list->identifiers = {"Player"};  // the tag matches; the layer "Default" does not
    using T = VRPolicyList::VRCheckTypes;
    list->VRCollabcheckType = T::Tag | T::Layer;
    EXPECT_TRUE(list->TypeCheck(*object, true));    // any check
    EXPECT_FALSE(list->TypeCheck(*object, false));  // every check
    list->identifiers = {"Other"};  // with false every check must answer true: nothing may match
    EXPECT_TRUE(list->TypeCheck(*object, false));

    // Flag with another type: reported once, and it matches nothing.
    list->VRCollabcheckType = T::Tag | T::Flag;
    // As a miss, the unsupported combination returns the opposite of the argument: false for true,
    // and true for false. Two calls still log one error.
    EXPECT_FALSE(list->TypeCheck(*object, true));
    EXPECT_TRUE(list->TypeCheck(*object, false));
    EXPECT_EQ(world.Console().Count(LogType::Error, "not expanded enough"), 1u);
}

TEST(ExtensionMethods, HierarchyHelpers) {
    World world;
    SceneObject *root = nullptr, *child = nullptr, *grandchild = nullptr, *second = nullptr;
    world.Build([&] {
        root = &world.Create("Root");
        child = &world.Create("Child", &root->GetTransform());
        grandchild = &world.Create("Grandchild", &child->GetTransform());
        second = &world.Create("Second", &root->GetTransform());
        root->AddComponent<FPSDisplay>();
        grandchild->AddComponent<FPSDisplay>();
        second->AddComponent<FPSDisplay>();
    });
    // Counts ancestors and leaves out the transform itself, so a root gives 0.
    EXPECT_EQ(ExtensionMethods::ParentCount(root->GetTransform()), 0);
    EXPECT_EQ(ExtensionMethods::ParentCount(grandchild->GetTransform()), 2);
    // Direct children in creation order; Grandchild is left out.
    EXPECT_EQ(ExtensionMethods::Children(root->GetTransform()),
              (std::vector<Engine::Transform*>{&child->GetTransform(), &second->GetTransform()}));

    ExtensionMethods::SetLayer(root->GetTransform(), 11);
    for (SceneObject* o : {root, child, grandchild, second}) EXPECT_EQ(o->Layer(), 11) << o->Name();

    std::vector<FPSDisplay*> found;
    ExtensionMethods::GetComponentsInChildrenRecursively(*root->GetComponent<FPSDisplay>(), found);
    // The result starts with the component passed in and goes depth first, so Grandchild comes
    // before Second. Child has no FPSDisplay, yet the search continues below it.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(&found[1]->GetSceneObject(), grandchild);
    EXPECT_EQ(&found[2]->GetSceneObject(), second);
    auto& transformOfChild = child->GetTransform();
    // Child lacks the component itself, so the search climbs to Root.
    EXPECT_EQ(ExtensionMethods::GetComponenParentsRecursively<FPSDisplay>(transformOfChild),
              root->GetComponent<FPSDisplay>());
}

TEST(ExtensionMethods, GeometryHelpers) {
    World world;
    SceneObject *target = nullptr, *turned = nullptr;
    world.Build([&] {
        target = &world.Create("Target");
        turned = &world.Create("Turned");
    });
    Vector3 center(1, 2, 3);
    // Angles are in degrees, starting at +z and turning toward +x while y stays at the centre's
    // height: radius 2 at 0 gives z = 3 + 2, and at 90 gives x = 1 + 2.
    EXPECT_TRUE(ExtensionMethods::GetPosOnCircle(center, 2, 0) == Vector3(1, 2, 5));
    EXPECT_TRUE(ExtensionMethods::GetPosOnCircle(center, 2, 90) == Vector3(3, 2, 3));

    turned->GetTransform().SetRotation(Engine::Quaternion::Euler(-30, 90, 0));
    Vector3 flat = ExtensionMethods::FlatForward(turned->GetTransform());
    EXPECT_FLOAT_EQ(flat.y, 0);
    // The forward vector is tilted up by 30 degrees, and flattening just drops y. The length stays
    // at cos 30, about 0.866, so callers who need a unit vector must normalise it.
    EXPECT_NEAR(flat.x, std::cos(30 * Engine::Mathf::Deg2Rad), 1e-5);
    EXPECT_TRUE(ExtensionMethods::FlatForward(turned->GetTransform().Rotation()) == flat);

    target->GetTransform().SetPosition({0, 0, 5});
    ExtensionMethods::LookAt(target->GetTransform(), turned->GetTransform());
    // Turned sits at the origin and the target at z = 5, yet forward becomes -z: this helper turns
    // the object's back to the target, unlike a usual look-at.
    EXPECT_TRUE(turned->GetTransform().Forward() == Vector3(0, 0, -1));
}

TEST(ExtensionMethods, TextHelpers) {
    EXPECT_EQ(ExtensionMethods::TruncateStringAfterLastChar("a/b/c", "/", false), "c");
    EXPECT_EQ(ExtensionMethods::TruncateStringBeforeLastChar("a/b/c", "/", false), "a");
    // Without the separator the text comes back whole.
    EXPECT_EQ(ExtensionMethods::TruncateStringAfterLastChar("abc", "/", false), "abc");
    // Passing true appends a double quote to the result.
    EXPECT_EQ(ExtensionMethods::TruncateStringAfterLastChar("x\\y", "\\", true), "y\"");
    // The separator must be exactly one character; two or none throw.
    EXPECT_THROW(ExtensionMethods::TruncateStringAfterLastChar("abc", "ab", false), ArgumentException);
    EXPECT_THROW(ExtensionMethods::TruncateStringAfterLastChar("abc", "", false), ArgumentException);
    // Quotes, newline, tab and backslash are escaped, and the result is wrapped in quotes.
    EXPECT_EQ(ExtensionMethods::ToLiteral("say \"hi\"\n\t\\"), "\"say \\\"hi\\\"\\n\\t\\\\\"");
    // The first letter takes two bytes in UTF-8, so changing only the first byte would corrupt it.
    EXPECT_EQ(ExtensionMethods::FirstLetterToUpperCase("école"), "École");
    EXPECT_EQ(ExtensionMethods::FirstLetterToUpperCase("word"), "Word");
    try {
        // An empty text has no first letter and must throw. The try block is used so that the
        // message can be checked too.
        ExtensionMethods::FirstLetterToUpperCase("");
        FAIL();
    } catch (const ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("There is no first letter"), std::string::npos);
    }
}

TEST(Utf8Text, CaseAndDeletionWorkOnWholeCodePoints) {
    // The capital of ÿ lies outside the Latin-1 range, so a fixed offset between small and capital
    // letters would not reach it.
    EXPECT_EQ(ToUpperText("één façade œuvre ÿ"), "ÉÉN FAÇADE ŒUVRE Ÿ");
    EXPECT_EQ(ToLowerText("ÉÉN FAÇADE ŒUVRE Ÿ"), "één façade œuvre ÿ");
    // ß stays as it is instead of growing to two letters, and characters without case pass
    // through.
    EXPECT_EQ(ToUpperText("1+ß→"), "1+ß→");
    std::string text = "café";
    EXPECT_TRUE(RemoveLastCodePoint(text));
    EXPECT_EQ(text, "caf");
    // The euro sign takes three bytes, which must go together in one call.
    text = "a€";
    EXPECT_TRUE(RemoveLastCodePoint(text));
    EXPECT_EQ(text, "a");
    text = "a\xC3";  // a broken sequence loses one byte
    EXPECT_TRUE(RemoveLastCodePoint(text));
    EXPECT_EQ(text, "a");
    text.clear();
    // Empty text reports false, which tells the caller that nothing was deleted.
    EXPECT_FALSE(RemoveLastCodePoint(text));
    EXPECT_EQ(CodePointCount("ça"), 2u);
}

TEST(CameraExtensions, CullingMaskByMaskAndName) {
    World world;
    Engine::Camera* camera = nullptr;
    world.Build([&] { camera = &world.Create("Camera").AddComponent<Engine::Camera>(); });
    camera->cullingMask = Engine::LayerMask(0);
    CameraExtensions::LayerCullingShow(*camera, "FX");
    // As a signed 32-bit mask, layer 31 is the sign bit and the value is negative, so tests on it
    // must compare with zero for inequality and not for "greater than".
    CameraExtensions::LayerCullingShow(*camera, static_cast<std::int32_t>(1u << 31));
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(*camera, "FX"));
    // Layer 31 is included like any other.
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(*camera, static_cast<std::int32_t>(1u << 31)));

    CameraExtensions::LayerCullingToggle(*camera, "FX", true);  // included and on: unchanged
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(*camera, "FX"));
    // With a state given, the toggle sets the layer to it; without one, as in the next call, it
    // flips the current state.
    CameraExtensions::LayerCullingToggle(*camera, "FX", false);
    EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(*camera, "FX"));
    CameraExtensions::LayerCullingToggle(*camera, "FX");
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(*camera, "FX"));
    const std::vector<std::string> names{"Head", "Model"};
    CameraExtensions::LayersCullingShow(*camera, names);
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(*camera, "Model"));
    CameraExtensions::LayersCullingHide(*camera, names);
    EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(*camera, "Head"));

    // An unknown name touches nothing (it would otherwise stand for layer 31).
    std::uint32_t before = camera->cullingMask.value;
    CameraExtensions::LayerCullingHide(*camera, "NoSuchLayer");
    CameraExtensions::LayerCullingToggle(*camera, "NoSuchLayer");
    // Layer 31 is still switched on here, so a hide or toggle that strayed onto that bit would
    // change the mask.
    EXPECT_EQ(camera->cullingMask.value, before);
    // Must be false although layer 31 is included, so the lookup cannot be falling back to that
    // bit.
    EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(*camera, "NoSuchLayer"));
    EXPECT_GE(world.Console().Count(LogType::Warning, "Unknown layer"), 3u);
}

TEST(FPSDisplay, SmoothsTheFrameTimeAndFormatsTheLabel) {
    // 1 / 0.016 is about 62.5, and the label shows 62.
    EXPECT_EQ(FPSDisplay::FormatText(0.016f), "16.0 ms (62 fps)");
    EXPECT_EQ(FPSDisplay::FormatText(0.1f), "100.0 ms (10 fps)");
    World world;
    FPSDisplay* display = nullptr;
    world.Build([&] { display = &world.Create("FPS").AddComponent<FPSDisplay>(); });
    world.Step(1, 0.1);
    // One frame of 0.1 s moves the smoothed value a tenth of the way from 0, to 0.01. The label
    // below therefore reads 10 ms and 100 fps, although the frame itself ran at 10 fps.
    EXPECT_NEAR(display->deltaTime, 0.01f, 1e-6);
    FPSDisplay::Label label = display->OnGUI();
    // The font size is 2 percent of the screen height in whole numbers, multiplied before dividing
    // so that the fraction is not lost early.
    EXPECT_EQ(label.fontSize, Engine::Screen::height() * 2 / 100);
    EXPECT_FLOAT_EQ(label.rect.x, 200);
    EXPECT_EQ(label.text, "10.0 ms (100 fps)");
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
