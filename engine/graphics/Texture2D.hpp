#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Rect.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

// How raw pixel bytes are laid out: 4 bytes R, G, B, A; 3 bytes R, G, B (alpha reads as 1); 4 bytes A, R,
// G, B.
enum class TextureFormat { RGBA32, RGB24, ARGB32 };

// An image in memory: pixels to get and set, raw bytes in its format, PNG and JPEG decode and encode, and
// read-back from the active render texture. Apply is accepted for callers that upload after editing; the
// pixels are the texture.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    Texture2D(const Texture2D& other) = default;

    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::RGB24 ? 3 : 4; }

    // Coordinates outside the texture wrap or clamp as the wrap mode says.
    Color GetPixel(int x, int y) const { return Texel(x, y).ToColor(); }
    Color GetPixelBilinear(float u, float v) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    // A block, row by row from its bottom; throws ArgumentException when it leaves the texture.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Throws ArgumentException unless there is one colour per pixel (of the block).
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const { return Pixels32(); }
    void SetPixels32(std::span<const Color32> colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
    // Every pixel the colour.
    void Fill(Color color);

    // Bytes in the texture's format, bottom row first.
    std::vector<std::uint8_t> GetRawTextureData() const;
    // Throws ArgumentException when the length is not width x height x bytes per pixel.
    void LoadRawTextureData(std::span<const std::uint8_t> data);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size (and format); the pixels become clear.
    void Reinitialize(int width, int height);
    void Reinitialize(int width, int height, TextureFormat format);

    // Replaces size and pixels with the decoded PNG or JPEG; the format becomes RGBA32 (RGB24 stays when
    // the image has no alpha and the texture was RGB24). False, unchanged, for bytes that are no image or
    // an image of more than 8192 x 8192 pixels or a side above 16384.
    bool LoadImage(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Quality 1..100.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies a rectangle of the active render texture (or of the screen when none is active) into this
    // texture at (destX, destY). Parts outside either are skipped. Throws InvalidOperationException when
    // there is nothing to read from.
    void ReadPixels(const Rect& source, int destX, int destY);

    // Shared 4 x 4 textures.
    static Texture2D* WhiteTexture();
    static Texture2D* BlackTexture();

private:
    void CheckBlock(int x, int y, int blockWidth, int blockHeight) const;
    Color32 Stored(Color32 c) const {
        if (_format == TextureFormat::RGB24) c.a = 255;
        return c;
    }

    TextureFormat _format;
};

}  // namespace Zyvo::Engine
