#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/shell/HighlightInteractionFlags.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Shader.hpp"

namespace Zyvo::Work {

using Shell::HighlightInteractionFlags;

// Visual feedback on scene objects: highlights kept per object by their reasons, colour, opacity, visibility
// and a reversible shader swap. "Active renderers" are those on objects active in the hierarchy.
class DocentraSDKActionLibrary {
public:
    static constexpr const char* HighlightKeyword = "_ENABLE_HIGHLIGHT";

    static void StartHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags);
    static void StopHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags);
    // The reasons the object is highlighted for; None when it is not.
    static HighlightInteractionFlags HighlightReasons(const Engine::SceneObject& object);

    static void SetObjectColor(Engine::SceneObject& object, Engine::Color color);
    static void SetObjectOpacity(Engine::SceneObject& object, float opacity);
    static void SetObjectVisible(Engine::SceneObject& object, bool visible);

    // A pulse of strength 10 for 0.5 s on that hand's controller of the reference manager.
    static void RumbleLeftController();
    static void RumbleRightController();
    static void RumbleBothControllers();

    static void SwapShader(const std::vector<Engine::Renderer*>& renderers, Engine::Shader* shader);
    static void RevertShaderSwap(const std::vector<Engine::Renderer*>& renderers);

    // Registers the library as the shell's highlight helper.
    static void RegisterWithShell();

private:
    struct Highlight {
        Engine::Ref<Engine::SceneObject> object;
        HighlightInteractionFlags flags = HighlightInteractionFlags::None;
    };
    struct SavedShader {
        Engine::Ref<Engine::Material> material;
        Engine::Ref<Engine::Shader> shader;
    };
    // Keyed by instance id; entries of destroyed objects are dropped as they are met.
    static std::map<std::int64_t, Highlight>& HighlightedObjects();
    static std::map<std::int64_t, SavedShader>& SavedShaderDic();
    static void PurgeDestroyed();
    static void SetKeyword(Engine::SceneObject& object, bool enabled);
};

}  // namespace Zyvo::Work
