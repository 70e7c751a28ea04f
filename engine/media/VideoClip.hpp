#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.hpp"

namespace Zyvo::Engine {

// A video file's facts, read from its container: duration, frame rate, frame count and picture size.
class VideoClip : public Object {
public:
    // Throws IOException naming the file when it cannot be opened or holds no video stream.
    static VideoClip& Load(const std::string& path);
    VideoClip(std::string path, double length, double frameRate, std::uint64_t frameCount, int width,
              int height);

    const std::string& OriginalPath() const { return _path; }
    // Seconds.
    double Length() const { return _length; }
    double FrameRate() const { return _frameRate; }
    std::uint64_t FrameCount() const { return _frameCount; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    std::string _path;
    double _length, _frameRate;
    std::uint64_t _frameCount;
    int _width, _height;
};

}  // namespace Zyvo::Engine
