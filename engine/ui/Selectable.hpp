#pragma once

#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Engine {

class Image;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    Ref<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
                selectedTrigger = "Selected", disabledTrigger = "Disabled";
};

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
};

// The base of interactive controls: interactable or not (also through canvas groups), a selection state
// from the pointer and the selection, and a transition (tint, sprite swap or animation trigger) that
// subclasses may replace by overriding DoStateTransition.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ZYVO_COMPONENT(Selectable, Behaviour)
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    Navigation navigation;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable and not switched off by a canvas group above it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    Image* GetImage() const;

    SelectionState CurrentSelectionState() const;
    // Makes this the event system's selected object.
    virtual void Select();
    // The last animation trigger set by an Animation transition.
    const std::string& LastTrigger() const { return _lastTrigger; }

    static std::vector<Selectable*> AllSelectables();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }

private:
    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    // Pointer and selection state; a copy starts without it.
    NotCopied<bool> _pointerInside;
    NotCopied<bool> _pointerDown;
    NotCopied<bool> _hasSelection;
    NotCopied<std::string> _lastTrigger;
};

}  // namespace Zyvo::Engine
