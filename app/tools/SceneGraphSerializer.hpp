#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/tools/NrbfGraph.hpp"
#include "app/tools/SerializeRoot.hpp"

namespace Zyvo::Tools {

// The scene graph of a model file in the object-graph stream: the record classes by class name, their
// members by name, lists and dictionaries in the runtime's generic list and dictionary forms.
//
// Reading binds only these classes and those forms; any other class is never made into anything, and a
// member holding one where a record is declared is an error. A member the stream lacks reads as zero,
// false, empty or null; a member the class lacks is skipped; a list or dictionary the stream lacks or holds
// as null reads as empty. A record that contains itself, nests deeper than the limit, or (shared) expands to
// more than twice the graph's size is rejected, as is a null entry of a list or dictionary of records and a
// dictionary key held twice. Every failure is a FormatException naming the member.
class SceneGraphSerializer {
public:
    // The library records of the streams we write name this library for the record classes.
    static constexpr std::string_view LibraryName =
        "Zyvo.Tools, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static SerializeRoot Read(std::span<const std::uint8_t> bytes, const Nrbf::Limits& limits = {});
    static SerializeRoot FromGraph(const Nrbf::Graph& graph, const Nrbf::Limits& limits = {});

    // Throws ArgumentException when a string or array is too long for the stream.
    static std::vector<std::uint8_t> Write(const SerializeRoot& root);
    static Nrbf::Graph ToGraph(const SerializeRoot& root);
};

}  // namespace Zyvo::Tools
