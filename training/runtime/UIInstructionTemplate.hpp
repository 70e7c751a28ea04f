/*
 * Gives panel code one Fade call for instruction elements of different make-up: a text alone, or a
 * text with a picture. The elements keep references to widgets and no copy of what they show, so
 * the getters read the widget's present state.
 */
#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Training {

// An instruction element on the instruction panel that can be faded.
class UIInstructionTemplate : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UIInstructionTemplate, Engine::SceneBehaviour)
public:
    // Sets the element's alpha to `percentage` (0..1); colours stay as they are.
    virtual void Fade(float percentage) = 0;

protected:
    UIInstructionTemplate() = default;
    UIInstructionTemplate(const UIInstructionTemplate&) = default;
};

class UIInstructionText : public UIInstructionTemplate {
    ZYVO_COMPONENT(UIInstructionText, UIInstructionTemplate)
public:
    UIInstructionText() = default;
    UIInstructionText(const UIInstructionText&) = default;

    Engine::Ref<Engine::Text> _text;

    // An unset reference and a widget with empty text give the same result, so a caller can't tell
    // the two apart.
    std::string Text() const { return _text ? _text->GetText() : std::string(); }
    void SetText(std::string text);
    void Fade(float percentage) override;
};

class UIInstructionImage : public UIInstructionTemplate {
    ZYVO_COMPONENT(UIInstructionImage, UIInstructionTemplate)
public:
    UIInstructionImage() = default;
    UIInstructionImage(const UIInstructionImage&) = default;

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;

    std::string Text() const { return _text ? _text->GetText() : std::string(); }
    void SetText(std::string text);
    Engine::Sprite* Image() const { return _image ? _image->GetSprite() : nullptr; }
    void SetImage(Engine::Sprite* sprite);
    // Text and picture take the same alpha and so fade together; if one reference is unset, the
    // other still fades.
    void Fade(float percentage) override;
};

}  // namespace Zyvo::Training
