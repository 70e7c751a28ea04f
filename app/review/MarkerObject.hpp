#pragma once

#include <string>

#include "engine/Color.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "platform/vr/toolkit/Pointer.hpp"

namespace Zyvo::Tools {

// A grabbable pen (marker or eraser). While it is in a hand, a short ray from its tip finds a surface tagged
// "Whiteboard" and stamps the brush texture into that surface material's "_PaintMap" render texture, filling
// the gap to the previous stamp. Every client paints from the pose it sees; the room carries only which
// marker is in a hand, resets and the settings panels (through SmartBoardManager).
class MarkerObject : public Platform::Vr::Toolkit::InteractableObject {
    ZYVO_COMPONENT(MarkerObject, Platform::Vr::Toolkit::InteractableObject)
public:
    enum class MarkerFamily { Marker2D = 0, Marker3D = 1, DistanceMarker = 2 };

    static constexpr std::string_view BoardTag = "Whiteboard";
    static constexpr std::string_view PaintMap = "_PaintMap";

    MarkerFamily MarkerType = MarkerFamily::Marker2D;
    Engine::Ref<Engine::Transform> PenObject;
    Engine::Ref<Engine::Transform> Tip3D;
    Engine::Vector2 DrawResolution{2048, 2048};
    float tipHeight = 0.03f;
    int BrushSize = 10;
    Engine::Ref<Engine::Texture> brushTexture;
    Engine::Color BrushColor{0, 0, 0, 1};
    Engine::Ref<Engine::Material> BrushMat;
    bool ForceGrab = false;
    Engine::Ref<Engine::SceneObject> ForceGrabController;
    bool ResetOnDrop = false;
    bool SpawnMarkerMenu = false;
    std::string MenuName;
    Engine::Ref<Platform::Vr::Toolkit::UiPointer> UIPointer;
    bool UseBrushProjector = false;
    Engine::Ref<Engine::Transform> BrushProjection;

    bool isInHand = false;
    Engine::Vector2 stored;
    int brushSize = 0;
    float lastX = 0, lastY = 0;
    bool firstTouch = true;
    Platform::Vr::Toolkit::ControllerReference activeController;
    Engine::RaycastHit hit;
    Engine::Ref<Engine::Collider> previousCollider;
    Engine::Vector3 StartPosition;
    Engine::Quaternion StartRotation;
    Engine::Color prevMarkerColor;

    void SetMarkerType(MarkerFamily markerType);
    void SetIsInHands(bool inHand) { isInHand = inHand; }
    void ResetMarkerPosition();
    // A new all-white render texture of DrawResolution.
    Engine::RenderTexture* getWhiteRT();
    // One stroke step at (posX, posY) pixels of DrawResolution, from the bottom-left.
    void DrawTexture(Engine::RenderTexture& rt, float posX, float posY);

    using InteractableObject::Grabbed;
    using InteractableObject::Ungrabbed;
    // The marker's own steps after the toolkit's grab and release of a controller.
    void Grabbed(Engine::SceneObject& grabbingObject);
    void Ungrabbed(Engine::SceneObject& releasingObject);
    Engine::Coroutine AutoGrab();

    Engine::Material* BrushMaterial() const { return brushMat.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Material* PenColorMaterial() const;
    void ApplyBrushColor();
    void UpdateProjector(const Engine::Vector3& origin, const Engine::Vector3& direction);
    void Stamp(float x, float y, float rtHeight);

    Engine::Ref<Engine::Texture2D> whiteMap;
    Engine::Ref<Engine::Material> brushMat;
};

}  // namespace Zyvo::Tools
