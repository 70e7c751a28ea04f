#pragma once

#include "core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Zyvo::Engine {

// Raises onClick on a left click or a submit while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ZYVO_COMPONENT(Button, Selectable)
public:
    Button() = default;

    Zyvo::Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void Press();
};

}  // namespace Zyvo::Engine
