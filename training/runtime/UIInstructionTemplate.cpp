/*
 * Forwards text, sprite and alpha to the widgets an element refers to; each write is guarded by
 * its own reference, so an element with an unset widget ignores that part of the call.
 */
#include "training/runtime/UIInstructionTemplate.hpp"

namespace Zyvo::Training {

void UIInstructionText::SetText(std::string text) {
    if (_text) _text->SetText(std::move(text));
}

void UIInstructionText::Fade(float percentage) {
    if (_text) _text->color.a = percentage;
}

void UIInstructionImage::SetText(std::string text) {
    if (_text) _text->SetText(std::move(text));
}

void UIInstructionImage::SetImage(Engine::Sprite* sprite) {
    if (_image) _image->SetSprite(sprite);
}

void UIInstructionImage::Fade(float percentage) {
    if (_text) _text->color.a = percentage;
    if (_image) _image->color.a = percentage;
}

}  // namespace Zyvo::Training
