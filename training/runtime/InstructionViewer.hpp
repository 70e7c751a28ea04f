/*
 * Declares the panel component that queues instructions and animates them between two buffers.
 * Callers pass a key or an instruction object; both ways end in a SetNextUIInstruction overload,
 * which fills the waiting slot and asks for a slide. The two slots and the coroutine handle
 * together form the animation state, and the step methods rely on them being changed in order.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Assets.hpp"
#include "engine/Coroutine.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "training/runtime/InstructionBase.hpp"
#include "training/runtime/InstructionJSON.hpp"
#include "training/runtime/UIInstructionTemplate.hpp"

namespace Zyvo::Training {

// The world-space instruction panel: each new instruction slides in from the right while the shown one
// slides out to the left. Also shows the certification timer in a panel of its own.
class InstructionViewer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InstructionViewer, Engine::SceneBehaviour)
public:
    static InstructionViewer* INSTANCE() { return _instance.Get(); }

    Engine::Ref<Engine::Text> _titleTMP;
    Engine::Ref<Engine::RectTransform> _frontBuffer;
    Engine::Ref<Engine::RectTransform> _backBuffer;
    // Blueprints that are instantiated for each instruction; the blueprint object itself is not
    // altered.
    Engine::Ref<UIInstructionText> _templateText;
    Engine::Ref<UIInstructionImage> _templateImage;
    // JSON text of the translation table, read only if the configuration holds no table yet.
    Engine::Ref<Engine::TextAsset> _instructionText;
    Engine::Ref<Engine::Camera> _UICamera;
    Engine::Ref<Engine::SceneObject> _instructionsParent;
    Engine::Ref<Engine::SceneObject> _certificationTimerParent;
    Engine::Ref<Engine::Text> _timedCertificationTimerTMP;
    // Both times are in the unit of Time::deltaTime and are compared with its running sum; 0 skips
    // the animation's steps.
    float _fadeTime = 1;
    float _animationTime = 1;

    void ShowInstruction(const std::string& key);
    void ShowInstruction(InstructionBase& instruction);
    void SetTitle(const std::string& title);
    void ClearCurrentInstruction();
    void SetTimedCertificationTimerValue(const std::string& value);
    void SetNextUIInstruction(const TextInstruction& instruction);
    void SetNextUIInstruction(const ImageInstruction& instruction);
    void HideAllParents();
    // `actionOnFinished` may be null.
    Engine::Coroutine FadeUIInstruction(Engine::Ref<UIInstructionTemplate> instruction, float fadeTime,
                                        float startValue, float endValue,
                                        std::function<void()> actionOnFinished = nullptr);
    Engine::Coroutine InstructionAnimation();
    void CheckCanStartAnimation();
    void DestroyInstruction(Engine::Ref<UIInstructionTemplate>& slot);

    UIInstructionTemplate* CurrentUIInstruction() const { return _currentUIInstruction.Get(); }
    UIInstructionTemplate* NextUIInstruction() const { return _nextUIInstruction.Get(); }
    bool IsSliding() const { return _slide.IsRunning(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Defined in the source file, which is enough because only the two overloads there instantiate
    // it.
    template <class Element>
    Element& PlaceInBackSlot(const Engine::Ref<Element>& blueprint, const std::string& text);

    // The element in the front buffer; empty until the first slide has finished.
    Engine::Ref<UIInstructionTemplate> _currentUIInstruction;
    // The element waiting for a slide. It is empty again once a slide has taken it, so during the
    // slide that element is in neither slot.
    Engine::Ref<UIInstructionTemplate> _nextUIInstruction;
    // Running from the start of a slide until its end, which is what keeps a second slide from
    // starting.
    Engine::CoroutineHandle _slide;
    // Owns a share of the table so that the dictionary pointer below stays valid; the two must be
    // set together.
    std::shared_ptr<InstructionJSON> _table;
    const std::map<std::string, std::shared_ptr<InstructionData>, std::less<>>* _instructionDictionary =
        nullptr;
    inline static Engine::StaticInstance<InstructionViewer> _instance;
};

}  // namespace Zyvo::Training
