#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/ui/EventData.hpp"

namespace Zyvo::Engine {

class Camera;

// Finds what lies under a pointer for the event system. Enabled raycasters are asked in turn; the results
// are merged by priority, sorting order, depth and distance.
class BaseRaycaster : public Behaviour {
    ZYVO_COMPONENT(BaseRaycaster, Behaviour)
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const = 0;
    // Higher is asked first and wins over lower.
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }

    static std::vector<BaseRaycaster*> Active();

    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;
};

class Canvas;

// Hits the raycast-target graphics of its canvas: front-most first.
class GraphicRaycaster : public BaseRaycaster {
    ZYVO_COMPONENT(GraphicRaycaster, BaseRaycaster)
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    bool ignoreReversedGraphics = true;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
};

}  // namespace Zyvo::Engine
