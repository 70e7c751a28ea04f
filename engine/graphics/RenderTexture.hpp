#pragma once

#include <vector>

#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

enum class RenderTextureFormat { ARGB32, Default, DefaultHDR, Depth };

// How to make a render texture: size, format, depth bits and the flags that a GPU would take.
struct RenderTextureDescriptor {
    int width = 0, height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int depthBufferBits = 24;
    int msaaSamples = 1;
    bool sRGB = false;
    bool useMipMap = false;
    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int w, int h, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                            int depth = 24)
        : width(w), height(h), colorFormat(format), depthBufferBits(depth) {}
};

// What a camera draws into: colour pixels and a depth buffer of the same size. Width, height and depth bits
// may change until it is created (which drawing into it also does); read the pixels back with
// Texture2D::ReadPixels while it is active, or directly with Pixels32.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    RenderTextureDescriptor Descriptor() const;

    // Throws InvalidOperationException once created.
    void SetWidth(int width);
    void SetHeight(int height);
    int DepthBits() const { return _depthBits; }
    void SetDepthBits(int bits);
    RenderTextureFormat Format() const { return _format; }
    bool SRGB() const { return _sRGB; }
    void SetSRGB(bool value) { _sRGB = value; }

    // Kept for callers that set them; the rasteriser draws one sample per pixel and no mipmaps.
    int antiAliasing = 1;
    bool useMipMap = false;

    bool Create();
    bool IsCreated() const { return _created; }
    // Frees the pixels; the next drawing creates them again.
    void Release();

    // Colour and depth (1 the far plane).
    void Clear(bool clearDepth, bool clearColor, Color background, float depth = 1.0f);
    std::vector<float>& DepthBuffer() { return _depth; }
    const std::vector<float>& DepthBuffer() const { return _depth; }
    Color32* ColorData() { return MutablePixels().data(); }
    Color GetPixel(int x, int y) const { return Texel(x, y).ToColor(); }

    // The target of ReadPixels; null reads from the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

    // A texture from the pool of released temporaries of that size, or a new one.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(RenderTexture* texture);

private:
    void EnsureCreated() {
        if (!_created) Create();
    }
    friend class Rasterizer;

    int _depthBits;
    RenderTextureFormat _format;
    bool _sRGB = false;
    bool _created = false;
    std::vector<float> _depth;
};

}  // namespace Zyvo::Engine
