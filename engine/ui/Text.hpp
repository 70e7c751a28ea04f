#pragma once

#include <string>

#include "engine/graphics/TextMesh.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A run of text in its rectangle. Sizes are estimated from the font size (a character is half the size
// wide, a line 1.15 times it high), which is what layout code needs headless.
class Text : public MaskableGraphic {
    ZYVO_COMPONENT(Text, MaskableGraphic)
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text) { _text = std::move(text); }

    std::string font = "LegacyRuntime";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The text without rich-text tags when those are on.
    std::string PlainText() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Glyph quads in the built-in stroke font, aligned in the rectangle.
    void PopulateMesh(Mesh& mesh) const override;

private:
    std::string _text;
};

}  // namespace Zyvo::Engine
