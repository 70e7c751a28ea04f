#pragma once

#include <cstdint>
#include <vector>

#include "app/tools/NrbfGraph.hpp"

namespace Zyvo::Tools::Nrbf {

// Writes the graph as the runtime's serialiser lays it out: the root first, value types and the first use of
// each string inside their holder, every other object as a reference written after its holder, a class's
// members and types once and its later objects by reference to them, each library before its first use,
// runs of null array elements as one record. Ids are given in the order written, from 1. Throws
// ArgumentException when the graph has no root or holds one inline value twice.
std::vector<std::uint8_t> WriteGraph(const Graph& graph);

}  // namespace Zyvo::Tools::Nrbf
