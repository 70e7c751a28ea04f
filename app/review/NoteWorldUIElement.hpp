#pragma once

#include <string>

#include "engine/Color.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Tools {

// A note in the world: a small panel in its author's colour, pinned to a model part where the selection ray
// hit it, shown to every member (later joiners too) through a buffered call on its own view.
class NoteWorldUIElement : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(NoteWorldUIElement, Platform::Room::NetworkBehaviour)
public:
    static constexpr float _hitPointOffset = 0.05f;

    Engine::Ref<Engine::Text> _partNameText;
    Engine::Ref<Engine::Text> _noteText;
    Engine::Ref<Engine::Image> _highlight;

    // Places the note at the selection hit and tells every member; nothing unless a model part is selected.
    void InitializeNote(const std::string& noteText);
    void SetColor(Engine::Color color);
    void RelayInitializeNote(std::string noteText, std::string partNameText, Engine::Color noteColor,
                             std::int32_t rootID, std::int32_t objectID, Engine::Vector3 position,
                             Engine::Quaternion rotation);

    // The upright pose facing out of a surface with that normal.
    static Engine::Quaternion FacingOut(Engine::Vector3 normal);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Tools
