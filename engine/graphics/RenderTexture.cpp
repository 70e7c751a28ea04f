/*
 * Keeps the colour pixels and depth values of a drawing target and decides when they exist. Clear
 * and SetActive go through EnsureCreated, so Create runs on first use and the size and depth
 * setters throw from then on. File-level state holds the active target and a pool of temporaries,
 * which GetTemporary hands out and ReleaseTemporary marks free.
 */
#include "engine/graphics/RenderTexture.hpp"

#include <algorithm>
#include <memory>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::Engine {
namespace {

Ref<RenderTexture> active;

struct Temporary {
    Ref<RenderTexture> texture;
    bool inUse;
};
std::vector<Temporary> temporaries;

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture("RenderTexture", width, height), _depthBits(depthBits), _format(format) {
    SetWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& d)
    : RenderTexture(d.width, d.height, d.depthBufferBits, d.colorFormat) {
    // A delegating constructor cannot initialise members itself, so the remaining descriptor
    // values are assigned in the body.
    _sRGB = d.sRGB;
    antiAliasing = d.msaaSamples;
    useMipMap = d.useMipMap;
}

RenderTextureDescriptor RenderTexture::Descriptor() const {
    RenderTextureDescriptor d(_width, _height, _format, _depthBits);
    d.sRGB = _sRGB;
    d.msaaSamples = antiAliasing;
    d.useMipMap = useMipMap;
    return d;
}

void RenderTexture::SetWidth(int width) {
    if (_created)
        throw InvalidOperationException("Setting the width of a render texture that is already created.");
    Allocate(width, _height, Color32());
}

void RenderTexture::SetHeight(int height) {
    if (_created)
        throw InvalidOperationException("Setting the height of a render texture that is already created.");
    Allocate(_width, height, Color32());
}

void RenderTexture::SetDepthBits(int bits) {
    if (_created)
        throw InvalidOperationException("Setting the depth of a render texture that is already created.");
    _depthBits = bits;
}

bool RenderTexture::Create() {
    if (_created) return true;
    Allocate(_width, _height, Color32());
    // One depth value per pixel, starting at the far plane. Widening before the multiplication
    // matters: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
    _depth.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 1.0f);
    _created = true;
    return true;
}

void RenderTexture::Release() {
    _created = false;
    _depth.clear();
    _depth.shrink_to_fit();
}

void RenderTexture::Clear(bool clearDepth, bool clearColor, Color background, float depth) {
    EnsureCreated();
    if (clearColor) std::fill(MutablePixels().begin(), MutablePixels().end(), Color32::From(background));
    if (clearDepth) std::fill(_depth.begin(), _depth.end(), depth);
}

RenderTexture* RenderTexture::Active() { return active.Get(); }

void RenderTexture::SetActive(RenderTexture* texture) {
    // Creation comes first, so the active texture has its pixels and depth buffer before anything
    // reads it. Null leaves no active texture.
    if (texture) texture->EnsureCreated();
    active = texture;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    // Entries whose texture is gone are dropped first, because the loop below dereferences each
    // one without a check.
    std::erase_if(temporaries, [](const Temporary& t) { return !t.texture; });
    for (Temporary& t : temporaries) {
        RenderTexture* texture = t.texture.Get();
        // All four values must match exactly: a free 256 x 256 texture with 24 depth bits does not
        // serve a request with 0. A reused texture is not cleared, so it arrives with whatever its
        // last user left.
        if (!t.inUse && texture->Width() == width && texture->Height() == height &&
            texture->Format() == format && texture->DepthBits() == depthBits) {
            t.inUse = true;
            return texture;
        }
    }
    auto& texture = static_cast<RenderTexture&>(
        Assets::Adopt(std::make_unique<RenderTexture>(width, height, depthBits, format)));
    texture.SetName("TempBuffer");
    temporaries.push_back({Ref<RenderTexture>(&texture), true});
    return &texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    // Only the flag changes; the texture stays in the pool for the next matching request. A
    // texture that did not come from the pool matches no entry.
    for (Temporary& t : temporaries) {
        if (t.texture.Get() == texture) t.inUse = false;
    }
}

}  // namespace Zyvo::Engine
