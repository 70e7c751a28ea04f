/*
 * Turns a playback time into the picture on screen at that moment, using libavformat to read,
 * libavcodec to decode and libswscale to convert. FrameAt drives the work: it decodes one picture
 * ahead, converts each one that is already due, and stops when the one ahead lies in the future.
 * The picture ahead waits in the Impl's single frame, so it must be converted before the next
 * decode overwrites it. Playing forward decodes on from the current position; only a step back
 * before the shown picture seeks.
 */
#include "engine/media/VideoDecoder.hpp"

#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {

// Owns the FFmpeg objects as raw pointers that start null. The free functions accept null, so the
// destructor also works when the VideoDecoder constructor throws halfway.
struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double timeBase = 0;
    // The picture held and its time; none yet when negative.
    double shownTime = -1;
    // Time of the picture decoded into frame but not yet converted; negative when none is waiting.
    double nextTime = -1;
    bool ended = false;
    std::vector<Color32> picture;
    bool havePicture = false;

    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Seconds since the stream's start. With a start time of 1000, a timestamp of 4000 and a time
    // base of 1/1000, the result is 3. A picture without a timestamp counts as time 0.
    double FrameTime() const {
        std::int64_t pts =
            frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        double start = format->streams[stream]->start_time != AV_NOPTS_VALUE
                           ? static_cast<double>(format->streams[stream]->start_time)
                           : 0;
        return pts == AV_NOPTS_VALUE ? 0 : (static_cast<double>(pts) - start) * timeBase;
    }

    // The next decoded picture into `frame`; false at the end.
    bool Decode() {
        // Asks the decoder for a picture first and feeds it a packet only when it answers EAGAIN,
        // since one packet may yield no picture or several. A decoding error ends the stream just
        // as its real end does.
        while (true) {
            int got = avcodec_receive_frame(codec, frame);
            if (got == 0) return true;
            if (got == AVERROR_EOF) return false;
            if (got != AVERROR(EAGAIN)) return false;
            int read = av_read_frame(format, packet);
            if (read < 0) {
                // A null packet puts the decoder into draining mode: it hands out the pictures it
                // still buffers, then reports AVERROR_EOF, which ends the loop.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            // Each packet read holds a reference that must be released, also when it belongs to
            // another stream such as audio.
            av_packet_unref(packet);
        }
    }

    // Converts the waiting frame to RGBA and stores it bottom row first, with alpha forced to
    // opaque. The cached scaler is rebuilt only when size or pixel format changes.
    void Keep() {
        int w = codec->width, h = codec->height;
        scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::uint8_t* planes[1] = {rgba.data()};
        int strides[1] = {w * 4};
        sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides);
        picture.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row =
                rgba.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
            for (int x = 0; x < w; ++x) {
                picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x)] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
            }
        }
        havePicture = true;
    }

    void Rewind(double seconds) {
        auto target = static_cast<std::int64_t>(seconds / timeBase);
        av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD);
        // The decoder still buffers pictures from the old position and must drop them after a
        // seek. Clearing the times and the ended flag makes FrameAt decode again from the key
        // frame up to the wanted time.
        avcodec_flush_buffers(codec);
        shownTime = nextTime = -1;
        havePicture = false;
        ended = false;
    }
};

VideoDecoder::VideoDecoder(const std::string& path) : _impl(std::make_unique<Impl>()) {
    Impl& d = *_impl;
    if (avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) != 0 ||
        avformat_find_stream_info(d.format, nullptr) < 0) {
        throw IOException("The video file \"" + path + "\" cannot be opened.");
    }
    const AVCodec* decoder = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d.stream < 0 || !decoder)
        throw IOException("The file \"" + path + "\" holds no video stream that can be decoded.");
    d.codec = avcodec_alloc_context3(decoder);
    // The size limits keep the buffers in Keep non-empty and their byte counts bounded.
    if (!d.codec || avcodec_parameters_to_context(d.codec, d.format->streams[d.stream]->codecpar) < 0 ||
        avcodec_open2(d.codec, decoder, nullptr) < 0 || d.codec->width <= 0 || d.codec->height <= 0 ||
        d.codec->width > 16384 || d.codec->height > 16384) {
        throw IOException("The video of \"" + path + "\" cannot be decoded.");
    }
    d.timeBase = av_q2d(d.format->streams[d.stream]->time_base);
    d.frame = av_frame_alloc();
    d.packet = av_packet_alloc();
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return _impl->codec->width; }
int VideoDecoder::Height() const { return _impl->codec->height; }

bool VideoDecoder::FrameAt(double seconds, Texture2D& into) {
    Impl& d = *_impl;
    if (d.havePicture && seconds + 1e-9 < d.shownTime) d.Rewind(seconds);
    // Decode until the next picture would be later than the time asked for.
    while (!d.ended && (d.nextTime < 0 || d.nextTime <= seconds + 1e-9)) {
        if (d.nextTime >= 0) {
            // The waiting picture is due, so it is converted before Decode reuses the frame.
            d.Keep();
            d.shownTime = d.nextTime;
        }
        if (!d.Decode()) {
            // The last picture stays shown.
            d.ended = true;
            d.nextTime = -1;
            break;
        }
        d.nextTime = d.FrameTime();
    }
    // No picture was due yet or none could be decoded; the texture is left untouched.
    if (!d.havePicture) return false;
    if (into.Width() != Width() || into.Height() != Height() || into.Format() != TextureFormat::RGBA32) {
        into.Reinitialize(Width(), Height(), TextureFormat::RGBA32);
    }
    into.SetPixels32(d.picture);
    return true;
}

}  // namespace Zyvo::Engine
