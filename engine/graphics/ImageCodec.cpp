/*
 * Converts PNG or JPEG bytes to pixels and back, all in memory through stb. Decoding checks the
 * header first, then loads the picture and flips it so that the bottom row comes first. Both
 * encoders undo that flip through one shared helper and collect stb's output with a callback that
 * appends to a byte vector.
 */
#include "engine/graphics/ImageCodec.hpp"

#include <climits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Zyvo::Engine::detail {
namespace {

// 8192 x 8192: larger pictures are refused rather than taking gigabytes.
constexpr long long MaxPixels = 8192LL * 8192LL;

// stb may deliver the encoded bytes in several pieces; `context` is the vector the encoder passed
// in, so each piece lands after the ones before it.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Top row first, in the channels asked for.
std::vector<std::uint8_t> FileRows(const std::vector<Color32>& pixels, int width, int height, int channels) {
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels.size() * static_cast<std::size_t>(channels));
    // Walks the rows from last to first: for a picture 3 high, rows 2, 1 and 0 are written. They
    // are packed without padding, which is why EncodePng gives width * channels as the stride.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Color32 p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)];
            rows.insert(rows.end(), {p.r, p.g, p.b});
            if (channels == 4) rows.push_back(p.a);
        }
    }
    return rows;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> data) {
    // stb takes the length as an int, so longer data must stop here, before the casts below narrow
    // it.
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The header's size is checked before anything is allocated for the pixels.
    if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels) ||
        width < 1 || height < 1 || width > 16384 || height > 16384 ||
        static_cast<long long>(width) * height > MaxPixels) {
        return std::nullopt;
    }
    // Asking for 4 channels makes stb expand every picture to RGBA, while `channels` still reports
    // what the file held. hasAlpha relies on that: 2 is grey with alpha, 4 is RGBA.
    stbi_uc* decoded =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels, 4);
    if (!decoded) return std::nullopt;
    DecodedImage image;
    if (width > 16384 || height > 16384) {
        stbi_image_free(decoded);
        return std::nullopt;
    }
    image.width = width;
    image.height = height;
    image.hasAlpha = channels == 2 || channels == 4;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Row y is read from stb's row height - 1 - y: with a height of 3, row 0 comes from row 2.
    for (int y = 0; y < height; ++y) {
        const stbi_uc* row =
            decoded + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2],
                                                         row[x * 4 + 3]};
        }
    }
    stbi_image_free(decoded);
    return image;
}

std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height,
                                    bool withAlpha) {
    int channels = withAlpha ? 4 : 3;
    std::vector<std::uint8_t> rows = FileRows(pixels, width, height, channels);
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(Append, &out, width, height, channels, rows.data(), width * channels);
    return out;
}

// JPEG has no alpha channel, so the pixels' alpha is dropped.
std::vector<std::uint8_t> EncodeJpeg(const std::vector<Color32>& pixels, int width, int height, int quality) {
    std::vector<std::uint8_t> rows = FileRows(pixels, width, height, 3);
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(Append, &out, width, height, 3, rows.data(), quality);
    return out;
}

}  // namespace Zyvo::Engine::detail
