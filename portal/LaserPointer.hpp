#pragma once

#include <string_view>

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "portal/PluginMessageTarget.hpp"

namespace Zyvo {

// A mark in the scene that the remote viewer of the stream places by clicking into it. The screen-sharing
// plug-in sends "ReceivePointerData" (where the pointer is, counted from the top of the picture) and
// "ReceiveEvent" ("PointerClick", "PointerClear", "PointerDisabled") to this component's scene object.
// A click places the mark where a ray through the pointer first meets a collider of the default layers; the
// mark keeps its apparent size from the streamed camera.
class LaserPointer : public Engine::SceneBehaviour, public Portal::IPluginMessageTarget {
    ZYVO_COMPONENT(LaserPointer, Engine::SceneBehaviour)
public:
    static constexpr float _scaleMultiplier = 0.4f;

    Engine::Ref<Engine::Renderer> _pointerRenderer;
    Engine::Ref<Engine::Material> _standardRP_Material;
    Engine::Ref<Engine::Material> _customRP_Material;
    Engine::Ref<Engine::Camera> _eyeCamera;
    Engine::Vector3 _viewportPointerCoords;

    void SetTargetCamera(Engine::Camera& camera);
    void ReceivePointerData(std::string_view pointerData);
    void ReceiveEvent(std::string_view eventString);
    bool ReceivePluginMessage(std::string_view method, std::string_view text) override;

    bool IsShown() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool shown);
    void Place();
    void UpdateScale();
};

}  // namespace Zyvo
