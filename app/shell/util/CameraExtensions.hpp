#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/Camera.hpp"

namespace Zyvo::Shell {

// Culling-mask helpers on a camera, by layer mask or layer name. An unknown layer name changes nothing and is
// reported as a warning (it would otherwise stand for layer 31).
class CameraExtensions {
public:
    static void LayerCullingShow(Engine::Camera& camera, std::int32_t layerMask);
    static void LayerCullingShow(Engine::Camera& camera, std::string_view layer);
    static void LayersCullingShow(Engine::Camera& camera, std::span<const std::int32_t> layerMasks);
    static void LayersCullingShow(Engine::Camera& camera, std::span<const std::string> layers);
    static void LayerCullingHide(Engine::Camera& camera, std::int32_t layerMask);
    static void LayerCullingHide(Engine::Camera& camera, std::string_view layer);
    static void LayersCullingHide(Engine::Camera& camera, std::span<const std::int32_t> layerMasks);
    static void LayersCullingHide(Engine::Camera& camera, std::span<const std::string> layers);
    // Flips the layers' bits.
    static void LayerCullingToggle(Engine::Camera& camera, std::int32_t layerMask);
    static void LayerCullingToggle(Engine::Camera& camera, std::string_view layer);
    // Shows the layers when not included and isOn, hides them when included and not isOn.
    static void LayerCullingToggle(Engine::Camera& camera, std::int32_t layerMask, bool isOn);
    static void LayerCullingToggle(Engine::Camera& camera, std::string_view layer, bool isOn);
    // Some bit of the mask is in the culling mask (layer 31 included).
    static bool LayerCullingIncludes(const Engine::Camera& camera, std::int32_t layerMask);
    static bool LayerCullingIncludes(const Engine::Camera& camera, std::string_view layer);

private:
    // The mask of a layer name; 0 (with a warning) for an unknown name.
    static std::uint32_t MaskOf(std::string_view layer);
};

}  // namespace Zyvo::Shell
