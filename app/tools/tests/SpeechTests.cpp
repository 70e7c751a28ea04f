/*
 * Drives the dictation manager through frames of a test world, with a generated microphone at one
 * end and recognised text at the other. SpeechScene builds the settings, the voice manager and the
 * dictation manager, and its factory hands out the fake client that the tests inspect and answer
 * through. Samples go from the microphone through the manager to the client in chunks; results
 * come back through the stored callback and end up in heard. Recording advances with world time,
 * so the tests step the world before they look at chunks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SpeechFakes.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "app/tools/SpeechToTextManager.hpp"
#include "engine/media/Microphone.hpp"
#include "engine/testing/World.hpp"
#include "platform/speech/OfflineSpeechToTextService.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
namespace Speech = Zyvo::Platform::Speech;
using SpeechFakes::FakeService;

namespace {

// The microphone ramps through the samples, so chunks can be told apart by their content.
struct SpeechScene {
    Testing::World world;
    Zyvo::Collaboration::RelayVoiceManager* voice = nullptr;
    // Owned through the unique_ptr the factory returns. Null until the factory has run, which the
    // test without a key relies on.
    FakeService* service = nullptr;
    Zyvo::Shell::SettingsManager* settings = nullptr;
    SpeechToTextManager* manager = nullptr;
    std::vector<WordsRecognisedEventArgs> heard;
    float level = 0.5f;
    long produced = 0;

    explicit SpeechScene(std::string key = "test-key", bool fake = true) {
        Microphone::Reset();
        Microphone::AddDevice("Desk Mic", [this](std::span<float> samples) {
            // produced keeps counting across calls, so sample n has the value level * (n % 100) /
            // 100: sample 11025 gives 0.5 * 25 / 100 = 0.125.
            for (float& s : samples) s = level * static_cast<float>(produced++ % 100) / 100.0f;
        });
        world.Build([&] {
            settings = &world.Create("Settings").AddComponent<Zyvo::Shell::SettingsManager>();
            voice = &SpeechFakes::MakeVoiceManager();
            manager = &world.Create("Speech").AddComponent<SpeechToTextManager>([&](SpeechToTextManager& m) {
                m._iamApikey = key;
                m._serviceUrl = "https://speech.invalid/api";
                if (fake) {
                    m.serviceFactory = [this](std::shared_ptr<const Speech::IAuthenticator> authenticator) {
                        EXPECT_TRUE(authenticator->CanAuthenticate());
                        auto made = std::make_unique<FakeService>();
                        service = made.get();
                        return made;
                    };
                }
            });
        });
        manager->WordsRecognisedEvent.Add(
            [this](SpeechToTextManager&, WordsRecognisedEventArgs e) { heard.push_back(e); });
        world.Step();
    }
    // The microphone callback captures this scene, so the devices are reset in the destructor
    // body, while level and produced still exist.
    ~SpeechScene() { Microphone::Reset(); }
};

bool Logged(const ConsoleCapture& console, std::string_view part) {
    for (const LogEntry& entry : console.Entries()) {
        if (entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

Speech::RecognitionResult Result(bool final, std::vector<std::string> transcripts) {
    Speech::RecognitionResult r;
    r.final = final;
    for (auto& t : transcripts) r.alternatives.push_back({t, std::nullopt});
    return r;
}

}  // namespace

TEST(SpeechToText, ServiceIsMadeFromTheKeyAndListensWithTheDictationOptions) {
    SpeechScene scene;
    EXPECT_EQ(SpeechToTextManager::INSTANCE(), scene.manager);
    ASSERT_NE(scene.service, nullptr);
    EXPECT_EQ(scene.service->url, "https://speech.invalid/api");
    EXPECT_TRUE(scene.service->multipart);

    scene.manager->SetActive(true);
    scene.manager->SetActive(true);
    EXPECT_EQ(scene.service->starts, 1) << "nothing while listening";
    EXPECT_TRUE(scene.manager->Active());
    const Speech::RecognizeOptions& o = scene.service->options;
    EXPECT_EQ(o.recognizeModel, "en-US_BroadbandModel");
    EXPECT_TRUE(o.enableTimestamps && o.enableWordConfidence && o.detectSilence && o.enableInterimResults &&
                o.smartFormatting);
    EXPECT_EQ(o.silenceThreshold, 0.01f);
    EXPECT_EQ(o.maxAlternatives, 1);
    EXPECT_FALSE(o.speakerLabels || o.profanityFilter);
    EXPECT_EQ(o.inactivityTimeout, -1);
    EXPECT_FALSE(o.wordAlternativesThreshold || o.endOfPhraseSilenceTime);
    scene.manager->SetActive(false);
    EXPECT_FALSE(scene.manager->Active());
    EXPECT_FALSE(Logged(scene.world.Console(), "test-key")) << "the key is never logged";
}

TEST(SpeechToText, WithoutAKeyNothingStarts) {
    ::unsetenv(SpeechToTextManager::ApiKeyVariable);
    {
        // The inner scope ends this scene before the second one is built, since both set up the
        // same Microphone devices.
        SpeechScene scene("");
        EXPECT_TRUE(
            scene.world.Console().Contains(LogType::Error, "IAM ApiKey not filled in, in the inspector."));
        EXPECT_EQ(scene.service, nullptr);
        // Voice is switched on first; otherwise a state left alone could not be told from a muted
        // one.
        scene.voice->ToggleMicrophone(true);
        scene.manager->StartSpeechToText();
        EXPECT_TRUE(scene.voice->EnableVoice()) << "voice chat left alone";
        EXPECT_FALSE(scene.manager->Recording()) << "the microphone left alone";
        EXPECT_FALSE(Microphone::IsRecording("Desk Mic"));
    }

    ::setenv(SpeechToTextManager::ApiKeyVariable, "from-environment", 1);
    // Built while the variable is set. The variable is removed straight afterwards so that later
    // tests in this process do not find a key.
    SpeechScene configured("");
    ::unsetenv(SpeechToTextManager::ApiKeyVariable);
    EXPECT_NE(configured.service, nullptr) << "the key may come from the environment";
    EXPECT_FALSE(Logged(configured.world.Console(), "from-environment"));
}

TEST(SpeechToText, EachUsableResultIsHandedOnByValue) {
    SpeechScene scene;
    scene.manager->SetActive(true);
    scene.service->Result({Result(false, {"hel"})});
    // Only the last result counts: the final "old phrase" before it is passed over, and of the two
    // alternatives the second is taken.
    scene.service->Result({Result(true, {"old phrase"}), Result(false, {"first guess", "hello wor"})});
    scene.service->Result({Result(true, {"hello world"})});
    // The last result has no alternatives, and the manager does not fall back to the one before
    // it. With the empty event below, two of the five deliveries raise nothing, which leaves
    // three.
    scene.service->Result({Result(true, {"ignored"}), Result(true, {})});
    scene.service->Result({});
    ASSERT_EQ(scene.heard.size(), 3u);
    EXPECT_EQ(scene.heard[0].Text, "hel");
    EXPECT_FALSE(scene.heard[0].IsFinal);
    EXPECT_EQ(scene.heard[1].Text, "hello wor") << "last alternative of the last result";
    EXPECT_FALSE(scene.heard[1].IsFinal);
    EXPECT_EQ(scene.heard[2].Text, "hello world");
    EXPECT_TRUE(scene.heard[2].IsFinal);
}

TEST(SpeechToText, DictationMutesVoiceChatAndGivesItBackWhenAsked) {
    struct Case {
        const char* name;
        bool voiceOn;
        int starts;
        bool reEnable;
        bool onAfter;
    } cases[] = {
        {"on, given back", true, 1, true, true},
        {"on, kept off", true, 1, false, false},
        {"off stays off", false, 1, true, false},
        {"second start sees it muted", true, 2, true, false},
    };
    // The last row shows that a start remembers the voice state it finds: the first start finds it
    // on and mutes it, the second finds it muted, so asking for it back leaves voice chat off.
    for (const Case& c : cases) {
        SpeechScene scene;
        scene.voice->ToggleMicrophone(c.voiceOn);
        for (int i = 0; i < c.starts; ++i) scene.manager->StartSpeechToText();
        EXPECT_TRUE(scene.manager->Active()) << c.name;
        EXPECT_TRUE(scene.manager->Recording()) << c.name;
        EXPECT_FALSE(scene.voice->EnableVoice()) << c.name;
        scene.manager->StopSpeechToText(c.reEnable);
        EXPECT_FALSE(scene.manager->Active()) << c.name;
        EXPECT_FALSE(scene.manager->Recording()) << c.name;
        EXPECT_FALSE(Microphone::IsRecording("Desk Mic")) << c.name;
        EXPECT_EQ(scene.voice->EnableVoice(), c.onAfter) << c.name;
    }
}

TEST(SpeechToText, MicrophoneGoesOutInHalfSecondChunks) {
    SpeechScene scene;
    scene.settings->SetUsedMicrophone("Desk Mic");
    scene.manager->StartSpeechToText();
    // StartSpeechToText already records, so this call must not add a second routine, which would
    // send further chunks.
    scene.manager->StartRecording();
    // Halves of 11025 samples at 22050 per second are full after 0.5 and 1.0 seconds, the third
    // only after 1.5, so 1.26 seconds give two chunks with time to spare on both sides.
    scene.world.StepSeconds(1.26, 0.02);
    ASSERT_EQ(scene.service->chunks.size(), 2u) << "one routine, two halves of the one-second ring";
    for (const Speech::AudioData& chunk : scene.service->chunks) {
        EXPECT_EQ(chunk.samples.size(), 11025u);
        EXPECT_EQ(chunk.frequency, 22050);
        EXPECT_EQ(chunk.channels, 1);
        // A chunk holds many whole ramps, so its peak is the top of the ramp, 0.495.
        EXPECT_FLOAT_EQ(chunk.maxLevel, 0.5f * 99 / 100);
    }
    // The ring's first half, then its second, in the order the microphone wrote them.
    EXPECT_FLOAT_EQ(scene.service->chunks[0].samples[1], 0.5f * 1 / 100);
    EXPECT_FLOAT_EQ(scene.service->chunks[1].samples[0], 0.5f * (11025 % 100) / 100);
    scene.world.StepSeconds(1.0, 0.02);
    EXPECT_EQ(scene.service->chunks.size(), 4u);
    // Sample 22050 lands at the start of the ring and is 0.5 * 50 / 100 = 0.25; the old content
    // there would give 0.
    EXPECT_FLOAT_EQ(scene.service->chunks[2].samples[0], 0.5f * (22050 % 100) / 100) << "the ring wrapped";

    // A lost microphone ends recording; listening goes on.
    Microphone::RemoveDevice("Desk Mic");
    scene.world.StepSeconds(0.6, 0.02);
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Error, "Microphone disconnected."));
    EXPECT_FALSE(scene.manager->Recording());
    EXPECT_TRUE(scene.manager->Active());
}

TEST(SpeechToText, AnUnknownMicrophoneStopsRecording) {
    SpeechScene scene;
    scene.settings->SetUsedMicrophone("Gone Mic");
    scene.manager->StartRecording();
    scene.world.Step(2);
    EXPECT_FALSE(scene.manager->Recording());
    scene.manager->StartRecording();
    // Read before the next step: it shows that the start was accepted, though the device is still
    // unknown.
    EXPECT_TRUE(scene.manager->Recording()) << "a new start is possible";

    // Once destroyed, the manager hears no more of the settings.
    std::size_t before = scene.settings->MicrophoneChanged.Count();
    Object::Destroy(*scene.manager);
    scene.world.Step();
    EXPECT_EQ(scene.settings->MicrophoneChanged.Count(), before - 1);
    EXPECT_EQ(SpeechToTextManager::INSTANCE(), nullptr);
}

TEST(SpeechToText, ServiceErrorStopsListeningButNotRecording) {
    SpeechScene scene;
    scene.voice->ToggleMicrophone(true);
    scene.manager->StartSpeechToText();
    scene.service->onError("connection dropped");
    EXPECT_FALSE(scene.manager->Active());
    EXPECT_TRUE(scene.manager->Recording());
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Error, "Error! connection dropped"));
    EXPECT_FALSE(scene.voice->EnableVoice()) << "voice chat untouched by the error";
    scene.manager->StartSpeechToText();
    EXPECT_TRUE(scene.manager->Active()) << "the next start listens again";
}

TEST(SpeechToText, SpokenPhraseComesBackFromTheOfflineClient) {
    // With fake false the factory is left unset, so the manager makes its own client and
    // scene.service stays null.
    SpeechScene scene("test-key", false);
    auto* offline = dynamic_cast<Speech::OfflineSpeechToTextService*>(scene.manager->Service());
    ASSERT_NE(offline, nullptr);
    offline->ScriptPhrases({"hello world"});
    scene.manager->StartSpeechToText();
    scene.world.StepSeconds(1.6, 0.05);
    // The ramp counts as speech. Level zero makes all later samples silent, and that pause lets
    // the client close the phrase with a final result.
    scene.level = 0;
    scene.world.StepSeconds(1.6, 0.05);
    ASSERT_FALSE(scene.heard.empty());
    EXPECT_FALSE(scene.heard.front().IsFinal);
    EXPECT_EQ(scene.heard.back().Text, "hello world");
    EXPECT_TRUE(scene.heard.back().IsFinal);
    EXPECT_EQ(offline->SessionModel(), "en-US_BroadbandModel");
}
