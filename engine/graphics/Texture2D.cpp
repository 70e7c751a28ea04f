/*
 * Edits, converts and encodes an image held as RGBA pixels, whatever its format. The format
 * matters only where bytes enter or leave and in Stored, which keeps alpha at 255 for RGB24. Block
 * writes in floating colours are converted and handed to SetPixels32, which checks the block and
 * the count before it writes. Operations that change the size go through Allocate, which rejects
 * bad sizes before anything changes.
 */
#include "engine/graphics/Texture2D.hpp"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/graphics/ImageCodec.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Screen.hpp"

namespace Zyvo::Engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture("Texture2D", width, height), _format(format) {
    (void)mipChain;
    // The base constructor leaves every pixel with alpha 0, which RGB24 must not hold; Fill goes
    // through Stored and makes them opaque. mipChain has no effect.
    if (_format == TextureFormat::RGB24) Fill(Color::Black());
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    return Sample32(u, v, FilterMode::Bilinear).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Unlike GetPixel, a write does not wrap: SetPixel(-1, 0, c) must not change the far edge.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    MutablePixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                    static_cast<std::size_t>(x)] = Stored(Color32::From(color));
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, _width, _height); }

void Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight) const {
    // An empty block passes, even at the far edge. In a texture 4 wide, x = 3 with a width of 2
    // ends at 5 and throws.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > _width ||
        y + blockHeight > _height) {
        throw ArgumentException("The block of pixels lies outside the texture.");
    }
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    CheckBlock(x, y, blockWidth, blockHeight);
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        // The block was checked, so Texel's wrapping never comes into play here.
        for (int col = x; col < x + blockWidth; ++col) out.push_back(Texel(col, row).ToColor());
    }
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, _width, _height, colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    std::vector<Color32> bytes(colors.size());
    std::transform(colors.begin(), colors.end(), bytes.begin(), [](Color c) { return Color32::From(c); });
    // The block and the number of colours are checked there, before the first pixel is written, so
    // a throw leaves the texture as it was.
    SetPixels32(x, y, blockWidth, blockHeight, bytes);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) { SetPixels32(0, 0, _width, _height, colors); }

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
    CheckBlock(x, y, blockWidth, blockHeight);
    // The colours are read with a running index and no further test, so the count must match
    // exactly: a 3 x 2 block takes 6, bottom row first.
    if (colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
        throw ArgumentException("The number of colours does not match the block of pixels.");
    }
    auto& pixels = MutablePixels();
    std::size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int col = x; col < x + blockWidth; ++col) {
            pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(col)] = Stored(colors[i++]);
        }
    }
}

void Texture2D::Fill(Color color) {
    std::fill(MutablePixels().begin(), MutablePixels().end(), Stored(Color32::From(color)));
}

std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    std::vector<std::uint8_t> out;
    // Room for the final size at once: 4 x 4 pixels take 48 bytes in RGB24 and 64 in the other
    // formats.
    out.reserve(Pixels32().size() * static_cast<std::size_t>(BytesPerPixel()));
    for (Color32 p : Pixels32()) {
        switch (_format) {
            case TextureFormat::RGBA32:
                out.insert(out.end(), {p.r, p.g, p.b, p.a});
                break;
            case TextureFormat::RGB24:
                out.insert(out.end(), {p.r, p.g, p.b});
                break;
            case TextureFormat::ARGB32:
                // Alpha comes first, so a pixel with r, g, b, a of 1, 2, 3, 4 is written as 4, 1,
                // 2, 3. LoadRawTextureData must undo the same order.
                out.insert(out.end(), {p.a, p.r, p.g, p.b});
                break;
        }
    }
    return out;
}

void Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
    // Guards the pointer steps below, which read bpp bytes for every pixel without a further test.
    if (data.size() != Pixels32().size() * bpp) {
        throw ArgumentException("The raw data's length does not match the texture's size and format.");
    }
    auto& pixels = MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = data.data() + i * bpp;
        switch (_format) {
            case TextureFormat::RGBA32:
                pixels[i] = {p[0], p[1], p[2], p[3]};
                break;
            case TextureFormat::RGB24:
                pixels[i] = {p[0], p[1], p[2], 255};
                // The data carries no alpha, so 255 is put in, as Stored would do.
                break;
            case TextureFormat::ARGB32:
                pixels[i] = {p[1], p[2], p[3], p[0]};
                break;
        }
    }
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    (void)updateMipmaps;
    (void)makeNoLongerReadable;
}

void Texture2D::Reinitialize(int width, int height) { Reinitialize(width, height, _format); }

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    // Runs before the format changes: if the size is rejected, the old pixels keep their old
    // format.
    Allocate(width, height, Color32(0, 0, 0, 0));
    _format = format;
    // Allocate writes its fill without Stored, so the clear pixels have to be made opaque for
    // RGB24.
    if (_format == TextureFormat::RGB24) Fill(Color::Black());
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
    auto image = detail::DecodeImage(data);
    // Returns before anything is touched, so a failed decode keeps the old image.
    if (!image) return false;
    Allocate(image->width, image->height, Color32());
    // An RGB24 texture given an image with alpha turns to RGBA32, or the alpha would be lost on
    // output. ARGB32 turns to RGBA32 whatever the image holds.
    if (!(_format == TextureFormat::RGB24 && !image->hasAlpha)) _format = TextureFormat::RGBA32;
    // Takes over the decoded buffer without a copy; Allocate has already set the matching width
    // and height, on which all indexing depends.
    MutablePixels() = std::move(image->pixels);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return detail::EncodePng(Pixels32(), _width, _height, _format != TextureFormat::RGB24);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    // Out-of-range qualities are accepted and clamped: 0 encodes as 1 and 150 as 100.
    return detail::EncodeJpeg(Pixels32(), _width, _height, std::clamp(quality, 1, 100));
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* from = RenderTexture::Active();
    if (!from) from = Screen::Framebuffer();
    if (!from)
        throw InvalidOperationException("ReadPixels has no active render texture or screen to read from.");
    // Clamped first: a rectangle from outside may hold any float.
    auto whole = [](float v) {
        // Converting a float that does not fit an int is undefined, hence the clamp, which also
        // bounds the loops. NaN and infinity become 0, so an infinite width copies nothing. floor
        // rounds towards minus infinity: -0.5 becomes -1.
        return std::isfinite(v) ? static_cast<int>(std::clamp(std::floor(v), -32768.0f, 32768.0f)) : 0;
    };
    int sx = whole(source.x), sy = whole(source.y);
    int w = whole(source.width), h = whole(source.height);
    auto& pixels = MutablePixels();
    const auto& src = from->Pixels32();
    // A negative width or height copies nothing, as the loops never start.
    for (int row = 0; row < h; ++row) {
        int fy = sy + row, ty = destY + row;
        // Source and destination are tested pixel by pixel, so the overlap keeps its place: with
        // sx = -2 and destX = 0, the first two columns of this texture stay as they were.
        if (fy < 0 || fy >= from->Height() || ty < 0 || ty >= _height) continue;
        for (int col = 0; col < w; ++col) {
            int fx = sx + col, tx = destX + col;
            if (fx < 0 || fx >= from->Width() || tx < 0 || tx >= _width) continue;
            pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(tx)] =
                Stored(src[static_cast<std::size_t>(fy) * static_cast<std::size_t>(from->Width()) +
                           static_cast<std::size_t>(fx)]);
        }
    }
}

Texture2D* Texture2D::WhiteTexture() {
    // Made on the first call and then shared, so a change to its pixels shows for every user.
    static Texture2D* white = [] {
        auto* t = new Texture2D(4, 4);
        t->Fill(Color::White());
        t->SetName("WhiteTexture");
        return t;
    }();
    return white;
}

Texture2D* Texture2D::BlackTexture() {
    static Texture2D* black = [] {
        auto* t = new Texture2D(4, 4);
        t->Fill(Color::Black());
        t->SetName("BlackTexture");
        return t;
    }();
    return black;
}

}  // namespace Zyvo::Engine
