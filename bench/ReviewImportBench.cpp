// Model import into the room's nested objects: a model file of 10 top-level objects of 200 parts each (one
// cube mesh shared by all, collidable), read, baked and built frame by frame until the finished event, in
// parts per second. Frames are stepped back to back, so the figure is the import's own work, not the frame
// rate's.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/review/ZyvoEDeserializer.hpp"
#include "app/tools/ModelFileWriter.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/RoomClient.hpp"

using namespace Zyvo;
using namespace Zyvo::Engine;

namespace {

constexpr int kRoots = 10;
constexpr int kPartsPerRoot = 200;

std::filesystem::path WriteModel(Testing::World& world) {
    std::filesystem::path file = world.Folder() / "large.zyvoe";
    Mesh& cube = Assets::Create<Mesh>(Mesh::CreateCube());
    Material& paint = Assets::Create<Material>("Unlit/Color");
    Tools::ModelFileWriter writer;
    world.Build([&] {
        for (int r = 0; r < kRoots; ++r) {
            SceneObject& top = world.Create("Machine" + std::to_string(r));
            for (int p = 0; p < kPartsPerRoot; ++p) {
                SceneObject& part = world.Create("Part" + std::to_string(p), &top.GetTransform());
                part.GetTransform().SetLocalPosition({static_cast<float>(p), 0, 0});
                part.AddComponent<MeshFilter>().SetSharedMesh(&cube);
                part.AddComponent<MeshRenderer>().SetSharedMaterials({&paint});
                part.AddComponent<BoxCollider>();
            }
            writer.AddRoot(top, [&](const SceneObject& o) { return &o != &top; });
            Object::Destroy(top);
        }
    });
    world.Step();
    writer.Write(file);
    return file;
}

void BM_ImportLargeModel(benchmark::State& state) {
    Platform::Room::RoomClient client;
    Testing::World world;
    Resources::Create<Material>("SRPCollabMaterialMobile", "Unlit/Color");
    Resources::Create<Material>("SRPCollabMaterialMobileAlpha", "Unlit/Color");
    const std::filesystem::path file = WriteModel(world);
    Tools::ZyvoEDeserializer* importer = nullptr;
    SceneObject* parent = nullptr;
    world.Build([&] {
        parent = &world.Create("Model");
        importer = &world.Create("Importer")
                        .AddComponent<Tools::ZyvoEDeserializer>([&](Tools::ZyvoEDeserializer& d) {
                            d._createdObjectsParent = &parent->GetTransform();
                            d.SetClient(client);
                        });
    });
    int finished = 0;
    importer->OnFinishedLoadingFile().Add([&] { ++finished; });
    for (auto _ : state) {
        const int before = finished;
        importer->ImportZyvoEFile(file);
        while (finished == before) world.Step();
        state.PauseTiming();
        Transform& t = parent->GetTransform();
        while (t.ChildCount() > 0) Object::DestroyImmediate(&t.GetChild(0).GetSceneObject());
        state.ResumeTiming();
    }
    state.counters["parts/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kRoots * kPartsPerRoot, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ImportLargeModel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
