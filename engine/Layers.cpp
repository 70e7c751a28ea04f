/*
 * Translates between layer names and bit positions through one process-wide table of 32 names. A
 * mutex guards each lookup and rename. GetMask goes through NameToLayer, which takes the lock anew
 * for each name.
 */
#include "engine/Layers.hpp"

#include <array>
#include <mutex>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {
namespace {

struct Names {
    std::mutex mutex;
    std::array<std::string, 32> names{
        "Default", "TransparentFX", "Ignore Raycast", "",      "Water", "UI", "",
        "",        "Head",          "HandsOnly",      "Model", "FX"};
};

Names& TheNames() {
    static Names names;
    return names;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Water is layer 4 and UI is layer 5, so asking for both gives 16 | 32 = 48.
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so without this check an empty name would match
    // one of them.
    if (name.empty()) return -1;
    Names& table = TheNames();
    std::lock_guard guard(table.mutex);
    // If two layers share a name, the lower one wins.
    for (int i = 0; i < 32; ++i) {
        if (table.names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    Names& table = TheNames();
    std::lock_guard guard(table.mutex);
    // The copy is made while the lock is held, so a later rename can't disturb it.
    return table.names[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeException::For("layer", "A layer must be in the range 0 to 31.");
    Names& table = TheNames();
    std::lock_guard guard(table.mutex);
    table.names[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace Zyvo::Engine
