#pragma once

#include <cstdint>
#include <span>

#include "app/tools/NrbfGraph.hpp"

namespace Zyvo::Tools::Nrbf {

// Reads one object-graph stream: the stream header, then libraries and objects up to the end record; bytes
// after the end record are ignored. Every count, length and id is checked against the bytes that are left
// and the limits before anything is allocated for it; references are resolved once the whole stream is read
// and must name an object of the stream. Cycles are kept as they are (the graph holds indices). Throws
// FormatException naming what is wrong and where, NotSupportedException for arrays of Char or Decimal.
Graph ReadGraph(std::span<const std::uint8_t> bytes, const Limits& limits = {});

}  // namespace Zyvo::Tools::Nrbf
