#pragma once

#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"

namespace Zyvo::Training {

// Checks a read save against the scene before anything of the scene is changed: every node's object and
// parent, every component's kind and the record that restores it. A save that fails is refused whole with a
// FormatException that lists what is wrong (GUIDs and kinds), so a bad save never half-restores a scene.
//
// Components the save creates are limited to the kinds its record families restore: the engine kinds with
// records of their own, and the training's own script kinds (namespaces Zyvo::Training and
// Zyvo::Interactions); any other kind found in the registry by name is refused.
class ActivityPartSaveCheck {
public:
    static void Check(ActivityPartSaveData& data, ObjectReferenceStructure& structure);

    // Whether the record can be applied to a component of this kind.
    static bool RecordFits(const ZyvoComponentSaveData& record, const Engine::ComponentType& kind);
    // Whether the save may create a component of this kind.
    static bool Creatable(const Engine::ComponentType& kind);
};

}  // namespace Zyvo::Training
