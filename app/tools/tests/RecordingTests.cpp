/*
 * Checks the bitmap writer and the recorders by what they output: exact bytes for bitmaps, and
 * stream facts read back through libavformat for MP4 files. The recorder tests that use a scene
 * build it with a camera, start the capture and advance time through World::Step, so the number of
 * ticks follows from step count and step length. Files are examined after the capture has been
 * finished or stopped, because frames may still be on their way to disk before that. The path of a
 * camera recording is taken from the console log, which ties those tests to the wording of that
 * message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "app/tools/BitmapEncoder.hpp"
#include "app/tools/CameraRecorder.hpp"
#include "app/tools/ScreenRecorder.hpp"
#include "core/Exceptions.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/media/Microphone.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Assembles a little-endian value byte by byte, so the result does not depend on the host's byte
// order. The bytes promote to int, and the top one is cast first because a value of 128 or more
// shifted left by 24 does not fit a signed int. The caller makes sure that four bytes are there
// from at onwards.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A camera looking at a cube, into its own target texture when a size is given.
struct Stage {
    Camera* camera = nullptr;
    // Stays null when the width is 0 or less; the camera is then given a null target texture.
    RenderTexture* target = nullptr;
    SceneObject* rig = nullptr;

    // The target has to exist before the camera component, whose setup callback passes it to
    // SetTargetTexture. The rig stands back at z = -4 while the cube keeps its default position.
    Stage(Testing::World& world, int width, int height) {
        world.Build([&] {
            if (width > 0) target = &Assets::Create<RenderTexture>(width, height, 24);
            rig = &world.Create("Rig");
            rig->GetTransform().SetPosition({0, 0, -4});
            camera = &rig->AddComponent<Camera>([&](Camera& c) {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color(0.1f, 0.2f, 0.6f, 1);
                c.SetTargetTexture(target);
            });
            auto& cube = world.Create("Cube");
            cube.GetTransform().SetRotation(Quaternion::Euler(30, 45, 0));
            cube.AddComponent<MeshFilter>().SetSharedMesh(&Assets::Create<Mesh>(Mesh::CreateCube()));
            auto& material = Assets::Create<Material>("Unlit/Color");
            material.SetMainColor(Color(0.9f, 0.3f, 0.2f));
            cube.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        });
    }
};

// What ProbeVideo found. The fields stay zero when the container cannot be opened, and the audio
// fields stay zero without an audio stream, so a failed recording shows up as failed comparisons.
struct Probe {
    int streams = 0;
    std::int64_t videoFrames = 0;
    double seconds = 0;
    int width = 0, height = 0;
    int audioRate = 0, audioChannels = 0;
};

Probe ProbeVideo(const std::string& path) {
    Probe probe;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return probe;
    avformat_find_stream_info(format, nullptr);
    probe.streams = static_cast<int>(format->nb_streams);
    // The container's duration is counted in units of AV_TIME_BASE, one millionth of a second, so
    // 1500000 becomes 1.5.
    probe.seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* s = format->streams[i];
        if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            // This is the count the container states, not one made by decoding; libavformat leaves
            // it at 0 where the number is not known.
            probe.videoFrames = s->nb_frames;
            probe.width = s->codecpar->width;
            probe.height = s->codecpar->height;
        } else if (s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            probe.audioRate = s->codecpar->sample_rate;
            probe.audioChannels = s->codecpar->ch_layout.nb_channels;
        }
    }
    avformat_close_input(&format);
    return probe;
}

std::string SavedPath(Testing::World& world) {
    for (const auto& entry : world.Console().Entries()) {
        // The prefix is 20 characters long, so substr(20) leaves just the path. The first matching
        // entry wins: a second recording in the same world would still yield the first one's path.
        // Without a match the result is empty.
        if (entry.message.starts_with("Saved recording to: ")) return entry.message.substr(20);
    }
    return {};
}

}  // namespace

TEST(BitmapEncoder, TwoPixelsGiveTheHeaderAndBlueGreenRedAlpha) {
    std::ostringstream out;
    const std::uint8_t rgb[] = {10, 20, 30, 200, 100, 50};
    BitmapEncoder::WriteBitmap(out, 2, 1, rgb);
    std::string s = out.str();
    std::vector<std::uint8_t> b(s.begin(), s.end());
    // 54 bytes of headers plus 2 x 1 pixels of 4 bytes: 54 + 8 = 62.
    ASSERT_EQ(b.size(), 62u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // Header values by byte offset, read as 32 bits. Offset 26 covers two 16-bit fields at once, 1
    // plane in the low half and 32 bits per pixel in the high half; offset 34 holds the 8 bytes of
    // pixel data.
    struct Field {
        std::size_t at;
        std::uint32_t value;
    } fields[] = {{2, 62}, {6, 0},  {10, 54}, {14, 40}, {18, 2}, {22, 1}, {26, 1 | (32 << 16)},
                  {30, 0}, {34, 8}, {38, 0},  {42, 0},  {46, 0}, {50, 0}};
    for (const Field& f : fields) EXPECT_EQ(U32(b, f.at), f.value) << "offset " << f.at;
    // Three input bytes per pixel become four: 10, 20, 30 is stored as 30, 20, 10 with an added
    // alpha of 255.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 54, b.end()),
              (std::vector<std::uint8_t>{30, 20, 10, 255, 50, 100, 200, 255}));

    // 2 x 2 pixels need 12 bytes and rgb has 6, so the call is refused; so is a width of 0.
    EXPECT_THROW(BitmapEncoder::WriteBitmap(out, 2, 2, rgb), Zyvo::ArgumentException);
    EXPECT_THROW(BitmapEncoder::WriteBitmap(out, 0, 1, rgb), Zyvo::ArgumentException);
}

TEST(ScreenRecorder, WritesOneFilePerTickUpToTheLimitThenStops) {
    Testing::World world;
    Stage stage(world, 8, 4);
    ScreenRecorder* recorder = nullptr;
    world.Build([&] {
        recorder = &world.Create("Recorder").AddComponent<ScreenRecorder>([](ScreenRecorder& r) {
            // This is the number of the last frame, not a count: 10 gives frame0 to frame10,
            // eleven files.
            r.maxFrames = 10;
            r.frameRate = 30;
        });
    });
    recorder->StartCapturing(*stage.camera);
    world.Step(1, 0.1);  // three ticks in one frame: the same image three times
    // Three ticks are used up, so eight more reach the limit; the remaining four steps show that
    // nothing is captured after it.
    world.Step(12, 1.0 / 30);
    EXPECT_FALSE(recorder->IsCapturing());
    EXPECT_FALSE(recorder->Enabled());
    // Capturing ends on the step that reaches the limit, while frames may still wait to be
    // written. Finishing comes first so that the counters and files below are final.
    recorder->FinishCapturing();

    const fs::path folder = fs::path(Application::PersistentDataPath()) / "ScreenRecorder";
    EXPECT_EQ(recorder->CaptureFolder(), folder.string());
    EXPECT_EQ(recorder->FrameNumber(), 11);
    EXPECT_EQ(recorder->SavingFrameNumber(), 11);
    for (int i = 0; i <= 10; ++i) {
        auto bytes = ReadFile(folder / ("frame" + std::to_string(i) + ".bmp"));
        // 54 + 8 * 4 * 4 = 182 bytes. An ASSERT, since the U32 reads below need the header to be
        // there.
        ASSERT_EQ(bytes.size(), 54u + 8 * 4 * 4) << i;
        EXPECT_EQ(U32(bytes, 18), 8u);
        EXPECT_EQ(U32(bytes, 22), 4u);
    }
    EXPECT_FALSE(fs::exists(folder / "frame11.bmp"));
    EXPECT_EQ(ReadFile(folder / "frame0.bmp"), ReadFile(folder / "frame2.bmp"));
    // The camera's background, blue-green-red in the file.
    auto last = ReadFile(folder / "frame10.bmp");
    // Byte 54 is the first stored pixel's blue and byte 56 its red. The comparison relies on that
    // pixel being at a corner of the image, where the cube does not cover the background.
    EXPECT_EQ(last[54], Color32::Channel(0.6f));
    EXPECT_EQ(last[56], Color32::Channel(0.1f));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Capturing to: " + folder.string() + "/"));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "SCREENRECORDER IO THREAD FINISHED"));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Saved 11 frames. 0 frames remaining."));
    EXPECT_FALSE(recorder->EncoderRunning());
}

TEST(ScreenRecorder, SizeChangeAndWriteFailureEndTheCapture) {
    Testing::World world;
    Stage stage(world, 8, 4);
    ScreenRecorder* recorder = nullptr;
    world.Build([&] {
        recorder = &world.Create("Recorder").AddComponent<ScreenRecorder>([](ScreenRecorder& r) {
            r.maxFrames = 1000;
        });
    });

    recorder->StartCapturing(*stage.camera);
    world.Step(2, 1.0 / 30);
    // The capture began with a width of 8, so a width of 16 no longer matches on the next tick.
    stage.camera->SetTargetTexture(&Assets::Create<RenderTexture>(16, 4, 24));
    world.Step(1, 1.0 / 30);
    EXPECT_TRUE(
        world.Console().Contains(LogType::Exception, "ScreenRecorder render target size has changed!"));
    EXPECT_FALSE(recorder->Enabled());
    EXPECT_FALSE(recorder->IsCapturing());
    recorder->FinishCapturing();
    // Two steps ran before the resize, so at most two frames can have been saved.
    EXPECT_LE(recorder->SavingFrameNumber(), 2);

    // A file that cannot be written stops the capture.
    stage.camera->SetTargetTexture(stage.target);
    fs::remove_all(recorder->CaptureFolder());
    // A directory that already has the first frame's name makes opening that file for writing
    // fail.
    fs::create_directories(fs::path(recorder->CaptureFolder()) / "frame0.bmp");
    recorder->StartCapturing(*stage.camera);
    EXPECT_TRUE(recorder->Enabled());
    // The failure arises in the encoder and may reach the recorder some steps later, so the test
    // steps until capturing ends, with 100000 as a bound. Reaching maxFrames would end it too; the
    // logged error below tells the two endings apart.
    EXPECT_TRUE(world.StepUntil([&] { return !recorder->IsCapturing(); }, 100000, 1.0 / 30));
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "ScreenRecorder stopped: a frame could not be written."));
    recorder->FinishCapturing();
    EXPECT_EQ(recorder->SavingFrameNumber(), 0);
}

TEST(ScreenRecorder, FramesPastTheQueueLimitAreDroppedAndCounted) {
    Testing::World world;
    Stage stage(world, 8, 4);
    ScreenRecorder* recorder = nullptr;
    world.Build([&] {
        recorder = &world.Create("Recorder").AddComponent<ScreenRecorder>([](ScreenRecorder& r) {
            r.maxFrames = 4;
            // With room for no frame at all, the outcome does not depend on how fast the encoder
            // empties the queue.
            r.maxQueuedFrames = 0;
        });
    });
    recorder->StartCapturing(*stage.camera);
    world.Step(8, 1.0 / 30);
    recorder->FinishCapturing();
    // A limit of 4 ends a normal capture after five ticks. Eight steps giving eight drops means
    // that dropped ticks do not use up the limit.
    EXPECT_EQ(recorder->DroppedFrames(), 5 + 3);  // every tick of the capture is dropped
    EXPECT_EQ(recorder->SavingFrameNumber(), 0);
}

TEST(CameraRecorder, RecordsAnMp4OfTheFramesWithoutMicrophone) {
    Testing::World world;
    // A size of 0 leaves the camera without a target texture; the recording's size comes from
    // videoWidth and videoHeight instead.
    Stage stage(world, 0, 0);
    CameraRecorder* recorder = nullptr;
    world.Build([&] {
        recorder = &stage.rig->AddComponent<CameraRecorder>([&](CameraRecorder& r) {
            r._camera = stage.camera;
            r._frameRate = 30;
            r.videoWidth = 64;
            r.videoHeight = 48;
        });
    });
    recorder->StartRecording();
    ASSERT_TRUE(recorder->IsRecording());
    EXPECT_EQ(recorder->Recorder()->SampleRate(), 0);
    EXPECT_EQ(recorder->Recorder()->ChannelCount(), 0);
    EXPECT_FALSE(recorder->HasAudioInput());
    world.Step(45, 1.0 / 30);
    recorder->StopRecording();
    EXPECT_FALSE(recorder->IsRecording());

    std::string path = SavedPath(world);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.starts_with(Application::PersistentDataPath() + "/Recordings/"));
    EXPECT_FALSE(fs::exists(path + ".part"));
    Probe probe = ProbeVideo(path);
    EXPECT_EQ(probe.streams, 1);
    EXPECT_EQ(probe.videoFrames, 45);
    // 45 frames at 30 per second last 1.5 seconds, with one frame length of tolerance.
    EXPECT_NEAR(probe.seconds, 1.5, 1.0 / 30 + 1e-6);
    EXPECT_EQ(probe.width, 64);
    EXPECT_EQ(probe.height, 48);
}

TEST(CameraRecorder, TheMicrophoneIsOpenOnlyWhileRecording) {
    Testing::World world;
    // Microphone state is static and outlives a test, so it is reset before and after. The device
    // callback also refers to the local fed, and the closing Reset runs while fed still exists.
    Microphone::Reset();
    int fed = 0;
    Microphone::AddDevice("Desk Mic", [&](std::span<float> samples) {
        for (float& s : samples) s = 0.25f * std::sin(0.05f * static_cast<float>(fed++));
    });
    Stage stage(world, 0, 0);
    CameraRecorder* recorder = nullptr;
    world.Build([&] {
        recorder = &stage.rig->AddComponent<CameraRecorder>([&](CameraRecorder& r) {
            r._camera = stage.camera;
            r.videoWidth = 32;
            r.videoHeight = 32;
            r.recordMicrophone = true;
        });
    });
    // Frames pass with the recorder present but not started, to show that recordMicrophone alone
    // does not open the device.
    world.Step(3, 1.0 / 30);
    EXPECT_FALSE(Microphone::IsRecording("Desk Mic"));

    recorder->StartRecording();
    EXPECT_TRUE(Microphone::IsRecording("Desk Mic"));
    EXPECT_TRUE(recorder->HasAudioInput());
    EXPECT_FALSE(recorder->MicrophoneSource()->mute);
    world.Step(30, 1.0 / 30);
    recorder->StopRecording();
    EXPECT_FALSE(Microphone::IsRecording("Desk Mic"));
    EXPECT_TRUE(recorder->MicrophoneSource()->mute);

    Probe probe = ProbeVideo(SavedPath(world));
    EXPECT_EQ(probe.streams, 2);
    EXPECT_EQ(probe.videoFrames, 30);
    EXPECT_EQ(probe.audioRate, CameraRecorder::AudioOutputSampleRate);
    EXPECT_EQ(probe.audioChannels, 2);
    EXPECT_GT(fed, 0);
    Microphone::Reset();
}

TEST(MP4Recorder, RejectsBadSettingsAndLateFrames) {
    Testing::World world;
    auto none = [](const std::string&) {};
    // One bad setting per line: an odd width, a frame rate of 0, and a sample rate without
    // channels.
    EXPECT_THROW(MP4Recorder(63, 48, 30, 0, 0, none), Zyvo::ArgumentException);
    EXPECT_THROW(MP4Recorder(64, 48, 0, 0, 0, none), Zyvo::ArgumentException);
    EXPECT_THROW(MP4Recorder(64, 48, 30, 48000, 0, none), Zyvo::ArgumentException);

    std::string saved;
    // At 10 frames per second a slot is 0.1 seconds long: 0.0 and 0.05 fall into slot 0 and 0.3
    // into slot 3, so two of three frames are kept.
    MP4Recorder recorder(16, 16, 10, 0, 0, [&](const std::string& path) { saved = path; });
    std::vector<std::uint8_t> frame(16 * 16 * 4, 128);
    recorder.CommitFrame(frame, 0.0);
    recorder.CommitFrame(frame, 0.05);  // same slot: skipped
    recorder.CommitFrame(frame, 0.3);   // holds the first picture over two slots
    EXPECT_EQ(recorder.FrameCount(), 2);
    // 8 bytes are given where 16 * 16 * 4 = 1024 are needed. The time 0.4 would open a new slot,
    // so it is the size that is refused.
    EXPECT_THROW(recorder.CommitFrame(std::vector<std::uint8_t>(8), 0.4), Zyvo::ArgumentException);
    // The callback has run by the time Dispose returns, so saved can be compared at once.
    // OutputPath stays readable afterwards, while CommitFrame throws.
    recorder.Dispose();
    EXPECT_EQ(saved, recorder.OutputPath());
    EXPECT_THROW(recorder.CommitFrame(frame, 1.0), Zyvo::ObjectDisposedException);
    Probe probe = ProbeVideo(saved);
    EXPECT_EQ(probe.videoFrames, 2);
    // The last picture sits in slot 3, which ends at 0.4 seconds.
    EXPECT_NEAR(probe.seconds, 0.4, 0.1 + 1e-6);
}
