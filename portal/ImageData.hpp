#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Zyvo::Portal {

// A decoded picture: RGBA32 pixels, rows from the top.
struct ImageData {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

// PNG, JPEG, BMP, GIF or TGA bytes; none when they do not decode.
std::optional<ImageData> DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace Zyvo::Portal
