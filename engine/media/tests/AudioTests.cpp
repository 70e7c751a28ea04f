/*
 * Checks audio playback and microphone recording by stepping a test world with fixed frame times,
 * so the expected positions follow from arithmetic and not from real time. Microphone devices are
 * static state shared between tests, which is why that test resets them at both ends.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Microphone.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {
// Turns playOnAwake off so that each test decides when playback begins.
AudioSource& MakeSource(Testing::World& world, AudioClip& clip) {
    AudioSource* source = nullptr;
    world.Build([&] {
        source = &world.Create("Speaker").AddComponent<AudioSource>([&](AudioSource& s) {
            s.playOnAwake = false;
            s.SetClip(&clip);
        });
    });
    return *source;
}
}  // namespace

TEST(AudioSource, ATwoSecondClipPlaysForTwoSecondsOfFrameTime) {
    Testing::World world;
    // 16000 samples at 8000 per second last 2 s, which is 20 steps of 0.1 s.
    AudioClip& clip = AudioClip::Create("Beep", 2 * 8000, 1, 8000);
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
    AudioSource& source = MakeSource(world, clip);
    source.Play();
    int frames = 0;
    // The limit of 100 frames ends the loop if the source never stops.
    while (source.IsPlaying() && frames < 100) {
        world.Step(1, 0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(source.GetTime(), 0.0f);

    // Looping keeps it going past the end; pausing holds the time.
    source.loop = true;
    source.Play();
    // 25 steps make 2.5 s, which wraps in the 2 s clip to 0.5.
    world.Step(25, 0.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5f, 1e-4f);
    source.Pause();
    world.Step(5, 0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5f, 1e-4f);
    source.UnPause();
    world.Step(1, 0.1);
    EXPECT_NEAR(source.GetTime(), 0.6f, 1e-4f);
    // 0.6 s at 8000 samples per second is sample 4800.
    EXPECT_EQ(source.TimeSamples(), 4800);
}

TEST(AudioSource, OneShotsPlayBesideTheClipAndDelaysWait) {
    Testing::World world;
    AudioClip& clip = AudioClip::Create("Music", 8000 * 10, 2, 8000);
    AudioClip& click = AudioClip::Create("Click", 4000, 1, 8000);
    AudioSource& source = MakeSource(world, clip);
    // The click lasts 4000 / 8000 = 0.5 s, so five steps end it. The main clip was never started,
    // so IsPlaying is true for the one-shot alone.
    source.PlayOneShot(&click);
    EXPECT_TRUE(source.IsPlaying());
    world.Step(5, 0.1);
    EXPECT_FALSE(source.IsPlaying());

    // After 0.2 s the delay still runs; after 0.4 s the clip has played for 0.1 s.
    source.PlayDelayed(0.3f);
    world.Step(2, 0.1);
    EXPECT_FALSE(source.IsPlaying());
    world.Step(2, 0.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.1f, 1e-4f);
    source.GetSceneObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Microphone, RecordsTheScriptedSourceOnTheFrameClock) {
    Microphone::Reset();
    Testing::World world;
    int next = 0;
    // Each sample's value is its running number, so a value read back tells when it was recorded.
    // The callback refers to the local counter, and the final Reset removes the device before that
    // goes out of scope.
    Microphone::AddDevice("Headset Mic", [&](std::span<float> samples) {
        for (float& s : samples) s = static_cast<float>(next++);
    });
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Headset Mic"});
    AudioClip* clip = Microphone::Start("", true, 1, 1000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 1000);
    // Each step records 0.25 * 1000 = 250 samples, so three reach 750.
    world.Step(3, 0.25);
    EXPECT_EQ(Microphone::GetPosition("Headset Mic"), 750);
    std::vector<float> head(3);
    // Reads across the write position: 748 and 749 are recorded, 750 is still silent.
    clip->GetData(head, 748);
    EXPECT_EQ(head, (std::vector<float>{748, 749, 0}));
    // A looping clip wraps; the newest samples overwrite the oldest.
    world.Step(2, 0.25);
    // 1250 samples in a clip of 1000 put the position at 250, and index 0 now holds sample number
    // 1000.
    EXPECT_EQ(Microphone::GetPosition("Headset Mic"), 250);
    clip->GetData(head, 0);
    EXPECT_EQ(head[0], 1000);

    // Without looping it stops at the end of the clip.
    AudioClip* once = Microphone::Start("Headset Mic", false, 1, 1000);
    // Four steps fill the clip; the other two must not start it over.
    world.Step(6, 0.25);
    EXPECT_FALSE(Microphone::IsRecording("Headset Mic"));
    EXPECT_EQ(Microphone::GetPosition("Headset Mic"), 0);
    // A last sample other than 0 shows that recording reached the end of the clip.
    EXPECT_NE(once->Data().back(), 0.0f);

    EXPECT_EQ(Microphone::Start("Nope", true, 1, 1000), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Nope"));
    Microphone::Reset();
}
