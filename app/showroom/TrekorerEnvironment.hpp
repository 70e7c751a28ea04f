#pragma once

#include "engine/Bounds.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/MeshRenderer.hpp"

namespace Zyvo::Collaboration {

// Sits in an environment scene: the area in which players may stand, and the space into which the imported
// model is fitted when the scene loads.
class TrekorerEnvironment : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TrekorerEnvironment, Engine::SceneBehaviour)
public:
    TrekorerEnvironment() = default;

    // The one created last.
    static TrekorerEnvironment* Current() { return _current.Get(); }

    Engine::Ref<Engine::MeshRenderer> _playerBoundsMesh;
    Engine::Ref<Engine::MeshRenderer> _modelBoundsMesh;
    Engine::Ref<Engine::Transform> _modelPosition;

    // The world bounds of the player area; empty without its mesh.
    Engine::Bounds PlayerBounds() const;
    // Scales the model parent uniformly to fit the model bounds mesh and turns its longer horizontal side
    // along the room's longer one; a model without size is left at scale 1.
    void FitModelToBounds();
    void RestoreModel();
    void SetModelPosition();

    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::StaticInstance<TrekorerEnvironment> _current;
};

}  // namespace Zyvo::Collaboration
