/*
 * Holds the button, its highlight colours and the switches that choose when a touch counts as a
 * click.
 */
#pragma once

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"

namespace Zyvo::Tools {

// A UI button pressed by a finger ("PointerCollider") that enters its trigger volume.
class OnTriggerBtn : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(OnTriggerBtn, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Button> Btn;
    Engine::Color HighlightColor = Engine::Color::White();
    bool useBtnHighlight = false;
    bool UseTriggerStay = false;
    // When set, an entry clicks only after hasexited has become true.
    bool waitforExit = false;
    bool hasexited = false;
    // The image's colour at Start, restored on exit when useBtnHighlight is set.
    Engine::Color startColor;

    // Makes a button with waitforExit ignore entries again until the next exit.
    void ResethasExit() { hasexited = false; }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Click();
    void Tint(Engine::Color color);
};

}  // namespace Zyvo::Tools
