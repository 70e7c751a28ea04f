// Mesh blob encode and decode of a one-million-triangle mesh (the most vertices a blob holds, the triangles
// spread over eight submeshes), in triangles per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/tools/MeshSerializer.hpp"
#include "engine/graphics/Mesh.hpp"

using namespace Zyvo::Engine;
using Zyvo::Tools::MeshSerializer;

namespace {

constexpr int kSide = 255;  // 255 x 256 vertices: just under the 16-bit count
constexpr int kSubmeshes = 8;

Mesh& MillionTriangleMesh() {
    static Mesh mesh = [] {
        Mesh m;
        std::vector<Vector3> vertices;
        for (int z = 0; z < kSide + 1; ++z) {
            for (int x = 0; x < kSide; ++x) vertices.push_back({x * 0.01f, 0.05f * (x % 7), z * 0.01f});
        }
        m.SetVertices(vertices);
        m.RecalculateNormals();
        for (const Vector3& v : vertices) m.uv.push_back({v.x, v.z});
        std::vector<int> grid;
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x + 1 < kSide; ++x) {
                int a = z * kSide + x, b = a + 1, c = a + kSide, d = c + 1;
                grid.insert(grid.end(), {a, c, b, b, c, d});
            }
        }
        for (int s = 0; s < kSubmeshes; ++s) m.SetTriangles(grid, static_cast<std::size_t>(s));
        return m;
    }();
    return mesh;
}

void TriangleRate(benchmark::State& state, const Mesh& mesh) {
    state.counters["triangles/s"] =
        benchmark::Counter(static_cast<double>(mesh.triangles.size() / 3) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_MeshBlobEncode(benchmark::State& state) {
    const Mesh& mesh = MillionTriangleMesh();
    for (auto _ : state) benchmark::DoNotOptimize(MeshSerializer::WriteMesh(&mesh, false));
    TriangleRate(state, mesh);
}
BENCHMARK(BM_MeshBlobEncode)->Unit(benchmark::kMillisecond);

void BM_MeshBlobDecode(benchmark::State& state) {
    const Mesh& mesh = MillionTriangleMesh();
    std::vector<std::uint8_t> blob = MeshSerializer::WriteMesh(&mesh, false);
    for (auto _ : state) benchmark::DoNotOptimize(MeshSerializer::ReadMeshData(blob));
    TriangleRate(state, mesh);
    state.SetBytesProcessed(static_cast<std::int64_t>(blob.size()) * state.iterations());
}
BENCHMARK(BM_MeshBlobDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
