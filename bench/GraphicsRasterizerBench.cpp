// Times per frame of the engine's CPU rasteriser beside Mesa's off-screen software renderer (OSMesa), both
// drawing the very same triangles with the same matrices at 1280 x 720, scene by scene: vertex colours,
// textured, lit (a directional light and ambient light, per vertex), alpha-blended, and large textured
// quads. Both sides get the same number of threads, --threads=N (default 4), which sets ZYVO_RASTER_THREADS
// and LP_NUM_THREADS before either starts. Each scene's pictures are compared before its time is reported:
// how many pixels agree within 8 levels, and how many pixels one side covers and the other does not.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/testing/World.hpp"

namespace {

using namespace Zyvo::Engine;

// Draws five scenes through the engine and through OSMesa and compares time and picture.
// EngineScenes builds one world with a mesh and an object per scene; EngineFrame shows one object
// and renders it, while MesaFrame takes the same mesh, camera matrices, texture and light from
// that world and draws them in one shared context. Both leave their last picture in the maps ours
// and mesa, where Collect also puts the best time. The Mesa run of a scene has to come before the
// engine run, which checks itself against the stored picture, and main prints the table last.
constexpr int Width = 1280, Height = 720, Triangles = 10000;
const Color Ambient(0.2f, 0.2f, 0.2f, 1);
const Vector3 LightEuler(50, -30, 0);
constexpr float LightIntensity = 0.8f;

enum class Kind { Colours, Textured, Lit, Blended, Quads };
// name becomes the middle part of the benchmark name and Collect matches it back to its entry, so
// it must be unique and contain no slash.
struct SceneInfo {
    Kind kind;
    const char* name;
    bool textured;
    // The least share of pixels agreeing within 8 levels for the picture to count as right.
    double agreementBar;
};
const SceneInfo scenes[] = {
    {Kind::Colours, "colours", false, 0.999}, {Kind::Textured, "textured", true, 0.995},
    {Kind::Lit, "lit", false, 0.999},         {Kind::Blended, "blended", false, 0.995},
    {Kind::Quads, "quads", true, 0.995},
};

// Triangles scattered through the view volume between 4 and 16 units in front of the camera, each about a
// fifth of a unit across (quads: 400 of about 1.5 units, facing the camera), with a colour, a normal and
// texture coordinates per vertex.
Mesh MakeMesh(Kind kind) {
    Mesh mesh("Scatter");
    mesh.SetIndexFormat(IndexFormat::UInt32);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), depth(4, 16), tone(0.1f, 1), coordinate(-0.5f, 1.5f);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    const float alpha = kind == Kind::Blended ? 0.5f : 1.0f;
    if (kind == Kind::Quads) {
        for (int q = 0; q < 400; ++q) {
            float z = depth(random);
            // The spread grows with z to follow the widening view: at z = 4 the centre lies within
            // 3 units sideways and 1.68 up or down, at z = 16 within 12 and 6.72.
            Vector3 centre{unit(random) * z * 0.75f, unit(random) * z * 0.42f, z};
            float half = 0.75f;
            int base = static_cast<int>(vertices.size());
            const Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            for (const Vector2& c : corners) {
                vertices.push_back(centre + Vector3(c.x * half, c.y * half, unit(random) * 0.2f));
                // The corners map to 0 and 3, so the texture repeats three times along each side
                // and needs the Repeat wrap mode.
                mesh.uv.push_back({(c.x + 1) * 1.5f, (c.y + 1) * 1.5f});
            }
            // Both triangles share the diagonal from base to base + 2; the third quad, with base
            // 8, gives 8, 9, 10 and 8, 10, 11.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        mesh.SetVertices(std::move(vertices));
        mesh.SetTriangles(std::move(indices));
        return mesh;
    }
    for (int t = 0; t < Triangles; ++t) {
        float z = depth(random);
        Vector3 centre{unit(random) * z * 0.75f, unit(random) * z * 0.42f, z};
        for (int k = 0; k < 3; ++k) {
            vertices.push_back(centre + Vector3(unit(random), unit(random), unit(random)) * 0.2f);
            mesh.colors.push_back(Color(tone(random), tone(random), tone(random), alpha));
            mesh.uv.push_back({coordinate(random), coordinate(random)});
            mesh.normals.push_back(Vector3(unit(random), unit(random), -1).Normalized());
            indices.push_back(static_cast<int>(indices.size()));
        }
    }
    // All attributes are drawn for every triangle and the unwanted ones dropped only here, so the
    // random sequence, and with it the triangles' positions, is the same for the four scattered
    // kinds.
    if (kind == Kind::Textured) mesh.colors.clear();
    if (kind != Kind::Lit) mesh.normals.clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(indices));
    return mesh;
}

// 256 x 256: a checkerboard of 32-texel squares shaded by a diagonal ramp, never darker than 48.
Texture2D& MakeTexture() {
    auto& texture = Assets::Create<Texture2D>(256, 256);
    std::vector<Color32> pixels(256 * 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            bool light = ((x / 32) + (y / 32)) % 2 == 0;
            // x + y runs from 0 to 510, so the ramp runs from 48 to 48 + 207 = 255 and fits a
            // byte; at x + y = 255 it is 48 + 103 = 151.
            auto ramp = static_cast<std::uint8_t>(48 + (x + y) * 207 / 510);
            pixels[static_cast<std::size_t>(y * 256 + x)] =
                light ? Color32(ramp, 255, static_cast<std::uint8_t>(255 - ramp / 2), 255)
                      : Color32(ramp, 64, 96, 255);
        }
    }
    texture.SetPixels32(pixels);
    texture.SetFilterMode(FilterMode::Bilinear);
    texture.SetWrapMode(TextureWrapMode::Repeat);
    return texture;
}

struct Picture {
    double milliseconds = 0;
    std::vector<std::uint8_t> rgba;
};
std::map<Kind, Picture> ours, mesa;

struct EngineScenes {
    Testing::World world;
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    Texture2D* texture = nullptr;
    std::map<Kind, SceneObject*> objects;
    std::map<Kind, Mesh*> meshes;
    Vector3 lightDirection;

    EngineScenes() {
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
            SceneObject& sun = world.Create("Sun");
            sun.GetTransform().SetRotation(Quaternion::Euler(LightEuler.x, LightEuler.y, LightEuler.z));
            sun.AddComponent<Light>([](Light& l) {
                l.type = LightType::Directional;
                l.intensity = LightIntensity;
            });
            // Negated because GL wants the direction towards the light, while Forward points the
            // way the light shines.
            lightDirection = -sun.GetTransform().Forward();
            RenderSettings::SetAmbientLight(Ambient);
            texture = &MakeTexture();
            for (const SceneInfo& info : scenes) {
                Mesh* mesh = &Assets::Create<Mesh>(MakeMesh(info.kind));
                meshes[info.kind] = mesh;
                SceneObject& object = world.Create(info.name);
                object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
                const char* shader = info.kind == Kind::Lit       ? "Standard"
                                     : info.kind == Kind::Blended ? "Unlit/Transparent"
                                     : info.textured              ? "Unlit/Texture"
                                                                  : "Unlit/Color";
                auto& material = Assets::Create<Material>(shader);
                material.SetFloat("_Cull", 0);
                if (info.textured) material.SetMainTexture(texture);
                object.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
                object.SetActive(false);
                objects[info.kind] = &object;
            }
        });
    }
    void Show(Kind kind) {
        for (auto& [k, object] : objects) object->SetActive(k == kind);
    }
};

// The world is made on the first call and never deleted, so no destructor runs at program exit.
// MesaFrame and EngineFrame both call this ahead of their timed loops.
EngineScenes& Engine() {
    static EngineScenes* scenes = new EngineScenes();
    return *scenes;
}

// The copy relies on Color32 being exactly four bytes in the order red, green, blue, alpha, the
// layout of the OSMesa buffer.
std::vector<std::uint8_t> Bytes(const std::vector<Color32>& pixels) {
    std::vector<std::uint8_t> out(pixels.size() * 4);
    std::memcpy(out.data(), pixels.data(), out.size());
    return out;
}

void EngineFrame(benchmark::State& state, Kind kind) {
    EngineScenes& scenes = Engine();
    scenes.Show(kind);
    for (auto _ : state) {
        scenes.camera->Render();
        benchmark::DoNotOptimize(scenes.target->ColorData());
    }
    // Reading back after the loop keeps it out of the frame time; nothing in the scene moves, so
    // the last frame stands for all.
    ours[kind].rgba = Bytes(scenes.target->Pixels32());
}

// One context for every scene, made on first use.
struct MesaContext {
    OSMesaContext context = nullptr;
    // OSMesa draws straight into this memory, 1280 x 720 x 4 = 3686400 bytes, so the vector must
    // not be resized or freed while the context is current.
    std::vector<std::uint8_t> buffer =
        std::vector<std::uint8_t>(static_cast<std::size_t>(Width) * Height * 4);
    GLuint texture = 0;
    bool ready = false;
    MesaContext() {
        context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
        if (!context) return;
        // GL calls need a current context, so ready is set only after this succeeds; otherwise
        // MesaFrame reports an error and returns.
        if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, Width, Height)) return;
        ready = true;
    }
};

MesaContext& Mesa() {
    static MesaContext* context = new MesaContext();
    return *context;
}

// GL state outlives a scene because the context is shared, so each optional feature is either
// enabled or disabled explicitly on every call.
void MesaFrame(benchmark::State& state, const SceneInfo& info) {
    MesaContext& gl = Mesa();
    if (!gl.ready) {
        state.SkipWithError("OSMesa context could not be created");
        return;
    }
    EngineScenes& scenes = Engine();
    const Mesh& mesh = *scenes.meshes[info.kind];
    // GL keeps only pointers to these arrays, so they must stay alive and unchanged until the last
    // draw call.
    std::vector<float> positions, colors, uvs, normals;
    for (const Vector3& v : mesh.vertices) positions.insert(positions.end(), {v.x, v.y, v.z});
    for (const Color& c : mesh.colors) colors.insert(colors.end(), {c.r, c.g, c.b, c.a});
    for (const Vector2& t : mesh.uv) uvs.insert(uvs.end(), {t.x, t.y});
    for (const Vector3& n : mesh.normals) normals.insert(normals.end(), {n.x, n.y, n.z});
    std::vector<GLuint> indices(mesh.triangles.begin(), mesh.triangles.end());

    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    // glLoadMatrixf reads 16 consecutive floats column by column, so the engine's matrix must be
    // stored that way.
    glLoadMatrixf(&scenes.camera->ProjectionMatrix().m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(&scenes.camera->WorldToCameraMatrix().m[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    if (!colors.empty()) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colors.data());
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        // The current colour is undefined after drawing with a colour array, so it is set to
        // white, which leaves a modulated texture unchanged.
        glColor4f(1, 1, 1, 1);
    }
    if (info.textured) {
        if (!gl.texture) {
            glGenTextures(1, &gl.texture);
            glBindTexture(GL_TEXTURE_2D, gl.texture);
            const auto& texels = scenes.texture->Pixels32();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            // No mipmaps are uploaded, and the default minifying filter would need them.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        glBindTexture(GL_TEXTURE_2D, gl.texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, uvs.data());
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (info.kind == Kind::Lit) {
        // The same light: its direction in world space is given under the view matrix, like the vertices.
        const GLfloat direction[4] = {scenes.lightDirection.x, scenes.lightDirection.y,
                                      scenes.lightDirection.z, 0};
        const GLfloat diffuse[4] = {LightIntensity, LightIntensity, LightIntensity, 1};
        const GLfloat none[4] = {0, 0, 0, 1};
        const GLfloat ambient[4] = {Ambient.r, Ambient.g, Ambient.b, 1};
        // The fourth component, 0, makes this a directional light. The call must follow the
        // loading of the view matrix, because GL transforms the vector at this point.
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        glLightfv(GL_LIGHT0, GL_AMBIENT, none);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        // Ambient light enters only here, as the light's own ambient term is zero; a surface
        // facing the light gets 0.2 + 0.8 = 1 times its vertex colour.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_NORMALIZE);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, normals.data());
    } else {
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    if (info.kind == Kind::Blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Without depth writes, blended triangles do not hide each other, and all of them mix in index
    // order.
    const bool writesDepth = info.kind != Kind::Blended;
    for (auto _ : state) {
        // A clear only touches depth that may be written.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDepthMask(writesDepth ? GL_TRUE : GL_FALSE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
        // Waits until the pixels are drawn; otherwise the time might cover only the queuing of
        // commands.
        glFinish();
        benchmark::DoNotOptimize(gl.buffer.data());
    }
    // A copy is needed because the next scene draws into the same buffer.
    mesa[info.kind].rgba = gl.buffer;
}

struct Comparison {
    double agree = 0, coverageMismatch = 0;
};

Comparison Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Comparison c;
    // Pixels are paired by index, so both pictures need the same size and row order. If either is
    // empty, total is 0 and both results stay 0.
    std::size_t total = std::min(a.size(), b.size()) / 4, agree = 0, mismatch = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const std::uint8_t* p = &a[i * 4];
        const std::uint8_t* q = &b[i * 4];
        // The bytes are promoted to int, so differences may be negative before abs: 100 and 108
        // agree, 100 and 109 do not. Alpha is left out.
        if (std::abs(p[0] - q[0]) <= 8 && std::abs(p[1] - q[1]) <= 8 && std::abs(p[2] - q[2]) <= 8) ++agree;
        // A pixel counts as covered when it is not pure black, the clear colour on both sides.
        bool coveredA = p[0] || p[1] || p[2], coveredB = q[0] || q[1] || q[2];
        if (coveredA != coveredB) ++mismatch;
    }
    if (total > 0) {
        c.agree = static_cast<double>(agree) / static_cast<double>(total);
        c.coverageMismatch = static_cast<double>(mismatch);
    }
    return c;
}

class Collect : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions: each repetition's own time, the best one kept; the mean, median and spread rows
            // are not times of a frame.
            if (run.run_type != Run::RT_Iteration) continue;
            // "Engine/lit/real_time"
            std::string name = run.benchmark_name();
            // For "Engine/lit/real_time" the slashes are at 6 and 10, giving "Engine" and "lit".
            // Without a second slash the length is huge and substr stops at the end of the name.
            std::size_t first = name.find('/'), second = name.find('/', first + 1);
            if (first == std::string::npos) continue;
            std::string side = name.substr(0, first), scene = name.substr(first + 1, second - first - 1);
            for (const SceneInfo& info : scenes) {
                // A failed run, such as an engine picture below its bar, adds no time.
                if (scene != info.name || run.error_occurred) continue;
                double& best = (side == "Engine" ? ours : mesa)[info.kind].milliseconds;
                const double time = run.GetAdjustedRealTime();
                if (best <= 0 || time < best) best = time;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Takes --threads out of argv by moving the other arguments forward; kept never passes i, so no
// unread argument is overwritten. If the option is repeated, the last value wins.
int PinThreads(int& argc, char** argv) {
    int threads = 4;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--threads=", 10) == 0) {
            threads = std::atoi(argv[i] + 10);
            // atoi gives 0 for text that is no number, which the lower limit rejects.
            if (threads < 1 || threads > 64) {
                std::fprintf(stderr, "--threads must be between 1 and 64\n");
                std::exit(2);
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    std::string text = std::to_string(threads);
    setenv("ZYVO_RASTER_THREADS", text.c_str(), 1);
    setenv("LP_NUM_THREADS", text.c_str(), 1);
    return threads;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come first, or the benchmark library would report --threads as unrecognised.
    int threads = PinThreads(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    for (const SceneInfo& info : scenes) {
        // Mesa first: the engine's run checks its picture against Mesa's.
        benchmark::RegisterBenchmark((std::string("Mesa/") + info.name).c_str(),
                                     [&info](benchmark::State& state) { MesaFrame(state, info); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(
            (std::string("Engine/") + info.name).c_str(),
            [&info](benchmark::State& state) {
                EngineFrame(state, info.kind);
                auto it = mesa.find(info.kind);
                // If a filter left the Mesa run out, there is no picture to compare with and the
                // engine run keeps only its time.
                if (it == mesa.end() || it->second.rgba.empty()) return;
                Comparison c = Compare(ours[info.kind].rgba, it->second.rgba);
                state.counters["agree%"] = c.agree * 100;
                state.counters["cover-diff"] = c.coverageMismatch;
                if (c.agree < info.agreementBar) {
                    static std::string message;
                    message = "the picture differs from Mesa's: " + std::to_string(c.agree * 100) + "% agree";
                    state.SkipWithError(message.c_str());
                }
            })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%dx%d, threads: engine %d (ZYVO_RASTER_THREADS), Mesa %d (LP_NUM_THREADS)\n", Width,
                Height, threads, threads);
    std::printf("%-10s %10s %10s %8s %8s %10s %12s\n", "scene", "engine ms", "Mesa ms", "ratio", "bar",
                "agree %", "cover diff");
    for (const SceneInfo& info : scenes) {
        const Picture &e = ours[info.kind], &m = mesa[info.kind];
        // A scene that was filtered out or failed on either side gets no row.
        if (e.milliseconds <= 0 || m.milliseconds <= 0) continue;
        Comparison c = Compare(e.rgba, m.rgba);
        // ratio is engine time over Mesa time, so 6 ms against 4 ms prints 1.50 and less than 1
        // means the engine is faster. bar is the limit to read it against, and is only printed,
        // not enforced.
        std::printf("%-10s %10.2f %10.2f %8.2f %8.2f %10.3f %12.0f\n", info.name, e.milliseconds,
                    m.milliseconds, e.milliseconds / m.milliseconds, info.textured ? 1.5 : 1.0, c.agree * 100,
                    c.coverageMismatch);
    }
    benchmark::Shutdown();
    return 0;
}
