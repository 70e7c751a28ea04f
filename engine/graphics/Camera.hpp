#pragma once

#include <string_view>
#include <vector>

#include "core/Event.hpp"
#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Layers.hpp"
#include "engine/Matrix4x4.hpp"
#include "engine/Ray.hpp"
#include "engine/Rect.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Shader.hpp"

namespace Zyvo::Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A component on a camera's object that works on the rendered picture: `source` holds it, `destination`
// gets the result (the next handler's source, the last one's the camera's target). Handlers run in
// component order.
class IRenderImageHandler {
public:
    virtual ~IRenderImageHandler() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

// A view of the scene: perspective or orthographic along the object's forward axis. Every frame, after
// LateUpdate, enabled cameras render in order of `depth` into their target texture, or into the screen
// when screen rendering is on (Screen::SetRenderingEnabled). Screen coordinates are pixels of the target
// from its bottom-left corner; viewport coordinates run 0..1 over the camera's rectangle; z is the
// distance along the forward axis.
class Camera : public Behaviour {
    ZYVO_COMPONENT(Camera, Behaviour)
public:
    Camera() = default;
    Camera(const Camera&) = default;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    LayerMask cullingMask = LayerMask::Everything();
    float depth = 0.0f;
    // The normalised part of the target drawn into.
    Rect rect{0, 0, 1, 1};
    bool allowHDR = true;
    bool allowMSAA = true;

    RenderTexture* TargetTexture() const { return _target.Get(); }
    void SetTargetTexture(RenderTexture* texture) { _target = texture; }
    // The target texture, or the screen's framebuffer.
    RenderTexture& ActiveTarget() const;

    int PixelWidth() const;
    int PixelHeight() const;
    Rect PixelRect() const;
    // Width over height of the pixel rectangle unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    bool StereoEnabled() const { return false; }

    // World to camera space (right-handed, looking down -Z, as the projection expects).
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point (z is ignored).
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    // Renders the scene now into the active target, through the image handlers on the object.
    void Render();
    // Renders once with every material's shader replaced (how it shades: lit or not, blended or not).
    void RenderWithShader(Shader* shader, std::string_view replacementTag);
    void SetReplacementShader(Shader* shader, std::string_view replacementTag);
    void ResetReplacementShader() { _replacement = nullptr; }
    Shader* ReplacementShader() const { return _replacement.Get(); }
    // Takes every setting of the other camera (pose aside), its target texture included.
    void CopyFrom(const Camera& other);

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    // Raised after this camera has rendered, and for every camera after any renders.
    Zyvo::Event<Camera&> OnPostRender;
    static Zyvo::Event<Camera&>& onPostRender();

    void OnEnable() override;

private:
    void RenderInto(RenderTexture& target);

    Ref<RenderTexture> _target;
    Ref<Shader> _replacement;
    float _aspect = 0;
};

}  // namespace Zyvo::Engine
