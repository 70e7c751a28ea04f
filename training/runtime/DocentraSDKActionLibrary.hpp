#pragma once

#include <map>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Shader.hpp"

namespace Zyvo::Training {

struct RendererMaterialSwapInfo {
    int _MaterialIdx = 0;
    // The material that was in the slot before the highlight.
    Engine::Ref<Engine::Material> _OldMat;
};

// Feedback actions on scene objects: highlights, a reversible shader swap and controller rumble.
class DocentraSDKActionLibrary {
public:
    static constexpr Engine::Color DefaultHighlightColor{1, 1, 0, 1};

    // Every renderer under the object (inactive ones included) gets a highlight copy of its materials, but
    // for the excluded ones; a renderer that is highlighted already keeps its highlight. Only while feedback
    // is shown.
    static void StartHighlightObject(Engine::SceneObject& object);
    static void StartHighlightObject(Engine::SceneObject& object, Engine::Color color);
    // Puts every renderer's own materials back and destroys the highlight copies.
    static void StopHighlightObject(Engine::SceneObject& object);
    static bool IsHighlighted(const Engine::Renderer& renderer);

    static void RumbleLeftController(float amplitude, float duration);
    static void RumbleRightController(float amplitude, float duration);
    static void RumbleBothControllers(float amplitude, float duration);
    static void StopRumbleControllers();

    // Shared materials change in place, so every renderer that uses them changes too.
    static void SwapShader(const std::vector<Engine::Renderer*>& renderers, Engine::Shader* shader);
    static void RevertShaderSwap(const std::vector<Engine::Renderer*>& renderers);

private:
    struct Swap {
        Engine::Ref<Engine::Renderer> renderer;
        std::vector<RendererMaterialSwapInfo> records;
        // The highlight copies this library made, destroyed when the highlight ends.
        std::vector<Engine::Ref<Engine::Material>> copies;
    };
    static std::map<std::int64_t, Swap>& RendererMaterialSwapDic();
    static std::map<std::int64_t, std::pair<Engine::Ref<Engine::Material>, Engine::Ref<Engine::Shader>>>&
    SavedShaderDic();
};

}  // namespace Zyvo::Training
