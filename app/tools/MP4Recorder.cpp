/*
 * Encodes RGBA frames and float samples into an MP4 on a thread of its own. The constructor sets
 * up muxer, encoders and file, then starts the thread; CommitFrame and CommitSamples copy their
 * data into one job queue guarded by a mutex, which EncoderLoop empties in order. Dispose lets the
 * queue run dry, joins the thread and renames the .part file to its final name, so a file under
 * that name is a finished recording. An encoding error is kept as text and reported at Dispose.
 */
#include "app/tools/MP4Recorder.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "core/Exceptions.hpp"
#include "core/Files.hpp"
#include "core/WallClock.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Tools {
namespace {

// Bounds the memory held by waiting pictures: at 1920 x 1080 a frame takes 8,294,400 bytes, so
// eight take about 66 MB. The frame being encoded has already left the queue.
constexpr std::size_t kMaxQueuedFrames = 8;
constexpr int kAudioBitrate = 128000;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Names the file by UTC time to the millisecond. If that name is taken, also by the .part of an
// unfinished recording, _1, _2 and so on are tried.
std::string StampedPath(const std::string& folder) {
    auto now = std::chrono::floor<std::chrono::milliseconds>(WallClock::System().Now());
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d-%03d", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(now.time_since_epoch().count() % 1000));
    std::string stem = folder + "/Recording_" + stamp;
    std::string path = stem + ".mp4";
    for (int n = 1; std::filesystem::exists(path) || std::filesystem::exists(path + ".part"); ++n) {
        path = stem + "_" + std::to_string(n) + ".mp4";
    }
    return path;
}

}  // namespace

// The muxer, the encoders and their scratch frames; touched only by the encoder thread once it runs.
struct MP4Recorder::Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    std::vector<float> pendingSamples;  // interleaved, less than one audio frame
    std::int64_t audioPts = 0;
    bool headerWritten = false;
    std::string error;

    // Also cleans up after a setup that threw halfway: the pointers start as null and the free
    // functions accept null. The file is closed before the format context that holds its handle is
    // freed.
    ~Encoder() {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // FFmpeg reports errors as negative codes. Thrown in the constructor they reach the caller; on
    // the encoder thread EncoderLoop catches them.
    void Check(int code, const char* what) {
        if (code < 0) throw IOException(std::string(what) + ": " + AvError(code));
    }

    // One frame sent in may yield no packet or several, so packets are taken until the encoder
    // wants more input (EAGAIN) or has been flushed completely (EOF).
    void Drain(AVCodecContext* codec, AVStream* stream) {
        while (true) {
            int got = avcodec_receive_packet(codec, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            Check(got, "encoding");
            // Encoder times count in the codec's time base, while the muxer may have picked
            // another for the stream when the header was written. Without the conversion the
            // playback speed would be wrong.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, so the same one
            // can be filled again.
            Check(av_interleaved_write_frame(format, packet), "writing the video file");
        }
    }

    void Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
        Check(avcodec_send_frame(codec, frame), "encoding");
        Drain(codec, stream);
    }

    void EncodeFrame(const std::vector<std::uint8_t>& rgba, std::int64_t index) {
        // The encoder may still hold a reference to the previous picture's buffer; this gives the
        // frame a buffer of its own if so, instead of overwriting a picture in use.
        Check(av_frame_make_writable(picture), "preparing a frame");
        // Rows arrive bottom-up: start at the last row and step backwards.
        const int stride = video->width * 4;
        // For 640 x 480 the stride is 2560 and the last row starts at byte 2560 * 479 = 1,226,240;
        // 479 steps back end at byte 0.
        const std::uint8_t* top = rgba.data() + static_cast<std::size_t>(stride) * (video->height - 1);
        const std::uint8_t* planes[] = {top};
        const int strides[] = {-stride};
        sws_scale(scaler, planes, strides, 0, video->height, picture->data, picture->linesize);
        picture->pts = index;
        Send(video, videoStream, picture);
    }

    // Committed blocks can have any length, but the encoder takes frames of a fixed size, so the
    // remainder waits in pendingSamples for the next call. A flush pads it with silence: with 1024
    // samples per frame and 2 channels, 500 left-over values grow to 2048.
    void EncodeSamples(const std::vector<float>& samples, bool flush) {
        const int channels = audio->ch_layout.nb_channels;
        const std::size_t frameValues = static_cast<std::size_t>(audio->frame_size) * channels;
        pendingSamples.insert(pendingSamples.end(), samples.begin(), samples.end());
        if (flush && !pendingSamples.empty())
            pendingSamples.resize((pendingSamples.size() + frameValues - 1) / frameValues * frameValues,
                                  0.0f);
        std::size_t used = 0;
        while (pendingSamples.size() - used >= frameValues) {
            Check(av_frame_make_writable(sound), "preparing audio");
            for (int c = 0; c < channels; ++c) {
                auto* plane = reinterpret_cast<float*>(sound->data[c]);
                for (int i = 0; i < audio->frame_size; ++i) {
                    // Input is interleaved while the encoder wants one plane per channel: for
                    // stereo, sample i of channel 1 is value 2 * i + 1 of the frame. Values beyond
                    // full scale are clipped.
                    plane[i] = std::clamp(pendingSamples[used + static_cast<std::size_t>(i) * channels + c],
                                          -1.0f, 1.0f);
                }
            }
            used += frameValues;
            sound->pts = audioPts;
            // Audio time is a running count of samples, so sound starts at 0 and gaps between
            // commits leave no silence in the file.
            audioPts += audio->frame_size;
            Send(audio, audioStream, sound);
        }
        pendingSamples.erase(pendingSamples.begin(),
                             pendingSamples.begin() + static_cast<std::ptrdiff_t>(used));
    }

    void Finish() {
        if (audio) {
            // Left-over samples go in first, since an encoder accepts no more frames after the
            // null frame that flushes it.
            EncodeSamples({}, true);
            Send(audio, audioStream, nullptr);
        }
        Send(video, videoStream, nullptr);
        // The trailer comes after both flushes, because it writes the index of all packets,
        // without which an MP4 cannot be played.
        Check(av_write_trailer(format), "finishing the video file");
        // Closing can still report a failed write, so it is checked here rather than left to the
        // destructor, which ignores the result.
        Check(avio_closep(&format->pb), "closing the video file");
    }
};

MP4Recorder::MP4Recorder(int width, int height, int frameRate, int sampleRate, int channelCount,
                         CompletionHandler recordingCallback, int videoBitrate, int keyframeInterval,
                         std::string outputFolder)
    : _width(width),
      _height(height),
      _frameRate(frameRate),
      _sampleRate(sampleRate),
      _channelCount(channelCount),
      _callback(std::move(recordingCallback)) {
    // The YUV 4:2:0 format stores colour once per 2 x 2 block of pixels, which is why odd sizes
    // are refused.
    if (width < 2 || height < 2 || width % 2 || height % 2) {
        throw ArgumentException("The video size must be even and positive.");
    }
    if (frameRate < 1)
        throw ArgumentOutOfRangeException::For("frameRate", "The frame rate must be at least 1.");
    // Zero for both values makes a recording without sound; 48000 Hz with 0 channels is refused.
    if ((sampleRate > 0) != (channelCount > 0) || sampleRate < 0 || channelCount < 0 || channelCount > 8) {
        throw ArgumentException("Audio needs both a sample rate and 1 to 8 channels, or neither.");
    }
    if (outputFolder.empty()) outputFolder = Engine::Application::PersistentDataPath() + "/Recordings";
    std::error_code folderError;
    std::filesystem::create_directories(outputFolder, folderError);
    if (folderError) throw IOException("The recording folder " + outputFolder + " cannot be created.");
    _path = StampedPath(outputFolder);
    _partPath = _path + ".part";

    // The encoders' statistics and notes would flood standard error; warnings and errors stay.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        if (av_log_get_level() > AV_LOG_WARNING) av_log_set_level(AV_LOG_WARNING);
    });

    auto e = std::make_unique<Encoder>();
    // The format is named explicitly because the .part ending gives FFmpeg nothing to infer it
    // from.
    e->Check(avformat_alloc_output_context2(&e->format, nullptr, "mp4", _partPath.c_str()), "setting up MP4");

    const AVCodec* videoCodec = avcodec_find_encoder_by_name("libx264");
    if (!videoCodec) videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!videoCodec) throw IOException("No video encoder is available.");
    e->video = avcodec_alloc_context3(videoCodec);
    e->video->width = width;
    e->video->height = height;
    e->video->time_base = AVRational{1, frameRate};
    e->video->framerate = AVRational{frameRate, 1};
    e->video->pix_fmt = AV_PIX_FMT_YUV420P;
    e->video->bit_rate = videoBitrate;
    // The interval is in seconds: 2 at 30 frames per second makes every 60th frame a keyframe. An
    // interval of 0 makes every frame one.
    e->video->gop_size = std::max(1, keyframeInterval * frameRate);
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    e->video->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    // MP4 keeps the codec's setup data in the file header instead of repeating it in the stream.
    // The flag only works if set before the encoder is opened.
    if (e->format->oformat->flags & AVFMT_GLOBALHEADER) e->video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (std::string_view(videoCodec->name) == "libx264")
        av_opt_set(e->video->priv_data, "preset", "veryfast", 0);
    e->Check(avcodec_open2(e->video, videoCodec, nullptr), "opening the video encoder");
    e->videoStream = avformat_new_stream(e->format, nullptr);
    if (!e->videoStream) throw IOException("The video stream cannot be added.");
    e->videoStream->time_base = e->video->time_base;
    e->Check(avcodec_parameters_from_context(e->videoStream->codecpar, e->video),
             "setting up the video stream");

    if (sampleRate > 0) {
        const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!audioCodec) throw IOException("No audio encoder is available.");
        e->audio = avcodec_alloc_context3(audioCodec);
        e->audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        e->audio->sample_rate = sampleRate;
        av_channel_layout_default(&e->audio->ch_layout, channelCount);
        e->audio->bit_rate = kAudioBitrate;
        e->audio->time_base = AVRational{1, sampleRate};
        if (e->format->oformat->flags & AVFMT_GLOBALHEADER) e->audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        e->Check(avcodec_open2(e->audio, audioCodec, nullptr), "opening the audio encoder");
        e->audioStream = avformat_new_stream(e->format, nullptr);
        if (!e->audioStream) throw IOException("The audio stream cannot be added.");
        e->audioStream->time_base = e->audio->time_base;
        e->Check(avcodec_parameters_from_context(e->audioStream->codecpar, e->audio),
                 "setting up the audio stream");
        e->sound = av_frame_alloc();
        e->sound->format = e->audio->sample_fmt;
        // The frame size is known only once the encoder is open, so the sound frame is allocated
        // after that.
        e->sound->nb_samples = e->audio->frame_size;
        e->sound->sample_rate = sampleRate;
        e->Check(av_channel_layout_copy(&e->sound->ch_layout, &e->audio->ch_layout), "setting up audio");
        e->Check(av_frame_get_buffer(e->sound, 0), "setting up audio");
    }

    e->picture = av_frame_alloc();
    e->picture->format = e->video->pix_fmt;
    e->picture->width = width;
    e->picture->height = height;
    e->Check(av_frame_get_buffer(e->picture, 0), "setting up video frames");
    e->packet = av_packet_alloc();
    e->scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!e->scaler) throw IOException("The colour converter cannot be set up.");

    // The file is created only after the encoders are ready, so an earlier failure leaves no .part
    // file behind.
    e->Check(avio_open(&e->format->pb, _partPath.c_str(), AVIO_FLAG_WRITE), "creating the video file");
    int header = avformat_write_header(e->format, nullptr);
    if (header < 0) {
        // Destroying the encoder closes the file before it is removed.
        e.reset();
        std::error_code ignored;
        std::filesystem::remove(_partPath, ignored);
        throw IOException("The MP4 header cannot be written: " + AvError(header));
    }
    e->headerWritten = true;
    _encoder = std::move(e);
    // Started last: a throwing constructor does not run the destructor, and a std::thread
    // destroyed while still joinable would end the program.
    _thread = std::thread([this] { EncoderLoop(); });
}

MP4Recorder::~MP4Recorder() { Dispose(); }

void MP4Recorder::CommitFrame(std::span<const std::uint8_t> rgba, double timestamp) {
    if (_disposed) throw ObjectDisposedException("The recording has been disposed.");
    if (rgba.size() != static_cast<std::size_t>(_width) * _height * 4) {
        throw ArgumentException("The frame is not width x height RGBA pixels.");
    }
    // Turns the time into a frame slot. The small addition absorbs rounding: at 30 frames per
    // second, 0.0999999 s gives 2.999997 and still lands in slot 3.
    const auto slot = static_cast<std::int64_t>(std::floor(timestamp * _frameRate + 1e-3));
    std::unique_lock lock(_mutex);
    if (_firstSlot < 0) _firstSlot = slot;
    // Slots count from the first frame. If that came at 10 s (slot 300), a frame at 10.05 s gets
    // index 1 and one at 10.06 s the same, so it is dropped; the encoder needs rising times. A
    // skipped slot just keeps the earlier picture on screen longer.
    const std::int64_t index = slot - _firstSlot;
    if (index <= _lastSlot) return;
    // Blocks the caller while eight pictures wait. Audio jobs carry index -1 and do not count.
    _changed.wait(lock, [this] {
        return std::count_if(_jobs.begin(), _jobs.end(), [](const Job& j) { return j.frameIndex >= 0; }) <
               static_cast<std::ptrdiff_t>(kMaxQueuedFrames);
    });
    _lastSlot = index;
    ++_frames;
    _jobs.push_back({std::vector<std::uint8_t>(rgba.begin(), rgba.end()), {}, index});
    lock.unlock();
    _changed.notify_all();
}

// Unlike CommitFrame this does not wait for room. In a recording without sound the samples are
// ignored.
void MP4Recorder::CommitSamples(std::span<const float> samples) {
    if (_disposed) throw ObjectDisposedException("The recording has been disposed.");
    if (_sampleRate == 0 || samples.empty()) return;
    {
        std::lock_guard guard(_mutex);
        _jobs.push_back({{}, std::vector<float>(samples.begin(), samples.end()), -1});
    }
    _changed.notify_all();
}

// Counts frames accepted into the queue, which may not be encoded yet; dropped ones are not
// included.
std::int64_t MP4Recorder::FrameCount() const {
    std::lock_guard guard(_mutex);
    return _frames;
}

void MP4Recorder::EncoderLoop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return !_jobs.empty() || _closing; });
            // Reached with an empty queue only when closing, so everything committed earlier is
            // encoded before Finish.
            if (_jobs.empty()) break;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Wakes a CommitFrame that waits for room. The lock is already released, so commits can go
        // on during encoding.
        _changed.notify_all();
        if (!_encoder->error.empty()) continue;  // a failed recording only empties its queue
        try {
            if (job.frameIndex >= 0) {
                _encoder->EncodeFrame(job.rgba, job.frameIndex);
            } else if (_encoder->audio) {
                _encoder->EncodeSamples(job.samples, false);
            }
        } catch (const std::exception& e) {
            // An exception leaving the thread function would end the program, so it is kept as
            // text. Dispose reads it after the join and therefore needs no lock.
            _encoder->error = e.what();
        }
    }
    if (_encoder->error.empty()) {
        try {
            _encoder->Finish();
        } catch (const std::exception& e) {
            _encoder->error = e.what();
        }
    }
}

// Further calls do nothing, so the destructor can follow an explicit call. It blocks until the
// remaining queue is encoded.
void MP4Recorder::Dispose() {
    if (_disposed) return;
    _disposed = true;
    {
        std::lock_guard guard(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
    std::string error = _encoder ? _encoder->error : std::string("not set up");
    // Releases the file before it is renamed or removed.
    _encoder.reset();
    if (!error.empty()) {
        std::error_code ignored;
        std::filesystem::remove(_partPath, ignored);
        Engine::Console::LogError("The recording " + _path + " failed: " + error);
        return;
    }
    try {
        Files::RenameDurably(_partPath, _path);
    } catch (const IOException& renameError) {
        Engine::Console::LogError("The recording " + _path + " could not be finished: " + renameError.what());
        // The .part file stays in place here, since its content is complete and only the rename
        // failed.
        return;
    }
    // Runs on the thread that called Dispose or destroyed the recorder, and only after success.
    if (_callback) _callback(_path);
}

}  // namespace Zyvo::Tools
