#pragma once

#include <vector>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/EventData.hpp"

namespace Zyvo::Engine {

// The UI event handler interfaces. A component implements the ones it wants; the event system finds them
// with GetComponents.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

// Sends an event to the handlers of an object, or to the first object up its hierarchy that has one.
// Only enabled handlers on active objects receive it; a handler that throws is logged and the others run.
class ExecuteEvents {
public:
    template <class Handler, class Data, class Call>
    static bool Execute(SceneObject* target, Data& data, Call call) {
        if (!target) return false;
        std::vector<Handler*> handlers = Handlers<Handler>(*target);
        for (Handler* handler : handlers) {
            try {
                call(*handler, data);
            } catch (const std::exception& e) {
                Console::LogException(e, dynamic_cast<const Object*>(handler));
            }
        }
        return !handlers.empty();
    }

    // The object that received it, or null.
    template <class Handler, class Data, class Call>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, Call call) {
        SceneObject* handler = GetEventHandler<Handler>(root);
        if (handler) Execute<Handler>(handler, data, call);
        return handler;
    }

    // The first object from `root` up its parents with an enabled handler of the kind.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (Transform* t = root ? &root->GetTransform() : nullptr; t; t = t->Parent()) {
            if (!Handlers<Handler>(t->GetSceneObject()).empty()) return &t->GetSceneObject();
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(SceneObject& object) {
        return !Handlers<Handler>(object).empty();
    }

private:
    template <class Handler>
    static std::vector<Handler*> Handlers(SceneObject& object) {
        std::vector<Handler*> found;
        if (!object.ActiveInHierarchy()) return found;
        for (Handler* handler : object.GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && component->IsActiveAndEnabled()) found.push_back(handler);
        }
        return found;
    }
};

}  // namespace Zyvo::Engine
