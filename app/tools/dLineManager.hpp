#pragma once

#include "app/tools/MeshLineRenderer.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Tools {

// The ribbon lines under construction, their colour, and their hand-over to the undo manager when finished.
// A driver creates `currLine` (and for the square brush `currLine1` to `currLine3`) and feeds them points.
class dLineManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(dLineManager, Engine::SceneBehaviour)
public:
    Engine::Ref<MeshLineRenderer> currLine, currLine1, currLine2, currLine3;
    int numClicks = 0;
    // The object that carries the UndoManager.
    Engine::Ref<Engine::SceneObject> UndoManager;
    Engine::Ref<Engine::Transform> meshparent;
    bool firstPointtime = false;

    // Finishes the current point-build line(s): the square brush's extra lines go under `currLine`, which is
    // recorded as a stroke for undo and put under `meshparent`.
    void pointbreaker();
    // The current lines take the drawing colour.
    void Update() override;
};

}  // namespace Zyvo::Tools
