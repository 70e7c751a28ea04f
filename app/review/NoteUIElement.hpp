/*
 * Fills the two texts of a list row, the part name as given and the number through IndexText.
 */
#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Tools {

// One row of the issue list.
class NoteUIElement : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(NoteUIElement, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Text> _noteIndexText;
    Engine::Ref<Engine::Text> _partNameText;

    static std::string IndexText(int index);

    // Either text may be unset; the other is still filled. The index is shown as passed, with no
    // offset added.
    void SetNoteContents(int index, const std::string& partName) {
        if (_partNameText) _partNameText->SetText(partName);
        if (_noteIndexText) _noteIndexText->SetText(IndexText(index));
    }
};

}  // namespace Zyvo::Tools
