/*
 * Drives the training feedback features through a simulated scene and checks what they report:
 * controller notifications, hand lookups, highlighting, unit conversion, pooled sounds and random
 * ranges. The scene tests build their objects inside world.Build, change inputs or call the
 * library, and advance time where a result needs a frame to settle. Outcomes are read from
 * component state and from the console log kept by the world. The random range test needs no
 * scene, so it is a plain TEST.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/xr/XrFeed.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/DocentraSDKActionLibrary.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;
using Engine::Material;
using Platform::Xr::CommonUsages;
using Platform::Xr::InputDeviceCharacteristics;
using Platform::Xr::XrFeed;

class FeedbackTest : public Testing::TrainingTest {
protected:
    // Builds a new rig on each call, so calling it twice gives two managers side by side, which
    // the instance test relies on.
    DocentraSDKReferenceManager& Manager() {
        DocentraSDKReferenceManager* made = nullptr;
        world.Build([&] {
            Engine::SceneObject& rig = world.Create("Rig");
            rig.AddComponent<Platform::Vr::ControllerInput>();
            made = &rig.AddComponent<DocentraSDKReferenceManager>();
        });
        return *made;
    }
};

// Grip listeners are added before trigger listeners, yet the trigger is expected first, so the
// order heard comes from the manager and not from the order of subscription.
TEST_F(FeedbackTest, ControllerButtonsBecomePressAndReleaseNotificationsInTableOrder) {
    DocentraSDKReferenceManager& manager = Manager();
    std::vector<std::string> heard;
    auto listen = [&](Zyvo::Event<>& event, const char* name) {
        event.Add([&heard, name] { heard.push_back(name); });
    };
    listen(manager.AnyGripPressed, "AnyGripPressed");
    listen(manager.LeftGripPressed, "LeftGripPressed");
    listen(manager.AnyGripReleased, "AnyGripReleased");
    listen(manager.LeftGripReleased, "LeftGripReleased");
    listen(manager.AnyTriggerPressed, "AnyTriggerPressed");
    listen(manager.RightTriggerPressed, "RightTriggerPressed");
    listen(manager.AnyStartMenuPressed, "AnyStartMenuPressed");
    listen(manager.AnyStartMenuReleased, "AnyStartMenuReleased");
    auto left = XrFeed::Connect("Left",
                                InputDeviceCharacteristics::HeldInHand |
                                    InputDeviceCharacteristics::Controller | InputDeviceCharacteristics::Left,
                                {1, true, false});
    auto right =
        XrFeed::Connect("Right",
                        InputDeviceCharacteristics::HeldInHand | InputDeviceCharacteristics::Controller |
                            InputDeviceCharacteristics::Right,
                        {1, true, false});
    XrFeed::SetFeature(left, CommonUsages::grip, 1.0f);
    XrFeed::SetFeature(right, CommonUsages::trigger, 1.0f);
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"AnyTriggerPressed", "RightTriggerPressed", "AnyGripPressed",
                                               "LeftGripPressed"}));
    EXPECT_TRUE(manager.RightTriggerDown());
    heard.clear();
    // A grip of 0.4 already counts as released; it need not fall to 0. Three steps run but one
    // pair of notifications is expected, because a change is reported once. The right trigger is
    // still held and must stay silent.
    XrFeed::SetFeature(left, CommonUsages::grip, 0.4f);
    world.Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"AnyGripReleased", "LeftGripReleased"}));
    heard.clear();
    XrFeed::SetFeature(left, CommonUsages::menuButton, true);
    world.Step();
    XrFeed::SetFeature(left, CommonUsages::menuButton, false);
    world.Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"AnyStartMenuPressed", "AnyStartMenuReleased"}));
}

TEST_F(FeedbackTest, FirstManagerStaysTheInstanceUntilItIsDestroyed) {
    DocentraSDKReferenceManager& first = Manager();
    DocentraSDKReferenceManager& second = Manager();
    EXPECT_EQ(DocentraSDKReferenceManager::INSTANCE(), &first);
    Engine::Object::Destroy(first.GetSceneObject());
    // The second manager is still alive here, yet the instance becomes null: a survivor is not
    // promoted, and a manager built afterwards takes the place.
    world.Step();
    EXPECT_EQ(DocentraSDKReferenceManager::INSTANCE(), nullptr);
    DocentraSDKReferenceManager& third = Manager();
    EXPECT_EQ(DocentraSDKReferenceManager::INSTANCE(), &third);
    (void)second;
}

TEST_F(FeedbackTest, HandQueriesAndGloves) {
    DocentraSDKReferenceManager& manager = Manager();
    Engine::Collider* collider = nullptr;
    Engine::MeshRenderer* hand = nullptr;
    Testing::FakeGrabber* leftGrabber = nullptr;
    Testing::FakeGrabber* rightGrabber = nullptr;
    world.Build([&] {
        Engine::SceneObject& left = world.Create("Left");
        collider = &left.AddComponent<Engine::BoxCollider>();
        hand = &left.AddComponent<Engine::MeshRenderer>();
        leftGrabber = &left.AddComponent<Testing::FakeGrabber>();
        rightGrabber = &world.Create("Right").AddComponent<Testing::FakeGrabber>();
    });
    manager._leftPointerCollider = collider;
    manager._handLeftRenderer = hand;
    manager._leftGrabber = leftGrabber;
    manager._rightGrabber = rightGrabber;
    auto& glove = Engine::Assets::Create<Material>();
    manager._gloveMat = &glove;
    // Three empty slots go in and three gloves come out: the glove fills null slots too, and the
    // slot count is kept.
    hand->SetSharedMaterials({nullptr, nullptr, nullptr});
    manager.SetHandsToGloveMaterial();
    EXPECT_EQ(hand->SharedMaterials(), (std::vector<Material*>{&glove, &glove, &glove}));
    EXPECT_EQ(manager.GetHandByCollider(collider), Platform::Vr::ControllerHand::Left);
    EXPECT_TRUE(manager.IsColliderPlayerHand(collider));
    EXPECT_FALSE(manager.IsTriggerPlayerHand(collider));
    // None falls back to the right grabber instead of returning null.
    EXPECT_EQ(manager.GetGrabber(Platform::Vr::ControllerHand::None), rightGrabber);
    Testing::FakeGrabbable grabbable;
    leftGrabber->holding = &grabbable;
    rightGrabber->holding = &grabbable;
    // One object held in both hands is listed twice, so callers must expect duplicates. Emptying
    // the left hand drops the count from 2 to 1.
    EXPECT_EQ(manager.GetHeldGrabbables(), (std::vector<IZyvoGrabbable*>{&grabbable, &grabbable}));
    leftGrabber->holding = nullptr;
    EXPECT_EQ(manager.GetHeldGrabbables().size(), 1u);
}

TEST_F(FeedbackTest, HighlightCopiesAllButExcludedMaterialsAndRestoresThem) {
    DocentraSDKReferenceManager& manager = Manager();
    Engine::Shader& highlight = Engine::Shader::Register("Test/Highlight", Engine::ShadingModel::Unlit, {});
    manager._highlightShader = &highlight;
    auto& a = Engine::Assets::Create<Material>();
    auto& b = Engine::Assets::Create<Material>();
    auto& c = Engine::Assets::Create<Material>();
    manager._unHighlightableMaterials = {Engine::Ref<Material>(b)};
    Engine::MeshRenderer* renderer = nullptr;
    Engine::SceneObject* object = nullptr;
    world.Build([&] {
        object = &world.Create("Pump");
        Engine::SceneObject& part = world.Create("Part", &object->GetTransform());
        // The part is inactive when highlighting starts, so the search for renderers has to
        // include inactive children.
        part.SetActive(false);
        renderer = &part.AddComponent<Engine::MeshRenderer>();
    });
    // The slots mix the cases: a and c may be highlighted, b is on the exclusion list, and the
    // null slot must stay null and log one error without stopping the rest.
    renderer->SetSharedMaterials({&a, &b, &c, nullptr});
    DocentraSDKActionLibrary::StartHighlightObject(*object, Engine::Color(1, 0, 0, 1));
    std::vector<Material*> lit = renderer->SharedMaterials();
    ASSERT_EQ(lit.size(), 4u);
    EXPECT_NE(lit[0], &a);
    EXPECT_EQ(lit[0]->GetShader(), &highlight);
    EXPECT_EQ(lit[1], &b);
    EXPECT_EQ(lit[3], nullptr);
    EXPECT_EQ(world.Console().Count(LogType::Error, "Material on Part is null! Ignoring..."), 1u);
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_HighlightColor"), Engine::Color(1, 0, 0, 1));
    // Starting again with another colour must keep the same material copies. Copying the copies
    // would lose the originals that stopping has to put back.
    DocentraSDKActionLibrary::StartHighlightObject(*object, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(renderer->SharedMaterials(), lit);
    // This reference does not keep the copy alive. It reads null after the step, which shows that
    // stopping destroys the copy; the raw pointer in lit must not be followed after that.
    Engine::Ref<Material> copy(lit[0]);
    DocentraSDKActionLibrary::StopHighlightObject(*object);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Material*>{&a, &b, &c, nullptr}));
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Highlighted"), 0.0f);
    EXPECT_FALSE(block.HasProperty("_HighlightColor"));
    world.Step();
    EXPECT_EQ(copy.Get(), nullptr);
    DocentraSDKActionLibrary::StopHighlightObject(*object);
    EXPECT_EQ(world.Console().Count(LogType::Warning, "Trying to stop highlight on renderer 'Part"), 1u);
    DocentraConfiguration::ShowFeedback = false;
    DocentraSDKActionLibrary::StartHighlightObject(*object);
    EXPECT_FALSE(DocentraSDKActionLibrary::IsHighlighted(*renderer));
}

TEST_F(FeedbackTest, MetricToImperialUsesTheExactFoot) {
    struct Case {
        float centimetres, feet, inches;
    };
    // 100 cm is 39.37 inches: 3 feet take 36, and the remaining 3.37 is reported as 3. 182.88 cm
    // is 6 x 30.48 and must give exactly 6 feet 0 inches; a foot taken slightly too long would
    // give 5 feet and almost 12 inches.
    for (const Case& c : {Case{30.48f, 1, 0}, Case{100, 3, 3}, Case{0, 0, 0}, Case{182.88f, 6, 0}}) {
        auto [feet, inches] = DocentraSDKExtensionMethods::MetricToImperial(c.centimetres);
        EXPECT_EQ(feet, c.feet) << c.centimetres;
        EXPECT_EQ(inches, c.inches) << c.centimetres;
    }
}

class AudioTest : public Testing::TrainingTest {
protected:
    AudioManager& Make(int sources) {
        AudioManager* made = nullptr;
        world.Build([&] {
            Engine::SceneObject& root = world.Create("Audio");
            Engine::SceneObject& source = world.Create("Template", &root.GetTransform());
            auto& audio = source.AddComponent<Engine::AudioSource>();
            audio.playOnAwake = false;
            // 4410 samples at 44100 per second last 0.1 seconds, which sets the timings in the
            // queue test.
            clip = &Engine::AudioClip::Create("beep", 4410, 1, 44100);
            made = &root.AddComponent<AudioManager>([&](AudioManager& m) {
                m.SFXReferenceSource = &audio;
                m.SFXSourceCount = sources;
                // One of the three entries is accepted. The other two, one of them a repeat of
                // "Beep", account for the two errors counted in the first audio test.
                m._audioDictionaryItemList = {{"Beep", clip}, {"Beep", clip}, {"", clip}};
            });
        });
        return *made;
    }
    std::shared_ptr<SFXParameters> Id(const std::string& id) {
        auto parameters = std::make_shared<SFXParameters>();
        parameters->ID = id;
        return parameters;
    }
    Engine::AudioClip* clip = nullptr;
};

TEST_F(AudioTest, OneSoundPerIdAndQueuedOnesFollow) {
    AudioManager& audio = Make(2);
    EXPECT_EQ(world.Console().Count(LogType::Error, "Trying to add audioclip with key"), 2u);
    audio.PlaySFX(clip, Id("beep"), 0.5f);
    audio.PlaySFX(clip, Id("beep"), 0.5f);
    EXPECT_EQ(std::count_if(audio.Sources().begin(), audio.Sources().end(),
                            [](const auto& s) { return s->GetSceneObject().ActiveSelf(); }),
              1);
    audio.EnqueueClip(clip, Id("beep"));
    // A clip lasts 0.1 s, so at 0.13 s the ID is still playing only because the queued clip has
    // taken over. Both clips are done after about 0.2 s, well before the 0.43 s reached by the
    // second wait.
    world.StepSeconds(0.13, 0.01);
    EXPECT_TRUE(audio.IsPlaying("beep"));
    world.StepSeconds(0.3, 0.01);
    EXPECT_FALSE(audio.IsPlaying("beep"));
    audio.PlayClipFromDictionary("Missing", "x");
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Trying to play a sound with key 'Missing'"));
}

TEST_F(AudioTest, ExhaustedPoolGrowsButDropsTheRequest) {
    AudioManager& audio = Make(0);
    // With an empty pool the first request adds a source but is not played itself. The caller has
    // to ask again, and the second call finds the new source.
    audio.PlaySFX(clip, Id("a"), 0.5f);
    EXPECT_TRUE(world.Console().Contains(LogType::Error,
                                         "Error No open audiosources available! Expanding poolamount!"));
    EXPECT_FALSE(audio.IsPlaying("a"));
    ASSERT_EQ(audio.Sources().size(), 1u);
    audio.PlaySFX(clip, Id("a"), 0.5f);
    EXPECT_TRUE(audio.IsPlaying("a"));
    auto looping = Id("loop");
    looping->loop = true;
    audio.PlaySFX(clip, Id("b"), 0.5f);
    audio.StopSFX("a");
    world.Step();
    EXPECT_FALSE(audio.IsPlaying("a"));
    audio.StopSFX("none");
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Have not found any sound with that ID"));
}

TEST(ExtensionMethodTest, RandomFloatsStayInTheirRangeAtAnyMagnitude) {
    // The ranges stress float rounding. From -3e38 to 3e38 the width is 6e38, above the largest
    // float of about 3.4e38, so max - min overflows to infinity. Near 1e6 neighbouring floats are
    // 0.0625 apart, and 0.5 to 0.5000001 holds only a few values, so a draw can easily round up to
    // the excluded maximum.
    struct Case {
        float min, max;
    } cases[] = {{0.9f, 1.1f},         {-1.0f, 1.0f},  {2147.0f, 2148.0f}, {-5000.0f, -4000.0f},
                 {1e6f, 1e6f + 64.0f}, {1e12f, 2e12f}, {-3e38f, 3e38f},    {0.5f, 0.5000001f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
        bool spread = false;
        float first = ZyvoExtensionMethods::GetRandomNumber(c.min, c.max);
        for (int i = 0; i < 200; ++i) {
            float drawn = ZyvoExtensionMethods::GetRandomNumber(c.min, c.max);
            ASSERT_GE(drawn, c.min);
            ASSERT_LT(drawn, c.max);
            spread = spread || drawn != first;
        }
        // Identical draws from a wide range would mean a stuck generator, but the narrowest range
        // is excused. For the widest one the subtraction gives infinity, which passes the
        // comparison, so it is still checked.
        if (c.max - c.min >= 1e-3f) {
            EXPECT_TRUE(spread);
        }
    }
    // When min is not below max the half-open rule cannot hold, and the first argument comes back:
    // 3 for equal bounds, 5 for reversed ones, NaN for a NaN minimum.
    EXPECT_EQ(ZyvoExtensionMethods::GetRandomNumber(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(ZyvoExtensionMethods::GetRandomNumber(5.0f, 1.0f), 5.0f);
    EXPECT_TRUE(std::isnan(ZyvoExtensionMethods::GetRandomNumber(std::nanf(""), 1.0f)));
}

}  // namespace
}  // namespace Zyvo::Training
