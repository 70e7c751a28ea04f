#pragma once

#include <string>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Util::Distributions {

// Chooses the elements of a fixed list in turn, starting with the first and wrapping round.
template <class T>
class RoundRobin {
public:
    // Keeps its own copy: later changes to the sequence do not reach the chooser.
    template <class Sequence>
    explicit RoundRobin(const Sequence& sequence) : _list(std::begin(sequence), std::end(sequence)) {}

    const T& next() {
        if (_list.empty()) throw ArgumentException::For("_list", "RoundRobin has no element to choose from");
        ++current;
        if (current > static_cast<int>(_list.size()) - 1) current = 0;
        return _list[static_cast<std::size_t>(current)];
    }

private:
    std::vector<T> _list;
    int current = -1;
};

}  // namespace Zyvo::Util::Distributions
