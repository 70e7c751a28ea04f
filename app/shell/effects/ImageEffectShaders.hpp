#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Shell {

// The image-effect shaders, run on the CPU over whole pictures. A mask is a picture of silhouettes over
// black: a pixel is covered when it is not black.
//
// - DrawSimple: the replacement shader that renders the masks (unlit, the objects' own colours).
// - Highlight: the covered pixels of "_SceneTex" blend toward "_HighlightColor" by "_HighlightAlpha".
// - OutlineMultiPass: pixels within "_OutlineSize" pixels of the mask but outside it take "_Color" over
//   "_SceneTex". OutlineFirstPass dilates the mask along rows; OutlineSecondPass dilates
//   "_FirstPassTexture" along columns and draws the outline over "_SceneTex".
// - StaticOverlay: covered pixels show "_StaticTex" (stretched over the picture), the rest "_SceneTex".
// - PositionIndicator: the source with a dot of "_Color" at "_ObjectPosition" (x, y in 0..1 of the picture).
class ImageEffectShaders {
public:
    using Kernel = std::function<void(const Engine::Texture& source, Engine::RenderTexture& dest,
                                      const Engine::Material& material)>;

    // Draws the source into dest through the material's shader: its kernel when one is registered under the
    // shader's name, else the engine's tinted blit.
    static void Draw(const Engine::Texture& source, Engine::RenderTexture& dest,
                     const Engine::Material& material);
    // Adds or replaces the kernel of a shader name.
    static void RegisterKernel(std::string_view shaderName, Kernel kernel);

    static Engine::Shader& DrawSimple();
    static Engine::Shader& Highlight();
    static Engine::Shader& OutlineMultiPass();
    static Engine::Shader& OutlineFirstPass();
    static Engine::Shader& OutlineSecondPass();
    static Engine::Shader& StaticOverlay();
    static Engine::Shader& PositionIndicator();

    // Whether a pixel of a mask is covered.
    static bool Covered(Engine::Color32 pixel) { return pixel.r != 0 || pixel.g != 0 || pixel.b != 0; }
};

}  // namespace Zyvo::Shell
