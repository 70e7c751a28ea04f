#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace Zyvo::Tools {

// 32-bit BMP files: a 54-byte header, then the pixels bottom row first as blue, green, red, 255.
class BitmapEncoder {
public:
    static constexpr int HeaderSize = 54;

    // Writes width x height pixels of RGB24 data (rows bottom-up, as a texture holds them). Throws
    // ArgumentException for a size below 1 or too few bytes, IOException when the stream fails.
    static void WriteBitmap(std::ostream& stream, int width, int height, std::span<const std::uint8_t> rgb24);
};

}  // namespace Zyvo::Tools
