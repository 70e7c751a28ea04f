#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Color32.hpp"

namespace Zyvo::Engine::detail {

struct DecodedImage {
    int width = 0, height = 0;
    bool hasAlpha = false;
    // Bottom row first, as textures keep them.
    std::vector<Color32> pixels;
};

// PNG or JPEG bytes; none for anything else.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> data);
// Pixels bottom row first; the files store the top row first.
std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height,
                                    bool withAlpha);
std::vector<std::uint8_t> EncodeJpeg(const std::vector<Color32>& pixels, int width, int height, int quality);

}  // namespace Zyvo::Engine::detail
