// Mesh blob encode and decode of a one-million-triangle mesh (the most vertices a blob holds, the triangles
// spread over eight submeshes), in triangles per second; and the frames per second that the recorders
// sustain at 1280 x 720: the MP4 recorder (colour conversion and encoding), the frame recorder end to end
// (camera clear, read-back, queue, BMP files) and the BMP writer alone. Model files: reading and writing a
// scene graph of 20 000 nodes (100 top-level objects of 200 parts each, 500 materials, one mesh record per
// top-level object), in nodes per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/tools/BitmapEncoder.hpp"
#include "app/tools/MP4Recorder.hpp"
#include "app/tools/MeshSerializer.hpp"
#include "app/tools/ModelFileReader.hpp"
#include "app/tools/ModelFileWriter.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "app/tools/ScreenRecorder.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/testing/World.hpp"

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
    state.counters["triangles/s"] = benchmark::Counter(
        static_cast<double>(mesh.triangles.size() / 3) * static_cast<double>(state.iterations()),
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

constexpr int kWidth = 1280, kHeight = 720, kFrames = 60;

void FrameRate(benchmark::State& state) {
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(kFrames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MP4Recorder720p(benchmark::State& state) {
    Testing::World world;
    // A moving gradient, so the encoder has real work.
    std::vector<std::vector<std::uint8_t>> frames(8, std::vector<std::uint8_t>(kWidth * kHeight * 4));
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (int i = 0; i < kWidth * kHeight; ++i) {
            frames[f][4 * i] = static_cast<std::uint8_t>(i % kWidth + f * 9);
            frames[f][4 * i + 1] = static_cast<std::uint8_t>(i / kWidth);
            frames[f][4 * i + 2] = static_cast<std::uint8_t>(f * 30);
            frames[f][4 * i + 3] = 255;
        }
    }
    const std::string folder = Application::TemporaryCachePath() + "/bench-mp4";
    for (auto _ : state) {
        Zyvo::Tools::MP4Recorder recorder(kWidth, kHeight, 30, 0, 0, nullptr, 5909760, 3, folder);
        for (int i = 0; i < kFrames; ++i) recorder.CommitFrame(frames[i % frames.size()], i / 30.0);
        recorder.Dispose();
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    FrameRate(state);
}
BENCHMARK(BM_MP4Recorder720p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScreenRecorder720p(benchmark::State& state) {
    Testing::World world;
    Camera* camera = nullptr;
    Zyvo::Tools::ScreenRecorder* recorder = nullptr;
    world.Build([&] {
        auto& object = world.Create("Camera");
        camera = &object.AddComponent<Camera>([](Camera& c) {
            c.clearFlags = CameraClearFlags::SolidColor;
            c.SetTargetTexture(&Assets::Create<RenderTexture>(kWidth, kHeight, 24));
        });
        recorder = &object.AddComponent<Zyvo::Tools::ScreenRecorder>(
            [](Zyvo::Tools::ScreenRecorder& r) { r.maxFrames = kFrames - 1; });
    });
    for (auto _ : state) {
        recorder->StartCapturing(*camera);
        world.Step(kFrames, 1.0 / 30);
        recorder->FinishCapturing();
    }
    FrameRate(state);
    state.counters["dropped"] = recorder->DroppedFrames();
}
BENCHMARK(BM_ScreenRecorder720p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BitmapWrite720p(benchmark::State& state) {
    std::vector<std::uint8_t> rgb(kWidth * kHeight * 3, 77);
    const auto path = std::filesystem::temp_directory_path() / "zyvo-bench-frame.bmp";
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            Zyvo::Tools::BitmapEncoder::WriteBitmap(file, kWidth, kHeight, rgb);
        }
    }
    std::filesystem::remove(path);
    FrameRate(state);
}
BENCHMARK(BM_BitmapWrite720p)->Unit(benchmark::kMillisecond);

constexpr int kRoots = 100, kPartsPerRoot = 200, kMaterials = 500;

// A wide and shallow assembly: each top-level object holds its parts in chains of ten.
Zyvo::Tools::SerializeRoot LargeModel() {
    using namespace Zyvo::Tools;
    SerializeRoot root;
    for (int m = 0; m < kMaterials; ++m) {
        SerializableCollabMaterial material;
        material._matName = "Material " + std::to_string(m);
        root._materialDic.emplace(m, material);
    }
    for (int r = 0; r < kRoots; ++r) {
        GOSerialized top;
        top._name = "Assembly " + std::to_string(r);
        top._meshIndex = r;
        NestedObjectInformationDic parts;
        std::vector<GOSerialized> chain;
        for (int p = 0; p < kPartsPerRoot; ++p) {
            GOSerialized node;
            node._name = "Part " + std::to_string(p);
            node._uniqueIdentifier = "Part uID_" + std::to_string(r * kPartsPerRoot + p);
            node._transPos = {0.1f * p, 0, 0};
            node._transRot = {0, 0, 0, 1};
            node._transSca = {1, 1, 1};
            node._materialIdx = {p % kMaterials, (p + 1) % kMaterials};
            node._meshIndex = r;
            node._iD = p;
            node._parameterFlags = ParameterFlags::HasMesh | ParameterFlags::IsInteractable;
            SerializableNestedObjectInformation information;
            information._ID = p;
            information._ParentID = p % 10 == 0 ? -1 : p - 1;
            if (p % 10 != 9) information._NestedChildrenID.push_back(p + 1);
            parts.emplace(p, information);
            chain.push_back(std::move(node));
            if (p % 10 == 9) {
                for (std::size_t i = chain.size() - 1; i > 0; --i)
                    chain[i - 1]._children.push_back(std::move(chain[i]));
                top._children.push_back(std::move(chain[0]));
                chain.clear();
            }
        }
        root._Roots.push_back(std::move(top));
        root._nestedObjectInformationDicList.push_back(std::move(parts));
    }
    return root;
}

void NodeRate(benchmark::State& state) {
    state.counters["nodes/s"] = benchmark::Counter(
        static_cast<double>(kRoots * (kPartsPerRoot + 1)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void BM_SceneGraphWrite(benchmark::State& state) {
    Zyvo::Tools::SerializeRoot root = LargeModel();
    for (auto _ : state) benchmark::DoNotOptimize(Zyvo::Tools::SceneGraphSerializer::Write(root));
    NodeRate(state);
}
BENCHMARK(BM_SceneGraphWrite)->Unit(benchmark::kMillisecond);

void BM_SceneGraphRead(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Zyvo::Tools::SceneGraphSerializer::Write(LargeModel());
    state.counters["graph bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) benchmark::DoNotOptimize(Zyvo::Tools::SceneGraphSerializer::Read(bytes));
    NodeRate(state);
}
BENCHMARK(BM_SceneGraphRead)->Unit(benchmark::kMillisecond);

// The whole file: inflating the entry, the graph and 100 mesh records of 2 000 triangles.
void BM_ModelFileRead(benchmark::State& state) {
    Mesh mesh;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < 1000; ++i) {
        vertices.insert(vertices.end(), {{i * 1.0f, 0, 0}, {i * 1.0f, 1, 0}, {i * 1.0f, 0, 1}});
        triangles.insert(triangles.end(), {3 * i, 3 * i + 1, 3 * i + 2, 3 * i, 3 * i + 2, 3 * i + 1});
    }
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    std::vector<Zyvo::Tools::MeshRecord> meshes;
    for (int r = 0; r < kRoots; ++r) meshes.push_back({r, MeshSerializer::WriteMesh(&mesh, false)});
    std::vector<std::uint8_t> file = Zyvo::Tools::ModelFileWriter::Archive(LargeModel(), meshes);
    state.counters["file bytes"] = static_cast<double>(file.size());
    for (auto _ : state) benchmark::DoNotOptimize(Zyvo::Tools::ModelFileReader::Read(file));
    NodeRate(state);
}
BENCHMARK(BM_ModelFileRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
