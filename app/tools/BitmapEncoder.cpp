/*
 * Writes an uncompressed bitmap with four bytes per pixel from packed RGB data. All sizes are
 * checked before the first byte goes out, so a rejected call leaves the stream untouched.
 */
#include "app/tools/BitmapEncoder.hpp"

#include <cstddef>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools {
namespace {

void Put16(std::uint8_t*& p, std::uint16_t v) {
    *p++ = static_cast<std::uint8_t>(v);
    *p++ = static_cast<std::uint8_t>(v >> 8);
}
// Lowest byte first: 0x01020304 goes out as 04 03 02 01.
void Put32(std::uint8_t*& p, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) *p++ = static_cast<std::uint8_t>(v >> shift);
}

}  // namespace

void BitmapEncoder::WriteBitmap(std::ostream& stream, int width, int height,
                                std::span<const std::uint8_t> rgb24) {
    if (width < 1 || height < 1)
        throw ArgumentException("The bitmap needs a width and height of at least 1.");
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels * 4 + HeaderSize > 0xFFFFFFFFu)
        throw ArgumentException("The bitmap is too large for its header.");
    if (rgb24.size() < pixels * 3)
        throw ArgumentException("The pixel data is shorter than width x height x 3.");

    std::uint8_t header[HeaderSize];
    std::uint8_t* p = header;
    const auto imageSize = static_cast<std::uint32_t>(pixels * 4);
    // The calls below fill 54 bytes, which HeaderSize must match, as it is also the offset of the
    // pixels.
    Put16(p, 0x4D42);
    Put32(p, HeaderSize + imageSize);
    Put16(p, 0);
    Put16(p, 0);
    Put32(p, HeaderSize);
    Put32(p, 40);
    Put32(p, static_cast<std::uint32_t>(width));
    // A positive height means rows from bottom to top in this format, so the first input row is
    // the lowest one.
    Put32(p, static_cast<std::uint32_t>(height));
    Put16(p, 1);
    Put16(p, 32);
    Put32(p, 0);
    Put32(p, imageSize);
    for (int i = 0; i < 4; ++i) Put32(p, 0);
    stream.write(reinterpret_cast<const char*>(header), HeaderSize);

    // Row by row keeps the buffer small for large frames.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    const std::uint8_t* in = rgb24.data();
    // Rows of four-byte pixels are already multiples of four and need no padding.
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = row.data();
        for (int x = 0; x < width; ++x, in += 3) {
            *out++ = in[2];
            *out++ = in[1];
            *out++ = in[0];
            *out++ = 255;
        }
        stream.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    // Error flags stay set, so this one check covers the earlier writes too.
    if (!stream) throw IOException("The bitmap could not be written.");
}

}  // namespace Zyvo::Tools
