// What the portal client spends on the main thread: building and writing one step statement (sent at every
// instruction step), and capturing one frame for screen sharing (flipped copy into 720 x 720, read-back as
// ARGB and the push to the plug-in), which at 30 frames per second must stay well inside a frame; beside it,
// the engine's general blit doing only the flipped copy.
#include <benchmark/benchmark.h>

#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Graphics.hpp"
#include "engine/testing/World.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "portal/CameraStreamer.hpp"
#include "portal/ScreenSharingPlugin.hpp"
#include "portal/XapiStatementFactory.hpp"

namespace {

using namespace Zyvo;

const char* kLaunchStatement = R"({"actor":{"name":"Ann Example","mbox":"mailto:ann@example.com"},
  "verb":{"id":"http://adlnet.gov/expapi/verbs/launched"},
  "object":{"id":"https://portal.zyvo.example/trekora/api/v1/activities/a1","definition":{"name":{"en-US":"Pump service"}}},
  "context":{"registration":"ec531277-b57b-4c15-8d91-d292c5b2b8f7","contextActivities":{"other":[
    {"id":"https://portal.zyvo.example/apps/com.zyvo.trainer","definition":{"type":"http://activitystrea.ms/schema/1.0/application"}}]},
    "extensions":{"https://vocab.zyvo.example/xapi/extensions/lrs-url":"https://lrs.zyvo.example/trekora/api/v1/statements"}}})";

void BM_StepStatement(benchmark::State& state) {
    Engine::Testing::World world;
    Portal::XapiStatementFactory factory(Portal::Xapi::Statement::FromJsonText(kLaunchStatement), "session-1",
                                         "device-1");
    Portal::Xapi::Score score = Portal::XapiStatementFactory::CreateScore(0.5f);
    for (auto _ : state) {
        auto statement = factory.CreateStepStartedStatement("Open the valve", "en-US", score, "step-1");
        benchmark::DoNotOptimize(statement.ToJsonArrayText());
    }
}
BENCHMARK(BM_StepStatement);

void BM_FrameCapture(benchmark::State& state) {
    Engine::Testing::World world;
    Platform::Android::AndroidSystem::Install();
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    world.Build([&] {
        auto& target = Engine::Assets::Create<Engine::RenderTexture>(width, height, 24);
        target.Create();
        auto& object = world.Create("Eye");
        object.AddComponent<Engine::Camera>([&](Engine::Camera& c) {
            c.clearFlags = Engine::CameraClearFlags::Nothing;
            c.SetTargetTexture(&target);
        });
        object.AddComponent<Portal::CameraStreamer>();
    });
    // Without streaming the frame costs only the engine's own work.
    if (state.range(2)) Portal::ScreenSharingPlugin::StartStreaming();
    world.Step(2, 1.0 / 30);
    int before = Platform::Android::AndroidSystem::ScreenSharing().framesPushed;
    for (auto _ : state) world.Step(1, 1.0 / 30);
    int captured = Platform::Android::AndroidSystem::ScreenSharing().framesPushed - before;
    state.counters["captured per frame"] =
        static_cast<double>(captured) / static_cast<double>(state.iterations());
    Portal::ScreenSharingPlugin::StopStreaming();
}
// The stream size itself (a plain flipped copy) and a 1280 x 720 camera picture scaled to it, each without
// and with streaming.
BENCHMARK(BM_FrameCapture)
    ->Args({720, 720, 0})
    ->Args({720, 720, 1})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Unit(benchmark::kMillisecond);

// The engine's general blit doing the same flipped copy alone, for comparison with the whole capture above.
void BM_EngineBlitFlipped(benchmark::State& state) {
    Engine::Testing::World world;
    auto& source = Engine::Assets::Create<Engine::RenderTexture>(720, 720, 24);
    auto& target = Engine::Assets::Create<Engine::RenderTexture>(720, 720, 16);
    source.Create();
    for (auto _ : state) Engine::Graphics::Blit(source, &target, {1, -1}, {0, 1});
}
BENCHMARK(BM_EngineBlitFlipped)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
