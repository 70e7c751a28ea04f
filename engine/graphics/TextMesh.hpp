#pragma once

#include <string>

#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Text in the scene, drawn in a simple built-in stroke font facing -Z of the object (readable from a
// camera in front of it). A line is characterSize x fontSize / 10 world units high; the anchor says which
// point of the text block sits at the object's origin.
class TextMesh : public Renderer {
    ZYVO_COMPONENT(TextMesh, Renderer)
public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    std::string text;
    // 0 takes the default size of 13.
    int fontSize = 0;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool raycastTarget = true;

    // The text block's size in the object's units.
    Vector2 Size() const;
    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;

private:
    float Scale() const;
    Vector2 Origin(Vector2 size) const;
};

}  // namespace Zyvo::Engine
