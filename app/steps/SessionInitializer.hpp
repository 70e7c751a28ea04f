#pragma once

#include "app/shell/WorkSessionServices.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Work {

// The boot component of a collaborative or work-instruction session: loads the front end's player scene next
// to the start-up scene, shows the loading screen, builds the session, starts the portal session, prepares
// and starts the job of a work-instruction session, connects to the room and fades the loading screen out. It
// also reconnects after the room connection fell back to the offline room.
class SessionInitializer : public Engine::SceneBehaviour, public Shell::ISessionInitializer {
    ZYVO_COMPONENT(SessionInitializer, Engine::SceneBehaviour)
public:
    static constexpr int PlayerSceneBuildIndex = 1;
    static constexpr int JobSystemViewId = 10;
    static constexpr float FadeDelaySeconds = 2;

    SessionInitializer() = default;

    // The first one created; later ones stay passive.
    static SessionInitializer* INSTANCE() { return _instance.Get(); }

    // Set on the component.
    Engine::Ref<Engine::SceneObject> _jobSystemBlueprint;
    float _fadeOutTime = 1;

    void InitializeSession();
    void Reconnect() override;
    // The job-system object of a job session, or null.
    Engine::SceneObject* JobSystem() const { return _jobSystem.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Coroutine LoadTargetPlayerScene();
    Engine::Coroutine SetUp();
    Engine::Coroutine FadeOutInitializeScreen();
    void Connect();
    Zyvo::Event<>* LeftRoomEvent() const;

    // What this one set up; a copy sets up its own.
    NotCopied<Engine::Ref<Engine::SceneObject>> _jobSystem;
    NotCopied<Engine::CoroutineHandle> _fade;
    inline static Engine::StaticInstance<SessionInitializer> _instance;
};

}  // namespace Zyvo::Work
