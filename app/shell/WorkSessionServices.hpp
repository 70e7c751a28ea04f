#pragma once

#include <string>

#include "app/shell/HighlightInteractionFlags.hpp"
#include "app/shell/ServiceSlot.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Shell {

// What the shell calls of the work session. The work subsystem implements these and registers them
// (`Register(this)` when its singleton is created, `Unregister(this)` when it goes).

// The session initializer: the reconnect button's action.
class ISessionInitializer : public RegisteredService<ISessionInitializer> {
public:
    virtual ~ISessionInitializer() = default;
    // Hides the UI controller's reconnect panel and joins the room again once the offline room is left.
    virtual void Reconnect() = 0;
};

// The running session's information (the session manager's current session info), as far as the shell reads
// it.
class ISessionInfoProvider : public RegisteredService<ISessionInfoProvider> {
public:
    virtual ~ISessionInfoProvider() = default;
    // False until the session information has been built.
    virtual bool HasSessionInfo() const = 0;
    // The ISA-95 job order of the session; empty for a session without a job.
    virtual std::string JobOrderID() const = 0;
    // The instructor's name from the launch statement; empty when it names none.
    virtual std::string Instructor() const = 0;
    // A stable identity of the instructor when the launch data carries one (empty otherwise); preferred over
    // the name when deciding instructor rights.
    virtual std::string InstructorId() const { return {}; }

    bool IsActivityJob() const { return !JobOrderID().empty(); }
};

// The one current web download of the session.
class IDownloadManager : public RegisteredService<IDownloadManager> {
public:
    virtual ~IDownloadManager() = default;
    // 0 to 1; 0 when no download is current.
    virtual float Progress() const = 0;
    virtual bool IsBusy() const = 0;
};

// The application's highlight helper (its action library): one flag set per object; the material keyword
// "_ENABLE_HIGHLIGHT" is on while any flag is set.
class IHighlightLibrary : public RegisteredService<IHighlightLibrary> {
public:
    virtual ~IHighlightLibrary() = default;
    virtual void StartHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) = 0;
    virtual void StopHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) = 0;

    // Through the registered helper; nothing without one or without an object.
    static void StartHighlight(Engine::SceneObject* object, HighlightInteractionFlags flags) {
        if (IHighlightLibrary* library = Registered(); library && object)
            library->StartHighlightObject(*object, flags);
    }
    static void StopHighlight(Engine::SceneObject* object, HighlightInteractionFlags flags) {
        if (IHighlightLibrary* library = Registered(); library && object)
            library->StopHighlightObject(*object, flags);
    }
};

}  // namespace Zyvo::Shell
