// The object graph of a model file, without the container's checksum in the way.
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/tools/SceneGraphSerializer.hpp"
#include "core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zyvo::Tools::Nrbf::Limits limits;
    limits.maxObjects = 100'000;
    limits.maxValues = 400'000;
    try {
        Zyvo::Tools::SceneGraphSerializer::Read(std::span(data, size), limits);
    } catch (const Zyvo::Exception&) {
    }
    return 0;
}
