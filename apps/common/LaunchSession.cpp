/*
 * Takes the launch token from the command line, hands it to the Android layer, turns termination
 * signals into a flag, and finishes the portal session at the end. InstallPlatform uses the token
 * that the constructor stored, and QuitSignalled reads the flag that the handler sets. Finish
 * keeps the engine running until the session manager reports back.
 */
#include "apps/common/LaunchSession.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/Runtime.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "portal/PortalHost.hpp"
#include "portal/SessionManager.hpp"
#include "portal/UrlText.hpp"
#include "portal/ZyvoAppLauncher.hpp"

namespace Zyvo::FrontEnd {
namespace {

// A handler can interrupt the program almost anywhere, so it does no more than set a flag of the
// type the standard allows for this.
volatile std::sig_atomic_t g_quitSignalled = 0;

extern "C" void OnQuitSignal(int) { g_quitSignalled = 1; }

}  // namespace

LaunchSession::LaunchSession(const std::vector<std::string>& commandLine) {
    const std::string& prefix = Portal::ZyvoAppLauncher::CmdArgumentPrefix;
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        if (!commandLine[i].starts_with(prefix)) continue;
        // The first matching argument wins; the token is stored decoded, without its prefix.
        _token = Portal::UnescapeDataString(std::string_view(commandLine[i]).substr(prefix.size()));
        break;
    }
}

void LaunchSession::InstallPlatform(Engine::RuntimePlatform platform) const {
    using Platform::Android::AndroidSystem;
    AndroidSystem::Install();
    AndroidSystem::SetDataFolder(std::filesystem::path(Engine::Application::PersistentDataPath()) /
                                 "android");
    Portal::EnginePortalHost::BindAndroidSystem();
    if (platform == Engine::RuntimePlatform::Android && _token)
        AndroidSystem::SetStartIntentExtras({{Portal::ZyvoAppLauncher::AndroidArgumentsExtra, *_token}});
}

void LaunchSession::HandleQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool LaunchSession::QuitSignalled() { return g_quitSignalled != 0; }

std::size_t LaunchSession::Finish(Engine::Runtime& runtime, double delta) {
    std::optional<std::size_t> kept;
    Portal::SessionManager::FinishBeforeQuit([&](std::size_t n) { kept = n; });
    // The wait is bounded by the session manager's own deadline; frames go at their pace meanwhile.
    auto next = std::chrono::steady_clock::now();
    while (!kept) {
        runtime.Frame(delta);
        // Adding to the previous deadline, not to the current time, keeps one slow frame from
        // shifting the whole pace.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(delta));
        std::this_thread::sleep_until(next);
    }
    return *kept;
}

}  // namespace Zyvo::FrontEnd
