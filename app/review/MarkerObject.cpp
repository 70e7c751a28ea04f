/*
 * Paints on tagged boards with a marker held in the hand. Update casts a ray from the marker,
 * finds the board's paint texture and passes the hit point to DrawTexture, which joins it to the
 * previous point with brush stamps. lastX, lastY and firstTouch carry the stroke from frame to
 * frame, and previousCollider tells when the board changes. Grabbed and Ungrabbed report the hand
 * state to SmartBoardManager and decide what becomes of a dropped marker. Start has to come before
 * any drawing, since it makes the brush material and the white source texture.
 */
#include "app/review/MarkerObject.hpp"

#include <cmath>

#include "app/review/SmartBoardManager.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Graphics.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"
#include "platform/vr/toolkit/InteractTouch.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Platform::Vr::Toolkit::ControllerReference;
using Platform::Vr::Toolkit::InteractableObjectEventArgs;

namespace {
// Compares squared distances, so no root is needed: 1e-10 stands for a distance of 1e-5. One
// channel changed by 0.001 gives 1e-6 and counts as different.
bool Differs(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

BoxCollider* PenCollider(Transform* pen) { return pen ? pen->GetComponent<BoxCollider>() : nullptr; }
}  // namespace

// The pen's colour is its second material; a pen with fewer than two gives null, and callers then
// skip the tint.
Material* MarkerObject::PenColorMaterial() const {
    Transform* pen = PenObject.Get();
    Renderer* renderer = pen ? pen->GetComponent<Renderer>() : nullptr;
    if (!renderer) return nullptr;
    std::vector<Material*> materials = renderer->GetMaterials();
    return materials.size() >= 2 ? materials[1] : nullptr;
}

// A 2D marker hides the 3D tip and paints from Update; other types show the tip glowing in the
// brush colour, and Update stops before the painting for them.
void MarkerObject::SetMarkerType(MarkerFamily markerType) {
    MarkerType = markerType;
    if (Material* pen = PenColorMaterial()) pen->SetColor("_Color", BrushColor);
    Transform* tip = Tip3D.Get();
    if (!tip) return;
    if (markerType == MarkerFamily::Marker2D) {
        tip->GetSceneObject().SetActive(false);
        return;
    }
    tip->GetSceneObject().SetActive(true);
    if (Renderer* renderer = tip->GetComponent<Renderer>()) {
        if (Material* material = renderer->GetMaterial()) {
            material->SetColor("_EmissionColor", BrushColor);
            material->EnableKeyword("_EMISSION");
        }
    }
}

// Two materials carry the colour: the one seen on the pen and the one the stamps are drawn with.
// Changing just one would make the pen and its line differ.
void MarkerObject::ApplyBrushColor() {
    if (Material* pen = PenColorMaterial()) pen->SetColor("_Color", BrushColor);
    if (brushMat) brushMat->SetColor("_Color", BrushColor);
}

// The pose is local, so the marker returns to its place relative to its parent even if that parent
// has moved.
void MarkerObject::ResetMarkerPosition() {
    GetTransform().SetLocalPosition(StartPosition);
    GetTransform().SetLocalRotation(StartRotation);
}

// Gives a board its blank paint surface. Update asks for one when the board's material has no
// paint map yet, so later strokes add to the same texture.
RenderTexture* MarkerObject::getWhiteRT() {
    auto& rt =
        Assets::Create<RenderTexture>(static_cast<int>(DrawResolution.x), static_cast<int>(DrawResolution.y),
                                      32, RenderTextureFormat::ARGB32);
    rt.Create();
    if (whiteMap) Graphics::Blit(*whiteMap, &rt);
    return &rt;
}

// Centres the brush on the point and flips y, because texture coordinates grow upwards while the
// pixel matrix set in DrawTexture grows downwards. With brush size 20, point (100, 30) and height
// 1000, the square starts at (90, 960).
void MarkerObject::Stamp(float x, float y, float rtHeight) {
    const float half = static_cast<float>(brushSize / 2);
    Graphics::DrawTexture(
        Rect(x - half, rtHeight - y - half, static_cast<float>(brushSize), static_cast<float>(brushSize)),
        *brushTexture, brushMat.Get());
}

// Draws from lastX, lastY to the given position, both in paint pixels, and then makes that
// position the start of the next piece. The render target and matrix are global drawing state, so
// the matrix is popped and the target released at the end.
void MarkerObject::DrawTexture(RenderTexture& rt, float posX, float posY) {
    if (!brushTexture) return;
    RenderTexture::SetActive(&rt);
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, DrawResolution.x, DrawResolution.y, 0);
    // BrushSize is scaled by the brush texture's width in hundreds: size 10 with a texture 200
    // wide gives stamps of 20 pixels.
    brushSize = BrushSize * (brushTexture->Width() / 100);
    const float height = static_cast<float>(rt.Height());
    Stamp(posX, posY, height);
    // Single-precision steps as the stroke always took them: 100 stamps between the two positions.
    for (float t = 0.01f; t < 1.0f; t += 0.01f) {
        // Stamps between the ends fall on whole pixels: from 10 to 21 at t = 0.5 the position is
        // 15.5, cut to 15.
        const float x = std::trunc(lastX + t * (posX - lastX));
        const float y = std::trunc(lastY + t * (posY - lastY));
        Stamp(x, y, height);
    }
    lastX = posX;
    lastY = posY;
    GL::PopMatrix();
    RenderTexture::SetActive(nullptr);
}

void MarkerObject::Awake() {
    InteractableObject::Awake();
    InteractableObjectGrabbed.Add(this, "MarkerGrabbed",
                                  [this](Object*, const InteractableObjectEventArgs& args) {
                                      if (SceneObject* by = args.interactingObject.Get()) Grabbed(*by);
                                  });
    InteractableObjectUngrabbed.Add(this, "MarkerUngrabbed",
                                    [this](Object*, const InteractableObjectEventArgs& args) {
                                        if (SceneObject* by = args.interactingObject.Get()) Ungrabbed(*by);
                                    });
}

void MarkerObject::Start() {
    InteractableObject::Start();
    // A private copy, so tinting this marker's brush does not recolour others that share BrushMat.
    if (BrushMat) brushMat = &Assets::Create<Material>(*BrushMat);
    // One white pixel is enough, as getWhiteRT stretches it over the whole paint texture.
    auto& white = Assets::Create<Texture2D>(1, 1);
    white.Fill(Color::White());
    white.Apply();
    whiteMap = &white;
    SetMarkerType(MarkerFamily::Marker2D);
    // Needs the brushMat made above. Recording the colour right after keeps Update from applying
    // it a second time.
    ApplyBrushColor();
    prevMarkerColor = BrushColor;
    if (ForceGrab) {
        if (PenObject) PenObject->GetSceneObject().SetActive(false);
        StartCoroutine(AutoGrab());
    }
    // AutoGrab first waits for the end of the frame, so the pose stored here is the one before any
    // forced grab.
    StartPosition = GetTransform().LocalPosition();
    StartRotation = GetTransform().LocalRotation();
}

// The brush material copy and the white texture were created in Start for this marker alone, so it
// destroys them itself.
void MarkerObject::OnDestroy() {
    InteractableObjectGrabbed.RemoveAll(this);
    InteractableObjectUngrabbed.RemoveAll(this);
    if (brushMat) Object::Destroy(brushMat.Get());
    if (whiteMap) Object::Destroy(whiteMap.Get());
    InteractableObject::OnDestroy();
}

// Puts the marker into the given controller's hand without a user's grab. It gives up if the
// marker cannot be grabbed, is already held or has no controller.
Coroutine MarkerObject::AutoGrab() {
    co_await WaitForEndOfFrame{};
    SceneObject* controller = ForceGrabController.Get();
    if (!isGrabbable || IsGrabbed() || !controller) co_return;
    auto* grab = controller->GetComponent<Platform::Vr::Toolkit::InteractGrab>();
    auto* touch = controller->GetComponent<Platform::Vr::Toolkit::InteractTouch>();
    // The hand is already full, so this marker removes itself instead of waiting for a free one.
    if (grab && grab->GetGrabbedObject()) {
        Object::Destroy(&GetSceneObject());
        co_return;
    }
    // AttemptGrab is given no target, so the touch is first moved from whatever the controller was
    // touching to this marker.
    if (touch) touch->ForceStopTouching();
    StartTouching(*controller);
    if (grab) grab->AttemptGrab();
    co_await WaitForSeconds(0.1f);
    if (PenObject) PenObject->GetSceneObject().SetActive(true);
}

void MarkerObject::UpdateProjector(const Vector3& origin, const Vector3& direction) {
    Transform* footprint = BrushProjection.Get();
    if (!UseBrushProjector || !footprint) return;
    // Looks twice as far as the painting ray, so the footprint shows where the brush will land
    // before the tip reaches the board. With tipHeight 0.05 it appears from 0.1 away, and paint
    // starts at 0.05.
    std::optional<RaycastHit> seen = Physics::Raycast(origin, direction, 2 * tipHeight);
    if (!seen) {
        footprint->GetSceneObject().SetActive(false);
        return;
    }
    Collider* collider = seen->collider.Get();
    if (!collider || !collider->CompareTag(BoardTag)) return;
    Transform* parent = collider->GetTransform().Parent();
    // Follows the x scale of the board's parent: scale 2 and BrushSize 10 give 2 * 10 * 0.001 =
    // 0.02.
    const float c = (parent ? parent->LocalScale().x : 1.0f) * static_cast<float>(BrushSize) * 0.001f;
    footprint->SetPositionAndRotation(seen->point, Quaternion::LookRotation(seen->normal));
    footprint->SetLocalScale(Vector3(c, c, 1));
    footprint->GetSceneObject().SetActive(true);
}

void MarkerObject::Update() {
    InteractableObject::Update();
    if (!isInHand) return;
    if (UIPointer && !UIPointer->IsActiveAndEnabled()) isGrabbable = true;
    // The new colour is remembered only once a pen material exists to take it; until then the
    // check repeats each frame.
    if (Differs(BrushColor, prevMarkerColor) && PenColorMaterial()) {
        ApplyBrushColor();
        prevMarkerColor = BrushColor;
    }
    if (MarkerType != MarkerFamily::Marker2D) return;

    const Vector3 origin = GetTransform().Position();
    const Vector3 direction = -GetTransform().Right();
    UpdateProjector(origin, direction);

    std::optional<RaycastHit> seen = Physics::Raycast(origin, direction, tipHeight);
    Collider* collider = seen ? seen->collider.Get() : nullptr;
    if (!collider || !collider->CompareTag(BoardTag)) {
        // Lifting the marker ends the stroke. Without this the next contact would be joined to the
        // old one by a line across the board.
        firstTouch = true;
        return;
    }
    hit = *seen;
    // Sliding straight onto another board gives no frame without a hit, so the change of collider
    // also starts a new stroke.
    if (collider != previousCollider.Get()) firstTouch = true;
    if (activeController.IsValid())
        Platform::Vr::Toolkit::Haptics::TriggerHapticPulse(activeController, 0.1f);

    Renderer* surface = collider->GetComponent<Renderer>();
    Material* material = surface ? surface->GetMaterial() : nullptr;
    if (material && !material->GetTexture(PaintMap)) material->SetTexture(PaintMap, getWhiteRT());

    const Vector2 uv = hit.textureCoord2;
    const Vector2 moved = uv - stored;
    // A marker resting on one spot is not drawn again; the limit is a distance of 1e-5 in texture
    // coordinates.
    if (moved.x * moved.x + moved.y * moved.y >= 1e-10f) {
        stored = uv;
        // Texture coordinates become paint pixels: (0.25, 0.5) on a 2048 by 1024 surface is (512,
        // 512).
        const float px = uv.x * DrawResolution.x, py = uv.y * DrawResolution.y;
        // Start and end become the same point, so the first contact leaves a dot and not a line
        // from an earlier position.
        if (firstTouch) {
            lastX = px;
            lastY = py;
            firstTouch = false;
        }
        // A paint map that is not a render texture cannot be drawn into, so such a board is left
        // unpainted.
        if (auto* rt = material ? dynamic_cast<RenderTexture*>(material->GetTexture(PaintMap)) : nullptr) {
            DrawTexture(*rt, px, py);
        }
    }
    previousCollider = collider;
}

// The controller is kept for the haptic pulses in Update. The pen's box collider stays off while
// the marker is held, and Ungrabbed switches it on again for a marker without a UI pointer.
void MarkerObject::Grabbed(SceneObject& grabbingObject) {
    if (SmartBoardManager* manager = SmartBoardManager::INSTANCE()) manager->MarkerIsInHand(*this, true);
    activeController = ControllerReference::GetControllerReference(grabbingObject);
    if (BoxCollider* box = PenCollider(PenObject.Get())) box->SetEnabled(false);
    if (SpawnMarkerMenu) {
        if (SmartBoardManager* manager = SmartBoardManager::INSTANCE())
            manager->ToggleMarkerMenu(MenuName, true);
    }
}

// While the UI pointer is active a release is ignored altogether: the marker keeps its hand state
// and its controller, and is neither reset nor destroyed.
void MarkerObject::Ungrabbed(SceneObject& releasingObject) {
    SmartBoardManager* manager = SmartBoardManager::INSTANCE();
    if (UIPointer && UIPointer->IsActiveAndEnabled()) return;
    // A released marker always reports false: a true flag would keep it painting wherever it lies.
    if (manager) manager->MarkerIsInHand(*this, false);
    if (!UIPointer) {
        if (UseBrushProjector && BrushProjection) BrushProjection->GetSceneObject().SetActive(false);
        if (BoxCollider* box = PenCollider(PenObject.Get())) box->SetEnabled(true);
    } else {
        // The hands controller may sit below or above the releasing object, so children are
        // searched first and then parents, inactive ones included.
        auto* hand = releasingObject.GetComponentInChildren<Shell::CollabHandsController>(true);
        if (!hand) hand = releasingObject.GetComponentInParent<Shell::CollabHandsController>(true);
        if (hand) hand->PenDisabled();
    }
    activeController = {};
    // A board marker goes back for every client rather than vanishing on this one only.
    const bool listed = manager && manager->Lists(*this);
    if (ResetOnDrop || listed) {
        if (manager) manager->ResetMarkerPosition(*this);
        if (SpawnMarkerMenu && manager) manager->ToggleMarkerMenu(MenuName, false);
        return;
    }
    // Reached by a marker that is neither on the manager's list nor set to reset on drop: letting
    // go of it removes the whole object.
    Object::Destroy(&GetSceneObject());
}

}  // namespace Zyvo::Tools
