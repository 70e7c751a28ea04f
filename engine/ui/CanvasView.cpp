#include "engine/ui/CanvasView.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/graphics/RenderContext.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Engine {

Bounds CanvasView::GetBounds() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return Renderer::GetBounds();
    auto corners = rect->GetWorldCorners();
    Bounds b(corners[0], Vector3::Zero());
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

void CanvasView::Render(RenderContext& context) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return;
    canvas->RootCanvas()->UpdateLayout();
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        const SceneObject& object = t.GetSceneObject();
        if (!object.ActiveInHierarchy()) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled() || graphic->GetCanvas() != canvas) continue;
            Mesh mesh;
            graphic->PopulateMesh(mesh);
            if (mesh.vertices.empty()) continue;
            RenderContext::Surface surface = RenderContext::Resolve(graphic->GetMaterial(), nullptr);
            surface.color = surface.color * graphic->color;
            surface.color.a *= CanvasGroup::Alpha(object);
            surface.texture = graphic->MainTexture();
            surface.lit = false;
            surface.transparent = true;
            surface.cull = CullMode::Off;
            context.DrawMesh(mesh, 0, t.LocalToWorldMatrix(), surface);
        }
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            const Transform& child = t.GetChild(i);
            // A nested canvas draws its own graphics.
            if (child.GetSceneObject().GetComponent<Canvas>()) continue;
            walk(child);
        }
    };
    walk(GetTransform());
}

}  // namespace Zyvo::Engine
