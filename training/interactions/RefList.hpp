#pragma once

#include <vector>

#include "engine/Ref.hpp"

namespace Zyvo::Interactions {

// The targets of the handles that are still alive, in order.
template <class T>
std::vector<T*> LiveTargets(const std::vector<Engine::Ref<T>>& refs) {
    std::vector<T*> live;
    live.reserve(refs.size());
    for (const auto& ref : refs) {
        if (ref) live.push_back(ref.Get());
    }
    return live;
}

}  // namespace Zyvo::Interactions
