#include <cmath>

#include "engine/media/Microphone.hpp"
#include "platform/room/VoiceRecorder.hpp"
#include "platform/room/VoiceSpeaker.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Platform::Room;
using namespace Zyvo::Platform::Room::Testing;
using Zyvo::Engine::Microphone;
using Zyvo::Engine::SceneObject;

namespace {
class RoomVoice : public RoomFixture {
protected:
    void TearDown() override { Microphone::Reset(); }
};
}  // namespace

TEST_F(RoomVoice, RecordedFramesReachTheSpeakerOfTheSendersObjectOnlyWhileBothSwitchesAreOn) {
    // A ramp of known samples, so the receiver can check what it hears.
    int next = 0;
    Microphone::AddDevice("Headset", [&](std::span<float> samples) {
        for (float& s : samples) s = static_cast<float>((next++ % 100) - 50) / 100.0f;
    });
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");

    SceneObject& speaking = world.Create("Recorder");
    VoiceRecorder& recorder = speaking.AddComponent<VoiceRecorder>([&](VoiceRecorder& r) { r.SetClient(a); });
    recorder.SetMicrophoneDevice("Headset");
    recorder.MakePrimary();

    // B's copy of A's player object carries the speaker; the view id is in A's range.
    SceneObject& avatar = world.Create("A at B");
    avatar.AddComponent<NetworkView>([&](NetworkView& v) {
        v.SetClient(b);
        v.SetViewId(1001);
    });
    VoiceSpeaker& speaker = avatar.AddComponent<VoiceSpeaker>();

    recorder.SetRecordingEnabled(true);
    world.Step(10, 0.02);
    EXPECT_TRUE(recorder.IsRecording());
    EXPECT_FALSE(recorder.IsTransmitting());
    EXPECT_EQ(recorder.FramesSent(), 0);

    recorder.SetTransmitEnabled(true);
    world.Step(10, 0.02);
    EXPECT_TRUE(recorder.IsTransmitting());
    EXPECT_GE(recorder.FramesSent(), 9);
    ASSERT_TRUE(PumpUntil([&] { return speaker.FramesReceived() >= 9; }));
    EXPECT_EQ(speaker.SampleRate(), 16000);
    std::vector<float> heard(320);
    EXPECT_EQ(speaker.ReadSamples(heard), 320u);
    // 16-bit samples: within one step of what was recorded, and the ramp goes up by 0.01 a sample.
    for (std::size_t i = 1; i < heard.size(); ++i) {
        float step = heard[i] - heard[i - 1];
        EXPECT_TRUE(std::abs(step - 0.01f) < 1e-3f || std::abs(step + 0.99f) < 1e-3f) << i << ": " << step;
    }

    // Switched off, nothing more goes out; the sender hears nothing of itself.
    recorder.SetTransmitEnabled(false);
    int sent = recorder.FramesSent();
    world.Step(10, 0.02);
    EXPECT_EQ(recorder.FramesSent(), sent);
    recorder.SetRecordingEnabled(false);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(Microphone::IsRecording("Headset"));
}
