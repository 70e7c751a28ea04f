// Frames per second of the engine's CPU rasteriser drawing 10 000 depth-tested, vertex-coloured triangles
// at 1280 x 720 through a camera, beside Mesa's off-screen software renderer (OSMesa) drawing the very same
// triangles with the same matrices; prints the ratio of the times per frame and how many pixels agree.
// LP_NUM_THREADS and ZYVO_RASTER_THREADS set the threads of either side (both use several by default).
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/testing/World.hpp"

namespace {

using namespace Zyvo::Engine;

constexpr int Width = 1280, Height = 720, Triangles = 10000;

// Triangles scattered through the view volume between 4 and 16 units in front of the camera, each about a
// fifth of a unit across, with a colour per vertex.
Mesh MakeScene() {
    Mesh mesh("Scatter");
    mesh.SetIndexFormat(IndexFormat::UInt32);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), depth(4, 16), tone(0.1f, 1);
    std::vector<Vector3> vertices;
    for (int t = 0; t < Triangles; ++t) {
        float z = depth(random);
        Vector3 centre{unit(random) * z * 0.75f, unit(random) * z * 0.42f, z};
        for (int k = 0; k < 3; ++k) {
            vertices.push_back(centre + Vector3(unit(random), unit(random), unit(random)) * 0.2f);
            mesh.colors.push_back(Color(tone(random), tone(random), tone(random), 1));
        }
    }
    mesh.SetVertices(std::move(vertices));
    std::vector<int> indices(static_cast<std::size_t>(Triangles) * 3);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    mesh.SetTriangles(std::move(indices));
    return mesh;
}

struct Results {
    double ours = 0, mesa = 0;
    std::vector<Color32> oursPixels;
    std::vector<std::uint8_t> mesaPixels;
} results;

struct EngineScene {
    Testing::World world;
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    Mesh* mesh = nullptr;

    EngineScene() {
        world.Build([&] {
            target = &Assets::Create<RenderTexture>(Width, Height, 24);
            SceneObject& eye = world.Create("Camera");
            camera = &eye.AddComponent<Camera>([&](Camera& c) {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color::Black();
                c.nearClipPlane = 0.3f;
                c.farClipPlane = 100;
                c.SetTargetTexture(target);
            });
            mesh = &Assets::Create<Mesh>(MakeScene());
            SceneObject& cloud = world.Create("Cloud");
            cloud.AddComponent<MeshFilter>().SetSharedMesh(mesh);
            auto& material = Assets::Create<Material>("Unlit/Color");
            material.SetFloat("_Cull", 0);
            cloud.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        });
    }
};

EngineScene& Scene() {
    static EngineScene* scene = new EngineScene();
    return *scene;
}

void BM_EngineRasterizer(benchmark::State& state) {
    EngineScene& scene = Scene();
    for (auto _ : state) {
        scene.camera->Render();
        benchmark::DoNotOptimize(scene.target->ColorData());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    results.oursPixels = scene.target->Pixels32();
}

void BM_MesaOffscreen(benchmark::State& state) {
    EngineScene& scene = Scene();
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (!context) {
        state.SkipWithError("OSMesa context could not be created");
        return;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(Width) * Height * 4);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, Width, Height)) {
        state.SkipWithError("OSMesa could not make the context current");
        OSMesaDestroyContext(context);
        return;
    }
    const Mesh& mesh = *scene.mesh;
    std::vector<float> positions, colors;
    for (const Vector3& v : mesh.vertices) positions.insert(positions.end(), {v.x, v.y, v.z});
    for (const Color& c : mesh.colors) colors.insert(colors.end(), {c.r, c.g, c.b, c.a});
    std::vector<GLuint> indices(mesh.triangles.begin(), mesh.triangles.end());

    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&scene.camera->ProjectionMatrix().m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(&scene.camera->WorldToCameraMatrix().m[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glColorPointer(4, GL_FLOAT, 0, colors.data());
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
        glFinish();
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    results.mesaPixels = buffer;
    OSMesaDestroyContext(context);
}

class Collect : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double perFrame = run.GetAdjustedRealTime();
            if (run.benchmark_name().find("Engine") != std::string::npos) results.ours = perFrame;
            if (run.benchmark_name().find("Mesa") != std::string::npos) results.mesa = perFrame;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_EngineRasterizer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesaOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (results.ours > 0 && results.mesa > 0) {
        std::size_t agree = 0, total = results.oursPixels.size();
        for (std::size_t i = 0; i < total && i * 4 + 3 < results.mesaPixels.size(); ++i) {
            Color32 a = results.oursPixels[i];
            const std::uint8_t* b = &results.mesaPixels[i * 4];
            if (std::abs(a.r - b[0]) <= 8 && std::abs(a.g - b[1]) <= 8 && std::abs(a.b - b[2]) <= 8) ++agree;
        }
        const char* mesaThreads = std::getenv("LP_NUM_THREADS");
        const char* ourThreads = std::getenv("ZYVO_RASTER_THREADS");
        std::printf("\n%d triangles at %dx%d: engine %.2f ms/frame (%.1f fps, %s threads), Mesa %.2f ms/frame (%.1f fps, %s threads)\n",
                    Triangles, Width, Height, results.ours, 1000 / results.ours, ourThreads ? ourThreads : "default",
                    results.mesa, 1000 / results.mesa, mesaThreads ? mesaThreads : "default");
        std::printf("engine time / Mesa time = %.2f (bar: 4.00); pixels agreeing within 8 levels: %.2f%%\n",
                    results.ours / results.mesa, 100.0 * static_cast<double>(agree) / static_cast<double>(total));
    }
    benchmark::Shutdown();
    return 0;
}
