/*
 * Carries an instruction's text, with a sprite for the image kind, to the viewer. The caller holds
 * only the base class; the virtual Initialize knows the concrete type and so selects the viewer
 * overload that builds the matching element.
 */
#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/graphics/Sprite.hpp"

namespace Zyvo::Training {

// Only declared here, because the viewer's header includes this one and including it back would be
// circular.
class InstructionViewer;

// An instruction to show: it hands itself to the viewer's matching overload.
class InstructionBase {
public:
    virtual ~InstructionBase() = default;
    virtual void Initialize(InstructionViewer& instructionViewer) = 0;
};

class TextInstruction : public InstructionBase {
public:
    explicit TextInstruction(std::string text) : _Text(std::move(text)) {}
    std::string _Text;
    void Initialize(InstructionViewer& instructionViewer) override;
};

class ImageInstruction : public InstructionBase {
public:
    ImageInstruction(Engine::Sprite* sprite, std::string text) : _Sprite(sprite), _Text(std::move(text)) {}
    Engine::Ref<Engine::Sprite> _Sprite;
    std::string _Text;
    void Initialize(InstructionViewer& instructionViewer) override;
};

}  // namespace Zyvo::Training
