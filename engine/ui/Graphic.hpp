#pragma once

#include <optional>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

class Camera;
class Canvas;

// The base of visible UI elements: a colour, a rectangle (its rect transform) and whether pointer rays
// stop at it.
class Graphic : public Behaviour {
    ZYVO_COMPONENT(Graphic, Behaviour)
public:
    using RequireComponents = std::tuple<RectTransform>;

    Color color = Color::White();
    bool raycastTarget = true;

    Material* GetMaterial() const { return _material.Get(); }
    void SetMaterial(Material* material) { _material = material; }
    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above this element; null outside any.
    Canvas* GetCanvas() const;
    // Draw order within the root canvas: the element's place in a walk of the hierarchy (-1 outside one).
    int Depth() const;
    // The texture drawn, if any.
    virtual const Texture* MainTexture() const { return nullptr; }
    // The element's quads in its own space (vertices, uv, triangles; colours are applied by the canvas):
    // by default its rectangle with uv 0..1.
    virtual void PopulateMesh(Mesh& mesh) const;

    // The point (pixels) hits the rectangle as seen through `eventCamera` (null for an overlay canvas). The
    // hit's distance along the ray and world position are set when given.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera, float* distance = nullptr,
                         Vector3* worldPosition = nullptr) const;

    // Sets the colour now (fading is not drawn).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Ref<Material> _material;
};

// A graphic a mask can clip.
class MaskableGraphic : public Graphic {
    ZYVO_COMPONENT(MaskableGraphic, Graphic)
public:
    bool maskable = true;

protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic&) = default;
};

}  // namespace Zyvo::Engine
