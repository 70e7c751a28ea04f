#include "engine/ui/Graphic.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Zyvo::Engine {

RectTransform& Graphic::GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

int Graphic::Depth() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return -1;
    Canvas* root = canvas->RootCanvas();
    int index = 0, found = -1;
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        if (found >= 0) return;
        if (&t == &GetTransform()) {
            found = index;
            return;
        }
        ++index;
        for (std::size_t i = 0; i < t.ChildCount(); ++i) walk(t.GetChild(i));
    };
    walk(root->GetTransform());
    return found;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera, float* distance,
                      Vector3* worldPosition) const {
    const RectTransform& rect = GetRectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local,
                                                                  distance, worldPosition)) {
        return false;
    }
    Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

void Graphic::PopulateMesh(Mesh& mesh) const {
    Rect r = GetRectTransform().GetRect();
    int k = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(
        mesh.vertices.end(),
        {{r.XMin(), r.YMin(), 0}, {r.XMin(), r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.YMin(), 0}});
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    (void)duration;
    (void)ignoreTimeScale;
    color = useAlpha ? target : Color(target.r, target.g, target.b, color.a);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    (void)duration;
    (void)ignoreTimeScale;
    color.a = alpha;
}

}  // namespace Zyvo::Engine
