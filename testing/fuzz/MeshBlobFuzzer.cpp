// Mesh blobs arrive inside downloaded model files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/tools/MeshSerializer.hpp"
#include "core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Zyvo::Tools::MeshData mesh = Zyvo::Tools::MeshSerializer::ReadMeshData(std::span(data, size));
        // What the decoder hands on must be safe to build a mesh from.
        for (const auto& indices : mesh.submeshes) {
            for (std::int32_t index : indices) {
                if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) std::abort();
            }
        }
        if ((!mesh.normals.empty() && mesh.normals.size() != mesh.vertices.size()) ||
            (!mesh.uv.empty() && mesh.uv.size() != mesh.vertices.size())) {
            std::abort();
        }
    } catch (const Zyvo::Exception&) {
    }
    return 0;
}
