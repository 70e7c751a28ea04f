#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Work {

// Two settings of the job's origin marker; nothing reads them yet.
class JobOriginPositioner : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(JobOriginPositioner, Engine::SceneBehaviour)
public:
    JobOriginPositioner() = default;

    Engine::Ref<Engine::SceneObject> _markerBlueprint;
    float _markerScale = 1;
};

}  // namespace Zyvo::Work
