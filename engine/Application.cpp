/*
 * Answers questions about the application by reading the running engine, reached through
 * Core::Get(). Identity, platform and command line come from the options that engine holds, while
 * folders, flags and events are its own members. Nothing is kept here, so the getters reflect the
 * engine's state at the moment of the call.
 */
#include "engine/Application.hpp"

#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

using detail::Core;

const std::string& Application::Identifier() { return Core::Get().options.identifier; }
const std::string& Application::ProductName() { return Core::Get().options.productName; }
const std::string& Application::CompanyName() { return Core::Get().options.companyName; }
const std::string& Application::Version() { return Core::Get().options.version; }
RuntimePlatform Application::Platform() { return Core::Get().options.platform; }
bool Application::IsMobilePlatform() {
    RuntimePlatform p = Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::IsEditor() {
    RuntimePlatform p = Platform();
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::OSXEditor;
}
// Looks at the pointer itself instead of calling Core::Get(), so with no current engine the answer
// is simply false.
bool Application::IsPlaying() { return Core::current != nullptr; }
const std::string& Application::PersistentDataPath() { return Core::Get().persistentDataPath; }
const std::string& Application::TemporaryCachePath() { return Core::Get().temporaryCachePath; }
const std::string& Application::DataPath() { return Core::Get().dataPath; }
const std::vector<std::string>& Application::GetCommandLineArgs() { return Core::Get().options.commandLine; }

// Only records the request: the caller goes on running after this returns. A later call replaces
// the exit code, so Quit(3) followed by Quit(0) leaves 0.
void Application::Quit(int exitCode) {
    Core& core = Core::Get();
    core.quitRequested = true;
    core.exitCode = exitCode;
}
bool Application::IsQuitting() { return Core::Get().quitRequested; }
bool Application::RunInBackground() { return Core::Get().runInBackground; }
void Application::SetRunInBackground(bool run) { Core::Get().runInBackground = run; }
bool Application::IsFocused() { return Core::Get().focused; }
bool Application::IsPaused() { return Core::Get().paused; }
// These events live in the engine, so a reference to one must not be kept beyond it.
Event<bool>& Application::OnFocusChanged() { return Core::Get().onFocusChanged; }
Event<bool>& Application::OnPauseChanged() { return Core::Get().onPauseChanged; }
Event<>& Application::OnQuitting() { return Core::Get().onQuitting; }

}  // namespace Zyvo::Engine
