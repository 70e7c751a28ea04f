// Image bytes from outside (photos, thumbnails, Base64 pictures of instructions) into a texture: decoding
// must fail cleanly or give a picture that survives a PNG round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/graphics/Texture2D.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zyvo::Engine::Texture2D texture(1, 1);
    if (!texture.LoadImage(std::span(data, size))) {
        if (texture.Width() != 1 || texture.Height() != 1) std::abort();
        return 0;
    }
    std::vector<std::uint8_t> png = texture.EncodeToPNG();
    Zyvo::Engine::Texture2D again(1, 1);
    if (!again.LoadImage(png) || again.GetPixels32() != texture.GetPixels32()) std::abort();
    return 0;
}
