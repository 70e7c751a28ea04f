#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Engine {

// Decodes the pictures of a video file in order (with libavcodec), for a player that shows them.
class VideoDecoder {
public:
    // Throws IOException naming the file when it cannot be opened or decoded.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int Width() const;
    int Height() const;
    // Puts the picture shown at `seconds` into `into` (resized to the video's size, RGBA, bottom row first).
    // Going back seeks to the key frame before it. False when there is no picture at or before that time.
    bool FrameAt(double seconds, Texture2D& into);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Zyvo::Engine
