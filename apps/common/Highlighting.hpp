#pragma once

#include <map>

#include "app/shell/WorkSessionServices.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"

namespace Zyvo::FrontEnd {

// The highlight the shell asks for (a selection, a pointer resting on an interactable): the object's
// silhouette tinted on the player's camera while any reason for it holds.
class HighlightLibrary : public Engine::SceneBehaviour, public Shell::IHighlightLibrary {
    ZYVO_COMPONENT(HighlightLibrary, Engine::SceneBehaviour)
public:
    void StartHighlightObject(Engine::SceneObject& object, Shell::HighlightInteractionFlags flags) override;
    void StopHighlightObject(Engine::SceneObject& object, Shell::HighlightInteractionFlags flags) override;
    // The reasons the object is highlighted for; None when it is not.
    Shell::HighlightInteractionFlags FlagsOf(const Engine::SceneObject& object) const;

    void Awake() override { Register(this); }
    void OnDestroy() override { Unregister(this); }

private:
    std::map<const Engine::SceneObject*,
             std::pair<Engine::Ref<Engine::SceneObject>, Shell::HighlightInteractionFlags>>
        _reasons;
};

// The player camera's compositor with its highlight effect, and the library that drives it.
void AddHighlighting(Engine::Camera& camera);

}  // namespace Zyvo::FrontEnd
