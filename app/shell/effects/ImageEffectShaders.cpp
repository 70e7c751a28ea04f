/*
 * Runs the image-effect shaders as functions on the CPU that fill the target pixel by pixel. Draw
 * finds the function, called a kernel, by the name of the material's shader and falls back to a
 * normal blit when there is none. The accessors at the end register a shader and its kernel on
 * first use, so a built-in kernel is unknown to Draw until its accessor has run. The outline
 * kernels share one path: the mask becomes a coverage grid, the grid is grown along rows and then
 * columns, and the added rim is blended over the scene.
 */
#include "app/shell/effects/ImageEffectShaders.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Shell {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Material;
using Engine::RenderTexture;
using Engine::Texture;

std::map<std::string, ImageEffectShaders::Kernel, std::less<>>& Kernels() {
    // Created on first call, so kernels can be registered even while other static objects are
    // being set up. The transparent comparison allows lookup by string_view without building a
    // string.
    static std::map<std::string, ImageEffectShaders::Kernel, std::less<>> kernels;
    return kernels;
}

// The pixel of `texture` under pixel (x, y) of a w x h target.
Color32 At(const Texture& texture, int x, int y, int w, int h) {
    if (texture.Width() == w && texture.Height() == h) return texture.Texel(x, y);
    // The half pixel aims at pixel centres: on a target 4 wide, x = 0 samples at 0.125 and x = 3
    // at 0.875. Point filtering keeps mask edges hard instead of mixing covered and uncovered
    // pixels.
    return texture.Sample32((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                            (static_cast<float>(y) + 0.5f) / static_cast<float>(h),
                            Engine::FilterMode::Point);
}

Color32 Blend(Color32 below, Color over, float amount) {
    // An amount of 0 keeps the lower colour and 1 gives the upper one; 0.2 under 1.0 at 0.5 gives
    // 0.6. The lower pixel's alpha is kept.
    amount = std::clamp(amount, 0.0f, 1.0f);
    Color b = below.ToColor();
    return Color32::From(Color(b.r + (over.r - b.r) * amount, b.g + (over.g - b.g) * amount,
                               b.b + (over.b - b.b) * amount, b.a));
}

// Calls pixel(x, y) for every pixel of dest and stores what it returns.
template <class Pixel>
void Fill(RenderTexture& dest, Pixel pixel) {
    // Must come before ColorData, whose pointer the loop writes through. Pixels are stored at
    // once, so a callback that read `dest` would see a half-finished picture.
    dest.Create();
    Color32* out = dest.ColorData();
    const int w = dest.Width(), h = dest.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                pixel(x, y);
    }
}

Color32 SceneAt(const Material& material, int x, int y, int w, int h) {
    const Texture* scene = material.GetTexture("_SceneTex");
    // Without a scene texture the effect is drawn on opaque black.
    return scene ? At(*scene, x, y, w, h) : Color32(0, 0, 0, 255);
}

// Covered pixels of `source` (as a w x h grid) grown by `radius` along rows (dx = 1) or columns.
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& covered, int w, int h, int radius,
                                 bool rows) {
    // Written to a separate grid, so that pixels added here do not spread further. A radius of 0
    // gives a plain copy.
    std::vector<std::uint8_t> grown(covered.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!covered[static_cast<std::size_t>(y * w + x)]) continue;
            // The span is cut at the borders: in a row 8 wide, x = 1 with radius 2 covers 0 to 3,
            // not -1 to 3.
            int from = std::max(0, (rows ? x : y) - radius),
                to = std::min((rows ? w : h) - 1, (rows ? x : y) + radius);
            for (int i = from; i <= to; ++i)
                grown[static_cast<std::size_t>(rows ? y * w + i : i * w + x)] = 1;
        }
    }
    return grown;
}

std::vector<std::uint8_t> Coverage(const Texture& mask, int w, int h) {
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            covered[static_cast<std::size_t>(y * w + x)] = ImageEffectShaders::Covered(At(mask, x, y, w, h));
    }
    return covered;
}

void HighlightKernel(const Texture& mask, RenderTexture& dest, const Material& material) {
    const int w = dest.Width(), h = dest.Height();
    const Color color = material.GetColor("_HighlightColor");
    const float alpha = material.GetFloat("_HighlightAlpha");
    Fill(dest, [&](int x, int y) {
        Color32 scene = SceneAt(material, x, y, w, h);
        // Uncovered pixels are still written with the scene, since `dest` becomes the next picture
        // as a whole.
        return ImageEffectShaders::Covered(At(mask, x, y, w, h)) ? Blend(scene, color, alpha) : scene;
    });
}

void DrawOutline(const std::vector<std::uint8_t>& covered, const std::vector<std::uint8_t>& grown,
                 RenderTexture& dest, const Material& material) {
    const int w = dest.Width(), h = dest.Height();
    const Color color = material.GetColor("_Color");
    Fill(dest, [&](int x, int y) {
        Color32 scene = SceneAt(material, x, y, w, h);
        std::size_t i = static_cast<std::size_t>(y * w + x);
        // Only the rim is coloured: grown pixels that the object itself does not cover. The
        // colour's alpha is the blend strength.
        return grown[i] && !covered[i] ? Blend(scene, color, color.a) : scene;
    });
}

void OutlineMultiPassKernel(const Texture& mask, RenderTexture& dest, const Material& material) {
    dest.Create();
    // A negative size counts as 0, which grows nothing and so draws no outline.
    const int w = dest.Width(), h = dest.Height(), radius = std::max(0, material.GetInt("_OutlineSize"));
    std::vector<std::uint8_t> covered = Coverage(mask, w, h);
    // Growing the rows first and then the columns of that result gives a square: one pixel with
    // radius 2 becomes 5 by 5.
    DrawOutline(covered, Dilate(Dilate(covered, w, h, radius, true), w, h, radius, false), dest, material);
}

void OutlineFirstPassKernel(const Texture& mask, RenderTexture& dest, const Material& material) {
    dest.Create();
    const int w = dest.Width(), h = dest.Height(), radius = std::max(0, material.GetInt("_OutlineSize"));
    std::vector<std::uint8_t> grown = Dilate(Coverage(mask, w, h), w, h, radius, true);
    Fill(dest, [&](int x, int y) {
        // White and black form a mask again, which the second pass reads back through Coverage.
        return grown[static_cast<std::size_t>(y * w + x)] ? Color32(255, 255, 255, 255)
                                                          : Color32(0, 0, 0, 255);
    });
}

void OutlineSecondPassKernel(const Texture& mask, RenderTexture& dest, const Material& material) {
    dest.Create();
    const int w = dest.Width(), h = dest.Height(), radius = std::max(0, material.GetInt("_OutlineSize"));
    // Taken from the original mask, not from the first pass; otherwise the rim beside the object
    // would count as covered and stay uncoloured.
    std::vector<std::uint8_t> covered = Coverage(mask, w, h);
    const Texture* first = material.GetTexture("_FirstPassTexture");
    // Without the first pass's texture the mask itself is grown, along columns only, so the
    // outline appears above and below the object but not beside it.
    std::vector<std::uint8_t> rows = first ? Coverage(*first, w, h) : covered;
    DrawOutline(covered, Dilate(rows, w, h, radius, false), dest, material);
}

void StaticOverlayKernel(const Texture& mask, RenderTexture& dest, const Material& material) {
    const int w = dest.Width(), h = dest.Height();
    const Texture* overlay = material.GetTexture("_StaticTex");
    Fill(dest, [&](int x, int y) {
        // The overlay is stretched over the whole target rather than over the object, which shows
        // just its own part of it.
        if (overlay && ImageEffectShaders::Covered(At(mask, x, y, w, h))) return At(*overlay, x, y, w, h);
        return SceneAt(material, x, y, w, h);
    });
}

void PositionIndicatorKernel(const Texture& source, RenderTexture& dest, const Material& material) {
    const int w = dest.Width(), h = dest.Height();
    const Engine::Vector4 at = material.GetVector("_ObjectPosition");
    const Color color = material.GetColor("_Color");
    // The position is a fraction of the target: (0.5, 0.5) on 1920 by 1080 gives the centre (960,
    // 540), with a radius of 1080 / 16 = 67.5 pixels. The lower limit of 2 keeps the dot visible
    // on tiny targets.
    const float cx = at.x * static_cast<float>(w), cy = at.y * static_cast<float>(h);
    const float radius = std::max(2.0f, static_cast<float>(std::min(w, h)) / 16.0f);
    Fill(dest, [&](int x, int y) {
        // Here `source` is the picture itself, not a mask, and it shows through outside the dot.
        Color32 below = At(source, x, y, w, h);
        float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        return dx * dx + dy * dy <= radius * radius ? Blend(below, color, color.a) : below;
    });
}

Engine::Shader& Builtin(const char* name, std::vector<std::string> properties,
                        ImageEffectShaders::Kernel kernel) {
    if (Engine::Shader* known = Engine::Shader::Find(name)) {
        // A shader may already be registered without a kernel. One that has a kernel keeps it, so
        // a replacement made through RegisterKernel survives later calls of the accessor.
        if (!Kernels().contains(std::string_view(name)))
            ImageEffectShaders::RegisterKernel(name, std::move(kernel));
        return *known;
    }
    Engine::Shader& shader =
        Engine::Shader::Register(name, Engine::ShadingModel::Unlit, std::move(properties));
    ImageEffectShaders::RegisterKernel(name, std::move(kernel));
    return shader;
}

}  // namespace

void ImageEffectShaders::Draw(const Texture& source, RenderTexture& dest, const Material& material) {
    const Engine::Shader* shader = material.GetShader();
    if (shader) {
        auto it = Kernels().find(std::string_view(shader->Name()));
        if (it != Kernels().end()) {
            it->second(source, dest, material);
            return;
        }
    }
    Engine::Graphics::Blit(source, &dest, material);
}

void ImageEffectShaders::RegisterKernel(std::string_view shaderName, Kernel kernel) {
    // Replaces an existing kernel of that name, unlike Builtin, which leaves it in place.
    Kernels().insert_or_assign(std::string(shaderName), std::move(kernel));
}

Engine::Shader& ImageEffectShaders::DrawSimple() {
    // Registered without a kernel, so Draw would pass a material with this shader on to the blit.
    if (Engine::Shader* known = Engine::Shader::Find("Hidden/Zyvo/DrawSimple")) return *known;
    return Engine::Shader::Register("Hidden/Zyvo/DrawSimple", Engine::ShadingModel::Unlit,
                                    {"_Color", "_MainTex"});
}

Engine::Shader& ImageEffectShaders::Highlight() {
    return Builtin("Hidden/Zyvo/Highlight", {"_HighlightColor", "_HighlightAlpha", "_SceneTex"},
                   HighlightKernel);
}

Engine::Shader& ImageEffectShaders::OutlineMultiPass() {
    return Builtin("Hidden/Zyvo/OutlineMultiPass", {"_Color", "_OutlineSize", "_SceneTex"},
                   OutlineMultiPassKernel);
}

Engine::Shader& ImageEffectShaders::OutlineFirstPass() {
    // Takes no colour or scene, because this pass only produces the widened mask for
    // OutlineSecondPass.
    return Builtin("Hidden/Zyvo/OutlineFirstPass", {"_OutlineSize"}, OutlineFirstPassKernel);
}

Engine::Shader& ImageEffectShaders::OutlineSecondPass() {
    return Builtin("Hidden/Zyvo/OutlineSecondPass",
                   {"_Color", "_OutlineSize", "_FirstPassTexture", "_SceneTex"}, OutlineSecondPassKernel);
}

Engine::Shader& ImageEffectShaders::StaticOverlay() {
    return Builtin("Hidden/Zyvo/StaticOverlay", {"_StaticTex", "_SceneTex"}, StaticOverlayKernel);
}

Engine::Shader& ImageEffectShaders::PositionIndicator() {
    return Builtin("Hidden/Zyvo/PositionIndicator", {"_Color", "_ObjectPosition"}, PositionIndicatorKernel);
}

}  // namespace Zyvo::Shell
