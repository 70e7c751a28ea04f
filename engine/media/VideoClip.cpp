/*
 * Probes a video file with libavformat and keeps the results as a clip object, without decoding
 * pictures for a player. Load opens the container, picks its video stream, works out duration,
 * rate and frame count with fallbacks for missing values, and hands the finished clip to Assets.
 */
#include "engine/media/VideoClip.hpp"

#include <cmath>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"

namespace Zyvo::Engine {

// The object's name is the part after the last slash: "movies/intro.mp4" gives "intro.mp4".
// Without a slash, npos + 1 wraps to 0 and the whole path is used. The base is initialized first,
// so it reads the path before the move empties it.
VideoClip::VideoClip(std::string path, double length, double frameRate, std::uint64_t frameCount, int width,
                     int height)
    : Object(path.substr(path.find_last_of('/') + 1)),
      _path(std::move(path)),
      _length(length),
      _frameRate(frameRate),
      _frameCount(frameCount),
      _width(width),
      _height(height) {}

VideoClip& VideoClip::Load(const std::string& path) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0) {
        throw IOException("The video file \"" + path + "\" cannot be opened.");
    }
    // Closes the container on every later exit, throws included. It is set up only now because a
    // failed open frees the context itself.
    std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> guard(&format, avformat_close_input);
    if (avformat_find_stream_info(format, nullptr) < 0) {
        throw IOException("The video file \"" + path + "\" cannot be read.");
    }
    int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) throw IOException("The file \"" + path + "\" holds no video stream.");
    const AVStream* stream = format->streams[index];

    // A stream's duration counts in its own time base: 900000 ticks of 1/90000 s are 10 s. The
    // container's duration, in AV_TIME_BASE units, is the fallback; with neither, the length stays
    // 0.
    double length = 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    } else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
        length = static_cast<double>(format->duration) / AV_TIME_BASE;
    }
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    double frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    // Containers that store no count report 0, so it is estimated: 10 s at 29.97 frames per second
    // rounds to 300.
    std::uint64_t frames = stream->nb_frames > 0
                               ? static_cast<std::uint64_t>(stream->nb_frames)
                               : static_cast<std::uint64_t>(std::llround(length * frameRate));
    auto clip = std::make_unique<VideoClip>(path, length, frameRate, frames, stream->codecpar->width,
                                            stream->codecpar->height);
    return static_cast<VideoClip&>(Assets::Adopt(std::move(clip)));
}

}  // namespace Zyvo::Engine
