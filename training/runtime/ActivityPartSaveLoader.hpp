#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/DocentraActivityPart.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"
#include "training/runtime/SerializableDictionary.hpp"

namespace Zyvo::Training {

// Re-applies the saved scene state of the current activity part before its flow starts.
class ActivityPartSaveLoader : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ActivityPartSaveLoader, Engine::SceneBehaviour)
public:
    ActivityPartSaveLoader() = default;
    // Deliberate: the copy gets its own copy of the reference structure, since a restore grows it.
    // Hand-written: a copy takes a reference structure of its own, not the original's.
    ActivityPartSaveLoader(const ActivityPartSaveLoader& other);

    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToSave;
    // The scene's own structure; grows with what the restore creates.
    std::shared_ptr<ObjectReferenceStructure> _objectReferenceStructure =
        std::make_shared<ObjectReferenceStructure>();
    SerializableDictionary<Engine::Ref<DocentraActivityPart>, Engine::Ref<ActivityPartSaveData>>
        _savedActivityPartDictionary;

    // Errors that end the restore (unreadable data, unknown GUIDs or kinds) are thrown to the caller.
    void LoadObjects(DocentraActivityPart* part);

private:
    void CreateOrFind(const SceneObjectReferenceStructure& node, ActivityPartSaveData& data);
    void Restore(const SceneObjectReferenceStructure& node, ActivityPartSaveData& data);
};

}  // namespace Zyvo::Training
