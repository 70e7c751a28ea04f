#pragma once

#include "engine/Component.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Camera.hpp"

namespace Zyvo::Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI: its graphics are laid out in its rect transform. An overlay canvas covers the screen
// in pixels (a screen point is a point of the canvas); a camera canvas sits `planeDistance` in front of its
// camera and fills its view; a world-space canvas is placed like any object and seen through its event
// camera (`worldCamera`, else the main camera). A canvas inside another is drawn and hit in the root's mode
// and through its camera; with overrideSorting it has a sorting order of its own (drawn and hit above lower
// orders), otherwise its parent canvas's.
class Canvas : public Behaviour {
    ZYVO_COMPONENT(Canvas, Behaviour)
public:
    using RequireComponents = std::tuple<RectTransform>;
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    // The camera rays come from: none for an overlay canvas.
    Camera* EventCamera() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    // The root canvas's render mode.
    RenderMode EffectiveRenderMode() const;
    // Its own sorting order at the root or with overrideSorting, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // The canvas that draws this one's graphics: itself at the root or with overrideSorting, else its
    // parent's.
    const Canvas* SortingCanvas() const;
    // Places a root screen-space canvas over the screen (or its camera's view); called before raycasts.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override { UpdateLayout(); }

private:
    Ref<Camera> _worldCamera;
};

// Fades and switches off interaction for a subtree of UI.
class CanvasGroup : public Behaviour {
    ZYVO_COMPONENT(CanvasGroup, Behaviour)
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Every enabled group from the object up to the first that ignores its parents: all must allow it.
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    // The product of the groups' alphas.
    static float Alpha(const SceneObject& object);
};

}  // namespace Zyvo::Engine
