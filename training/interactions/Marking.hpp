#pragma once

#include <memory>
#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/physics/Collider.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// The marker pen: areas and lines look for it on whatever touches them. It highlights itself while active.
class Marker : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(Marker, Training::DocentraSDKObject)
public:
    Marker() = default;

    void Activate() override;
    void Deactivate() override;
};

// A spot that shows its text and sets "MARKED" once the pen touches its trigger volume; the mark is saved.
class MarkableArea : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(MarkableArea, Training::DocentraSDKObject)
public:
    MarkableArea() = default;

    Engine::Ref<Engine::TextMesh> _tmp;
    Engine::Ref<Engine::SceneObject> _triggerArea;

    bool IsMarked() const { return _isMarked; }
    void SetText(const std::string& text);

    void Activate() override;
    void Deactivate() override;
    std::shared_ptr<Training::ZyvoComponentSaveData> SaveComponentData(
        Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
        std::shared_ptr<Training::ZyvoComponentSaveData> derived) override;
    void LoadComponentData(const Training::ZyvoComponentSaveData& record,
                           Training::ActivityPartSaveData& parent,
                           Training::ObjectReferenceStructure& structure) override;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool _isMarked = false;
};

// A line that appears and sets "MARKED" once the pen touches its trigger volume.
class MarkableLine : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(MarkableLine, Training::DocentraSDKObject)
public:
    MarkableLine() = default;

    Engine::Ref<Engine::SceneObject> _line;
    Engine::Ref<Engine::SceneObject> _triggerArea;

    void DisableMarking();

    void Activate() override;
    void Deactivate() override;
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zyvo::Interactions
