/*
 * Edits and tests a camera's culling mask with bit operations. The name overloads turn a layer
 * into a one-bit mask through MaskOf and pass it to the mask overloads, while the list versions
 * apply the single version item by item. An unknown name becomes mask 0, which changes no bit
 * whether it is set, cleared or flipped.
 */
#include "app/shell/util/CameraExtensions.hpp"

#include "engine/Console.hpp"
#include "engine/Layers.hpp"

namespace Zyvo::Shell {
namespace {
// Callers pass signed masks but the bit work is unsigned. Layer 31 is the sign bit, -2147483648 as
// a signed mask, and these two casts carry it across with its bits unchanged.
std::uint32_t Bits(std::int32_t mask) { return static_cast<std::uint32_t>(mask); }
std::int32_t Signed(std::uint32_t mask) { return static_cast<std::int32_t>(mask); }
}  // namespace

std::uint32_t CameraExtensions::MaskOf(std::string_view layer) {
    int index = Engine::LayerMask::NameToLayer(layer);
    if (index < 0) {
        Engine::Console::LogWarning("Unknown layer \"" + std::string(layer) +
                                    "\"; the culling mask is left alone.");
        return 0;
    }
    // Layer 8 gives 1 << 8 = 256. The & 31 keeps the shift below the 32-bit width, past which it
    // would be undefined.
    return 1u << (index & 31);
}

void CameraExtensions::LayerCullingShow(Engine::Camera& camera, std::int32_t layerMask) {
    camera.cullingMask.value |= Bits(layerMask);
}
void CameraExtensions::LayerCullingShow(Engine::Camera& camera, std::string_view layer) {
    LayerCullingShow(camera, Signed(MaskOf(layer)));
}
void CameraExtensions::LayersCullingShow(Engine::Camera& camera, std::span<const std::int32_t> layerMasks) {
    for (std::int32_t mask : layerMasks) LayerCullingShow(camera, mask);
}
// An unknown name only warns; the names after it are still applied.
void CameraExtensions::LayersCullingShow(Engine::Camera& camera, std::span<const std::string> layers) {
    for (const std::string& layer : layers) LayerCullingShow(camera, std::string_view(layer));
}

void CameraExtensions::LayerCullingHide(Engine::Camera& camera, std::int32_t layerMask) {
    // Culling mask 7 with layer mask 2 gives 7 & ~2 = 5, leaving the other layers as they were.
    camera.cullingMask.value &= ~Bits(layerMask);
}
void CameraExtensions::LayerCullingHide(Engine::Camera& camera, std::string_view layer) {
    LayerCullingHide(camera, Signed(MaskOf(layer)));
}
void CameraExtensions::LayersCullingHide(Engine::Camera& camera, std::span<const std::int32_t> layerMasks) {
    for (std::int32_t mask : layerMasks) LayerCullingHide(camera, mask);
}
void CameraExtensions::LayersCullingHide(Engine::Camera& camera, std::span<const std::string> layers) {
    for (const std::string& layer : layers) LayerCullingHide(camera, std::string_view(layer));
}

void CameraExtensions::LayerCullingToggle(Engine::Camera& camera, std::int32_t layerMask) {
    // Layers in the mask flip independently: 5 ^ 6 = 3 hides one and shows another.
    camera.cullingMask.value ^= Bits(layerMask);
}
void CameraExtensions::LayerCullingToggle(Engine::Camera& camera, std::string_view layer) {
    LayerCullingToggle(camera, Signed(MaskOf(layer)));
}
// Compares the present state with isOn and writes only when they differ, so repeating a call
// changes nothing further.
void CameraExtensions::LayerCullingToggle(Engine::Camera& camera, std::int32_t layerMask, bool isOn) {
    bool included = LayerCullingIncludes(camera, layerMask);
    if (!included && isOn) {
        LayerCullingShow(camera, layerMask);
    } else if (included && !isOn) {
        LayerCullingHide(camera, layerMask);
    }
}
void CameraExtensions::LayerCullingToggle(Engine::Camera& camera, std::string_view layer, bool isOn) {
    std::uint32_t mask = MaskOf(layer);
    if (mask != 0) LayerCullingToggle(camera, Signed(mask), isOn);
}

bool CameraExtensions::LayerCullingIncludes(const Engine::Camera& camera, std::int32_t layerMask) {
    // Mask 6 against culling mask 2 leaves 2, which counts as included.
    return (camera.cullingMask.value & Bits(layerMask)) != 0;
}
bool CameraExtensions::LayerCullingIncludes(const Engine::Camera& camera, std::string_view layer) {
    // An unknown name warns and gives false, because 0 matches no bit.
    return LayerCullingIncludes(camera, Signed(MaskOf(layer)));
}

}  // namespace Zyvo::Shell
