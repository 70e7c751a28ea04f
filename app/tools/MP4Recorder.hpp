#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Zyvo::Tools {

// Records H.264 video (MPEG-4 part 2 where the H.264 encoder is missing) and, with a sample rate and
// channels, AAC audio into an MP4 file. Frames and samples are committed from the main thread with their
// time stamps; an encoder thread converts and encodes them. The file is written under a temporary name
// and renamed when the recording is disposed; then the completion handler gets its path.
class MP4Recorder {
public:
    using CompletionHandler = std::function<void(const std::string& path)>;
    static constexpr int DefaultVideoBitrate = 5909760;
    static constexpr int DefaultKeyframeInterval = 3;

    // The key-frame interval is in seconds. The file goes to `outputFolder` (the persistent data folder's
    // "Recordings" when empty), named by the UTC time. Throws ArgumentException for a size that is not even
    // and positive, a frame rate below 1, or audio with only one of sample rate and channels; IOException
    // when the file or the encoders cannot be set up.
    MP4Recorder(int width, int height, int frameRate, int sampleRate, int channelCount,
                CompletionHandler recordingCallback, int videoBitrate = DefaultVideoBitrate,
                int keyframeInterval = DefaultKeyframeInterval, std::string outputFolder = {});
    ~MP4Recorder();
    MP4Recorder(const MP4Recorder&) = delete;
    MP4Recorder& operator=(const MP4Recorder&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int FrameRate() const { return _frameRate; }
    int SampleRate() const { return _sampleRate; }
    int ChannelCount() const { return _channelCount; }
    // Where the finished file will be.
    const std::string& OutputPath() const { return _path; }

    // An RGBA frame of width x height, rows bottom-up, at `timestamp` seconds of the recording (a thousandth
    // of a frame early still counts as its slot, for clocks kept in single precision). A frame that
    // falls into the same frame slot as the one before is skipped; a later one holds the picture over the
    // slots in between. Waits while the encoder is a few frames behind, so nothing is lost.
    void CommitFrame(std::span<const std::uint8_t> rgba, double timestamp);
    // Interleaved samples in [-1, 1] at the recording's rate and channels, following the ones before.
    void CommitSamples(std::span<const float> samples);
    // Frames committed (and not skipped) so far.
    std::int64_t FrameCount() const;

    // Finishes the file and calls the completion handler with its path; a failed recording is logged, its
    // partial file removed and the handler not called. Nothing after the first call.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    struct Encoder;
    struct Job {
        std::vector<std::uint8_t> rgba;
        std::vector<float> samples;
        std::int64_t frameIndex = -1;  // -1: samples
    };
    void EncoderLoop();

    int _width, _height, _frameRate, _sampleRate, _channelCount;
    CompletionHandler _callback;
    std::string _path, _partPath;
    std::unique_ptr<Encoder> _encoder;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _closing = false;
    std::int64_t _firstSlot = -1, _lastSlot = -1, _frames = 0;
    bool _disposed = false;
};

}  // namespace Zyvo::Tools
