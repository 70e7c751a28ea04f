/*
 * Connects the portal client to the running engine and lets another host take its place. The log
 * shorthands go through PortalHost(), which gives the installed host or the built-in one. Work
 * reaches the main thread in two ways: Post hands over a single closure, while EveryFrame adds a
 * poll to a list that a runtime hook runs. Plug-in messages enter through the receiver set by
 * BindAndroidSystem, are posted, and are then handed by Deliver to the components of the named
 * scene object.
 */
#include "portal/PortalHost.hpp"

#include <atomic>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/MainThread.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StoredSettings.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "portal/PluginMessageTarget.hpp"

namespace Zyvo::Portal {
namespace {

EnginePortalHost& BuiltInHost() {
    static EnginePortalHost host;
    return host;
}

// Null stands for the built-in host, so nothing has to be installed before the first use.
std::atomic<IPortalHost*> g_host{nullptr};

Engine::Runtime& RunningEngine() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime) throw InvalidOperationException("The portal client needs a running engine.");
    return *runtime;
}

void Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    Engine::SceneObject* object = Engine::SceneObject::Find(objectName);
    if (!object) {
        Engine::Console::LogWarning("No scene object named " + objectName + " receives " + method + ".");
        return;
    }
    bool received = false;
    // The call stands left of "||" so that it is not skipped once a target has accepted: every
    // target on the object gets the message.
    for (IPluginMessageTarget* target : object->GetComponents<IPluginMessageTarget>())
        received = target->ReceivePluginMessage(method, text) || received;
    if (!received)
        Engine::Console::LogWarning("SendMessage " + method + " has no receiver on " + objectName + ".");
}

}  // namespace

// The mutex guards added, which EveryFrame fills. Only Run touches active, which is why it can put
// polls back there without the lock.
struct EnginePortalHost::Polls {
    std::mutex mutex;
    std::vector<std::function<bool()>> active;
    std::vector<std::function<bool()>> added;

    void Add(std::function<bool()> poll) {
        std::lock_guard guard(mutex);
        added.push_back(std::move(poll));
    }

    void Run() {
        // Polls added while these run start at the next frame.
        std::vector<std::function<bool()>> running;
        {
            // The lock is released before any poll runs, so a poll may itself call EveryFrame
            // without a deadlock.
            std::lock_guard guard(mutex);
            for (auto& poll : added) active.push_back(std::move(poll));
            added.clear();
        }
        // The swap leaves active empty, and only polls that ask for another turn are put back, in
        // their former order.
        running.swap(active);
        for (auto& poll : running) {
            // Starts as false so that a poll that throws is logged and then dropped instead of
            // failing again in each frame.
            bool again = false;
            try {
                again = poll();
            } catch (const std::exception& error) {
                Engine::Console::LogException(error);
            }
            if (again) active.push_back(std::move(poll));
        }
    }
};

void EnginePortalHost::Log(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Info:
            return Engine::Console::Log(message);
        case LogLevel::Warning:
            return Engine::Console::LogWarning(message);
        case LogLevel::Error:
            return Engine::Console::LogError(message);
        case LogLevel::Exception:
            return Engine::Console::Write(Engine::LogType::Exception, message);
    }
}

void EnginePortalHost::Post(std::function<void()> closure) { Engine::MainThread::Post(std::move(closure)); }

void EnginePortalHost::EveryFrame(std::function<bool()> poll) {
    // Fetched first, so that without an engine the call throws before any state has changed.
    Engine::Runtime& runtime = RunningEngine();
    std::lock_guard guard(_mutex);
    // An expired pointer means that this is the first call or that the hook holding the list is
    // gone, and a new list is hooked into the current runtime. While the list lives, later calls
    // join it and add no second hook.
    std::shared_ptr<Polls> polls = _polls.lock();
    if (!polls) {
        polls = std::make_shared<Polls>();
        _polls = polls;
        runtime.AddHook(Engine::FramePhase::Poll, [polls] { polls->Run(); });
    }
    polls->Add(std::move(poll));
}

std::string EnginePortalHost::GetStoredString(std::string_view key) {
    return Engine::StoredSettings::GetString(key);
}

void EnginePortalHost::SetStoredString(std::string_view key, std::string_view value) {
    Engine::StoredSettings::SetString(key, value);
}

std::filesystem::path EnginePortalHost::PersistentDataPath() {
    return Engine::Application::PersistentDataPath();
}

std::filesystem::path EnginePortalHost::ConfigurationFolder() {
    return std::filesystem::path(Engine::StoredSettings::FilePath()).parent_path();
}

std::string EnginePortalHost::ApplicationIdentifier() { return Engine::Application::Identifier(); }

std::vector<std::string> EnginePortalHost::CommandLineArgs() {
    return Engine::Application::GetCommandLineArgs();
}

bool EnginePortalHost::IsAndroid() {
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android;
}

void EnginePortalHost::Quit() { Engine::Application::Quit(); }

void EnginePortalHost::BindAndroidSystem() {
    using Platform::Android::AndroidSystem;
    AndroidSystem::SetSettingLookup([](std::string_view key) -> std::optional<std::string> {
        // The runtime is tested first, so the settings are not touched without an engine. A
        // missing key gives none, which keeps it distinct from a key stored with empty text.
        if (!Engine::Runtime::Current() || !Engine::StoredSettings::HasKey(key)) return std::nullopt;
        return Engine::StoredSettings::GetString(key);
    });
    // Plug-ins call from their own threads; scene objects live on the main thread.
    AndroidSystem::SetMessageReceiver(
        [](std::string_view objectName, std::string_view method, std::string_view text) {
            // The views are copied into strings because the closure runs after this call has
            // returned, when the sender's text may be gone.
            Engine::MainThread::Post([objectName = std::string(objectName), method = std::string(method),
                                      text = std::string(text)] { Deliver(objectName, method, text); });
        });
}

IPortalHost& PortalHost() {
    // The acquire load pairs with the release store in SetPortalHost, so a thread that sees the
    // new pointer also sees the host behind it fully built.
    IPortalHost* host = g_host.load(std::memory_order_acquire);
    return host ? *host : BuiltInHost();
}

void SetPortalHost(IPortalHost* host) { g_host.store(host, std::memory_order_release); }

void LogInfo(std::string_view message) { PortalHost().Log(LogLevel::Info, message); }
void LogWarning(std::string_view message) { PortalHost().Log(LogLevel::Warning, message); }
void LogError(std::string_view message) { PortalHost().Log(LogLevel::Error, message); }
void LogException(const std::exception& error) { PortalHost().Log(LogLevel::Exception, error.what()); }
void LogException(const std::exception_ptr& error) {
    // A null pointer holds no exception and writes no log entry.
    if (error) PortalHost().Log(LogLevel::Exception, ExceptionText(error));
}
void LogException(const Error& error) { PortalHost().Log(LogLevel::Exception, error.Message); }

std::string ExceptionText(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined behaviour, so it is answered before the try block.
    if (!error) return {};
    try {
        // A stored exception can be examined only by throwing it again and catching it; one not
        // derived from std::exception has no message to read and gets a fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Zyvo::Portal
