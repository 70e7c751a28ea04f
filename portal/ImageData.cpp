/*
 * Decodes picture bytes with stb_image into an owned pixel buffer, giving none for empty,
 * oversized or undecodable input.
 */
#include "portal/ImageData.hpp"

#include <stb/stb_image.h>

#include <climits>

namespace Zyvo::Portal {

std::optional<ImageData> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The last argument forces four channels whatever the source has, so a 2 by 3 picture gives 24
    // bytes.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    ImageData image{width, height,
                    std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

}  // namespace Zyvo::Portal
