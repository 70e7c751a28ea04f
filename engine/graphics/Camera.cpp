#include "engine/graphics/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Assets.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Graphics.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/RenderContext.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Screen.hpp"
#include "engine/graphics/detail/FrameHook.hpp"

namespace Zyvo::Engine {
namespace {

Ref<Object> renderHook;

void RenderCameras() {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        if (camera->TargetTexture() || Screen::RenderingEnabled()) camera->Render();
    }
}

}  // namespace

RenderTexture& Camera::ActiveTarget() const {
    if (RenderTexture* target = _target.Get()) return *target;
    return *Screen::Framebuffer();
}

Rect Camera::PixelRect() const {
    const RenderTexture& target = ActiveTarget();
    float w = static_cast<float>(target.Width()), h = static_cast<float>(target.Height());
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect::MinMaxRect(std::round(x0 * w), std::round(y0 * h), std::round(x1 * w), std::round(y1 * h));
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    if (_aspect > 0) return _aspect;
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    Matrix4x4 pose = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
    return Matrix4x4::Scale({1, 1, -1}) * pose.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector3 local = GetTransform().InverseTransformDirection(position - GetTransform().Position());
    Vector4 clip = ProjectionMatrix() * (WorldToCameraMatrix() * Vector4(position, 1));
    float w = clip.w != 0 ? clip.w : 1e-20f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    Rect r = PixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * p.z;
    float halfWidth = halfHeight * Aspect();
    Vector3 local{(2 * p.x - 1) * halfWidth, (2 * p.y - 1) * halfHeight, p.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(Vector3 p) const {
    Vector3 origin = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    Vector3 direction = orthographic ? GetTransform().Forward() : origin - GetTransform().Position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

void Camera::Render() {
    RenderTexture& final = ActiveTarget();
    final.Create();
    std::vector<IRenderImageHandler*> effects;
    for (IRenderImageHandler* handler : GetComponents<IRenderImageHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled()) effects.push_back(handler);
    }
    if (effects.empty()) {
        RenderInto(final);
    } else {
        RenderTexture* source = RenderTexture::GetTemporary(final.Width(), final.Height(), 24);
        if (clearFlags == CameraClearFlags::Nothing || clearFlags == CameraClearFlags::Depth) {
            Graphics::CopyTexture(final, *source);
        }
        RenderInto(*source);
        for (std::size_t i = 0; i < effects.size(); ++i) {
            RenderTexture* destination = i + 1 == effects.size()
                                             ? &final
                                             : RenderTexture::GetTemporary(final.Width(), final.Height(), 0);
            effects[i]->OnRenderImage(*source, *destination);
            RenderTexture::ReleaseTemporary(source);
            source = destination;
        }
    }
    OnPostRender.Raise(*this);
    onPostRender().Raise(*this);
}

void Camera::RenderWithShader(Shader* shader, std::string_view replacementTag) {
    Ref<Shader> previous = _replacement;
    SetReplacementShader(shader, replacementTag);
    Render();
    _replacement = previous;
}

void Camera::SetReplacementShader(Shader* shader, std::string_view replacementTag) {
    // Tags select sub-shaders on a GPU; here every material takes the replacement.
    (void)replacementTag;
    _replacement = shader;
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    depth = other.depth;
    rect = other.rect;
    allowHDR = other.allowHDR;
    allowMSAA = other.allowMSAA;
    _target = other._target;
    _replacement = other._replacement;
    _aspect = other._aspect;
    GetTransform().SetPositionAndRotation(other.GetTransform().Position(), other.GetTransform().Rotation());
}

void Camera::RenderInto(RenderTexture& target) {
    target.Create();
    Rect r = PixelRect();
    if (&target != &ActiveTarget()) {
        // A same-sized stand-in for the target: the same pixel rectangle.
        r = Rect(r.x, r.y, std::min(r.width, static_cast<float>(target.Width())),
                 std::min(r.height, static_cast<float>(target.Height())));
    }
    Rasterizer::Viewport viewport{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                  static_cast<int>(r.height)};
    if (viewport.width <= 0 || viewport.height <= 0) return;

    std::vector<const Light*> lights;
    for (Light* light : Object::FindObjectsOfType<Light>()) {
        if (light->IsActiveAndEnabled() && cullingMask.Contains(light->GetSceneObject().Layer()))
            lights.push_back(light);
    }
    std::vector<Renderer*> opaque, transparent;
    for (Renderer* renderer : Object::FindObjectsOfType<Renderer>()) {
        renderer->isVisible = false;
        if (!renderer->IsActiveAndEnabled() || !cullingMask.Contains(renderer->GetSceneObject().Layer()))
            continue;
        (renderer->IsTransparent() ? transparent : opaque).push_back(renderer);
    }
    Vector3 eye = GetTransform().Position();
    // Transparent renderers without a queue of their own (sprites, canvases) count as 3000.
    auto queue = [](const Renderer* r) {
        return r->IsTransparent() ? std::max(r->RenderQueue(), 3000) : r->RenderQueue();
    };
    std::stable_sort(opaque.begin(), opaque.end(),
                     [&](const Renderer* a, const Renderer* b) { return queue(a) < queue(b); });
    std::stable_sort(transparent.begin(), transparent.end(), [&](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (queue(a) != queue(b)) return queue(a) < queue(b);
        return (a->GetBounds().center - eye).SqrMagnitude() > (b->GetBounds().center - eye).SqrMagnitude();
    });

    Rasterizer rasterizer(target, viewport);
    rasterizer.SetDeferred(true);
    if (clearFlags != CameraClearFlags::Nothing) {
        bool color = clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor;
        rasterizer.Clear(color, Color32::From(backgroundColor), true);
    }
    RenderContext context(*this, rasterizer, std::move(lights));
    context.SetReplacement(_replacement.Get());
    for (Renderer* renderer : opaque) renderer->Render(context);
    for (Renderer* renderer : transparent) renderer->Render(context);
    rasterizer.Flush();
    for (Renderer* renderer : opaque) renderer->isVisible = true;
    for (Renderer* renderer : transparent) renderer->isVisible = true;
}

Camera* Camera::main() {
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    return cameras;
}

Zyvo::Event<Camera&>& Camera::onPostRender() {
    static Zyvo::Event<Camera&> event;
    return event;
}

void Camera::OnEnable() { detail::EnsureFrameHook(renderHook, FramePhase::Render, RenderCameras); }

}  // namespace Zyvo::Engine
