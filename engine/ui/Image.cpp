#include "engine/ui/Image.hpp"

#include "engine/Mathf.hpp"

namespace Zyvo::Engine {

const Texture* Image::MainTexture() const {
    Sprite* sprite = OverrideSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

namespace {
void Quad(Mesh& mesh, Rect r, Rect uv) {
    int k = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(
        mesh.vertices.end(),
        {{r.XMin(), r.YMin(), 0}, {r.XMin(), r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.YMin(), 0}});
    mesh.uv.insert(
        mesh.uv.end(),
        {{uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.YMin()}});
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
}
}  // namespace

void Image::PopulateMesh(Mesh& mesh) const {
    Rect r = GetRectTransform().GetRect();
    Sprite* sprite = OverrideSprite();
    Rect uv = sprite ? sprite->TextureUv() : Rect(0, 0, 1, 1);
    if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
        r.width *= _fillAmount;
        uv.width *= _fillAmount;
    } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
        r.height *= _fillAmount;
        uv.height *= _fillAmount;
    }
    if (r.width <= 0 || r.height <= 0) return;
    Quad(mesh, r, uv);
}

void RawImage::PopulateMesh(Mesh& mesh) const { Quad(mesh, GetRectTransform().GetRect(), uvRect); }

}  // namespace Zyvo::Engine
