#pragma once

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {
class Collider;
class Material;
}  // namespace Zyvo::Engine

namespace Zyvo::Shell {
class ICollabInteractableObject;
}

namespace Zyvo::Tools {

class Smartboard;

// One canvas of the smartboard: free (in the pool), in use (shown or minimised) or maximised.
class Smartboard_Tab : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Smartboard_Tab, Engine::SceneBehaviour)
public:
    Engine::Ref<Smartboard> smartboard;
    Engine::Ref<Engine::Transform> CanvasPivot;
    Engine::Ref<Engine::SceneObject> Canvas;
    Engine::Ref<Engine::Texture> BGTexture;
    Engine::Ref<Engine::Transform> Options;
    Engine::Ref<Engine::Transform> MovableBtn, ResizeBtn;
    bool isUnused = true;
    bool isMaximized = false;
    Engine::Vector3 lastSavedMinPosition, lastSavedMinScale;

    void Maximize_Restore();
    void ForceRestore();
    void Minimize();
    void Close();
    void SetImageAsCanvas(Engine::Texture* texture);
    // The canvas renderer's material (the one the markers paint into), or null.
    Engine::Material* CanvasMaterial() const;

    void Awake() override;

    // The UI anchored position of a rect transform, the local position of any other.
    static Engine::Vector2 AnchoredOf(const Engine::Transform& transform);
    static void SetAnchored(Engine::Transform& transform, Engine::Vector2 position);
};

// A handle of a tab that a finger drags while it holds the board's control lock.
class TabHandle : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TabHandle, Engine::SceneBehaviour)
public:
    Engine::Ref<Smartboard> smartboard;
    bool canDrag = false;

    // One step of the drag to the finger's position.
    virtual void Drag(Engine::Vector3 pointer) = 0;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    TabHandle() = default;
    TabHandle(const TabHandle& other) = default;
};

// The tab's move handle.
class Tab_Drag : public TabHandle {
    ZYVO_COMPONENT(Tab_Drag, TabHandle)
public:
    Engine::Ref<Engine::Transform> TabParent;
    Engine::Ref<Engine::Transform> canvasPivot;

    // The tab follows the pointer, kept on the board.
    void Drag(Engine::Vector3 pointer) override;
    void Start() override;
};

// The tab's resize handle.
class Tab_Resize : public TabHandle {
    ZYVO_COMPONENT(Tab_Resize, TabHandle)
public:
    Engine::Ref<Engine::Transform> CanvasPivot;

    void Drag(Engine::Vector3 pointer) override;
};

// A thumbnail button: a finger shows its tab.
class Tab_Show : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Tab_Show, Engine::SceneBehaviour)
public:
    Engine::Ref<Smartboard> SmartBoard;
    Engine::Ref<Engine::SceneObject> LinkedTab;

    void OnTriggerEnter(Engine::Collider& other) override;
};

// On a model part: the technical drawing that the smartboard's drop zone shows.
class ObjectInfo : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ObjectInfo, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Texture> TechnicalDrawing;
    // The nested part of the parent object, looked up on each read.
    Shell::ICollabInteractableObject* InteractableObject() const;
};

// The drop zone of a tab: a model part put into it shows its drawing on the tab and goes back to its reset
// pose for everyone.
class Tab_ObjectToDrawing : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Tab_ObjectToDrawing, Engine::SceneBehaviour)
public:
    Engine::Ref<Smartboard_Tab> ParentTab;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Coroutine ShowDrawing(Engine::Ref<ObjectInfo> info);
};

}  // namespace Zyvo::Tools
