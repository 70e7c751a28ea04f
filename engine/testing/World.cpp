/*
 * Sets up an engine runtime whose folders lie in a fresh temporary directory, and steps it frame
 * by frame with a chosen delta. The constructor fills in the folder options and sets the console
 * echo before it creates the runtime, and the destructor undoes this in reverse order. The
 * stepping methods all turn their delta into a frame length through the same helper and then run
 * frames on the runtime.
 */
#include "engine/testing/World.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/Exceptions.hpp"
#include "engine/Time.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine::Testing {
namespace {

std::filesystem::path MakeFolder() {
    // mkdtemp replaces the six X characters in place, so the path must sit in a writable string,
    // which then holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zyvo-world-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw IOException("Cannot create a temporary folder for a test world.");
    return pattern;
}

void Place(std::string& field, const std::filesystem::path& folder, const char* name) {
    if (field.empty()) field = (folder / name).string();
}

}  // namespace

World::World(RuntimeOptions options) : _folder(MakeFolder()) {
    Place(options.settingsFolder, _folder, "config");
    Place(options.persistentDataPath, _folder, "persistent");
    Place(options.temporaryCachePath, _folder, "temp");
    Place(options.dataPath, _folder, "data");
    _echo = Console::Echo();
    Console::SetEcho(std::getenv("ZYVO_CONSOLE_ECHO") != nullptr);
    _runtime = std::make_unique<Runtime>(std::move(options));
}

World::~World() {
    // The runtime goes first, so its shutdown still finds the folder and runs under the world's
    // echo setting.
    _runtime.reset();
    Console::SetEcho(_echo);
    if (!_keepFolder) {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }
}

SceneObject& World::Create(std::string name, Transform* parent) {
    SceneObject& object = SceneObject::Create(std::move(name));
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

void World::Build(const std::function<void()>& build) {
    detail::Core& core = detail::Core::Get();
    core.SuspendAwake();
    try {
        build();
    } catch (...) {
        // Awake is resumed on the failing path as well, so an exception in the build function
        // doesn't leave it suspended.
        core.ResumeAwake();
        throw;
    }
    core.ResumeAwake();
}

// Zero or a negative delta means one fixed step.
double World::Delta(double given) const { return given > 0 ? given : Time::fixedDeltaTime(); }

void World::Step(int frames, double deltaSeconds) {
    double delta = Delta(deltaSeconds);
    for (int i = 0; i < frames; ++i) _runtime->Frame(delta);
}

void World::StepSeconds(double seconds, double deltaSeconds) {
    double delta = Delta(deltaSeconds);
    // A little slack so that 1 s in steps of 0.1 s is ten frames, not eleven.
    for (double elapsed = 0; elapsed < seconds - 1e-9; elapsed += delta) _runtime->Frame(delta);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and a limit of 0 still tests it once.
bool World::StepUntil(const std::function<bool()>& condition, int maxFrames, double deltaSeconds) {
    double delta = Delta(deltaSeconds);
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _runtime->Frame(delta);
    }
    return condition();
}

}  // namespace Zyvo::Engine::Testing
