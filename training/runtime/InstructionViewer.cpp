/*
 * Resolves an instruction key to text and picture, builds a UI element for it and slides it into
 * view. An element is created in the back buffer and waits in `_nextUIInstruction`; the slide
 * coroutine takes it from there, moves both buffers and makes it the current one. Only one slide
 * runs at a time and only one element waits, so during quick calls the latest instruction wins.
 * Awake must run before a key is shown, as it sets the dictionary that keys are looked up in.
 */
#include "training/runtime/InstructionViewer.hpp"

#include <algorithm>
#include <exception>

#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "portal/ParameterKeys.hpp"
#include "portal/SessionManager.hpp"
#include "training/runtime/DocentraConfiguration.hpp"

namespace Zyvo::Training {

using Engine::Ref;
using Engine::Vector2;

void TextInstruction::Initialize(InstructionViewer& instructionViewer) {
    instructionViewer.SetNextUIInstruction(*this);
}

void ImageInstruction::Initialize(InstructionViewer& instructionViewer) {
    instructionViewer.SetNextUIInstruction(*this);
}

namespace {

// The learner's language from the session's launch parameters, when the portal gave one.
std::optional<std::string> LaunchLanguage() {
    Portal::ParameterMap parameters = Portal::SessionManager::LaunchParameters();
    auto found = parameters.find(Portal::LaunchParameterKeys::Language.Key);
    if (found == parameters.end()) return std::nullopt;
    return found->second;
}

}  // namespace

void InstructionViewer::Awake() {
    if (!_instance.TryClaim(this)) Destroy(this);
    // The table is held in the shared configuration, so the first viewer to wake parses it and
    // later ones reuse it.
    if (!DocentraConfiguration::_InstructionJSON) {
        std::shared_ptr<InstructionJSON> table;
        try {
            table =
                InstructionJSON::FromJson(_instructionText ? _instructionText->Text() : std::string("{}"));
        } catch (const std::exception& error) {
            Engine::Console::LogError(std::string("Could not read the translation table: ") + error.what());
            // An empty table stands in for an unreadable one, so the dictionary pointer set below
            // is valid and ShowInstruction falls back to showing keys.
            table = std::make_shared<InstructionJSON>();
        }
        DocentraConfiguration::_InstructionJSON = table;
        table->Initialize();
        DocentraConfiguration::SelectLanguage(*table, LaunchLanguage());
    }
    _table = DocentraConfiguration::_InstructionJSON;
    // Points into the table, which `_table` keeps alive even if the configuration later receives
    // another one.
    _instructionDictionary = &_table->_InstructionDictionary;
    HideAllParents();
}

void InstructionViewer::Start() {
    if (auto* canvas = GetComponentInChildren<Engine::Canvas>(true)) canvas->SetWorldCamera(_UICamera.Get());
}

void InstructionViewer::OnDestroy() { _instance.ClearIf(this); }

void InstructionViewer::ShowInstruction(const std::string& key) {
    // Only an inactive panel triggers the switch, and the switch also hides the timer panel; the
    // timer setter does the same the other way round.
    if (_instructionsParent && !_instructionsParent->ActiveInHierarchy()) {
        HideAllParents();
        _instructionsParent->SetActive(true);
    }
    auto found = _instructionDictionary->find(key);
    if (found == _instructionDictionary->end()) {
        Engine::Console::Log(
            "<color=red>Key '" + key +
            "' was not present in the dictionary. Displaying key as text as fallback.</color>");
        // The instruction is a local: the viewer keeps the element built from it and no reference
        // to the instruction itself.
        TextInstruction instruction(key);
        ShowInstruction(instruction);
        return;
    }
    const InstructionData& entry = *found->second;
    std::string text;
    const std::shared_ptr<LanguageInfo>& language = DocentraConfiguration::_Language;
    // A missing language gives the same end iterator as a missing translation, so a single test
    // covers both; the reason is worked out only for the log.
    auto translation = language ? entry._TranslationsDic.find(language->_Name) : entry._TranslationsDic.end();
    if (translation != entry._TranslationsDic.end()) {
        text = translation->second;
    } else {
        std::string reason =
            language ? "The given key '" + language->_Name + "' was not present in the dictionary."
                     : std::string("No language is configured.");
        Engine::Console::Log("<color=red>Error reading translation, using default value. Error message: " +
                             reason + "</color>");
        text = entry._DefaultText;
    }
    // Both tests are needed: `_Image` can be set on an entry with no stored picture, whose sprite
    // is then the placeholder, and such an entry is shown as text only.
    if (!entry._ImageString.empty() && entry._Image) {
        ImageInstruction instruction(entry._Sprite.Get(), text);
        ShowInstruction(instruction);
    } else {
        TextInstruction instruction(text);
        ShowInstruction(instruction);
    }
}

// The virtual call leads back to the SetNextUIInstruction overload for the concrete type.
void InstructionViewer::ShowInstruction(InstructionBase& instruction) { instruction.Initialize(*this); }

void InstructionViewer::SetTitle(const std::string& title) {
    if (_titleTMP) _titleTMP->SetText(title);
    ClearCurrentInstruction();
}

// The element stays in `_currentUIInstruction` while it fades and is destroyed by the callback at
// the end. An element waiting in the back slot is not touched.
void InstructionViewer::ClearCurrentInstruction() {
    if (!_currentUIInstruction) return;
    StartCoroutine(FadeUIInstruction(_currentUIInstruction, _fadeTime, 1, 0,
                                     [this] { DestroyInstruction(_currentUIInstruction); }));
}

void InstructionViewer::SetTimedCertificationTimerValue(const std::string& value) {
    if (_certificationTimerParent && !_certificationTimerParent->ActiveInHierarchy()) {
        HideAllParents();
        _certificationTimerParent->SetActive(true);
    }
    if (_timedCertificationTimerTMP) _timedCertificationTimerTMP->SetText(value);
}

// Destroys an element that is still waiting, so a newer instruction replaces it. Returns the
// concrete type because the image overload still has to set a picture. The blueprint is
// dereferenced directly and must be assigned.
template <class Element>
Element& InstructionViewer::PlaceInBackSlot(const Ref<Element>& blueprint, const std::string& text) {
    DestroyInstruction(_nextUIInstruction);
    Element& element = Instantiate(*blueprint, _backBuffer.Get());
    element.GetSceneObject().SetActive(true);
    element.SetText(text);
    _nextUIInstruction = &element;
    return element;
}

void InstructionViewer::SetNextUIInstruction(const TextInstruction& instruction) {
    PlaceInBackSlot(_templateText, instruction._Text);
    CheckCanStartAnimation();
}

void InstructionViewer::SetNextUIInstruction(const ImageInstruction& instruction) {
    PlaceInBackSlot(_templateImage, instruction._Text).SetImage(instruction._Sprite.Get());
    CheckCanStartAnimation();
}

void InstructionViewer::HideAllParents() {
    if (_instructionsParent) _instructionsParent->SetActive(false);
    if (_certificationTimerParent) _certificationTimerParent->SetActive(false);
}

// Takes the reference by value, since the coroutine outlives the call and the caller's slot may
// change meanwhile. Fading 1 to 0 over 1 second gives 1 + 0.25 * (0 - 1) = 0.75 after a quarter of
// a second.
Engine::Coroutine InstructionViewer::FadeUIInstruction(Ref<UIInstructionTemplate> instruction, float fadeTime,
                                                       float startValue, float endValue,
                                                       std::function<void()> actionOnFinished) {
    for (float t = 0; t < fadeTime; t += Engine::Time::deltaTime()) {
        // An element that disappears during the fade ends the coroutine without running the
        // callback.
        if (!instruction) co_return;
        instruction->Fade(startValue + std::clamp(t / fadeTime, 0.0f, 1.0f) * (endValue - startValue));
        co_await Engine::NextFrame{};
    }
    // The loop stops short of the end value, so it is set here. With a fade time of 0 the loop is
    // skipped, nothing is divided by it, and the end value applies at once.
    if (instruction) instruction->Fade(endValue);
    if (actionOnFinished) actionOnFinished();
}

Engine::Coroutine InstructionViewer::InstructionAnimation() {
    // The element is taken only after this frame, so several instructions set within one frame
    // result in one slide showing the last of them.
    co_await Engine::NextFrame{};
    Ref<UIInstructionTemplate> taken = _nextUIInstruction;
    // Emptying the slot lets a new instruction wait during the slide without destroying the
    // element that is sliding in.
    _nextUIInstruction.Reset();
    const Vector2 frontStart{0, 0};
    // With a back buffer 800 wide, halfway through the front buffer is at -400 and the back buffer
    // at 400; they stay one width apart.
    const Vector2 backStart{_backBuffer->GetRect().width, 0};
    for (float t = 0; t < _animationTime; t += Engine::Time::deltaTime()) {
        float f = std::clamp(t / _animationTime, 0.0f, 1.0f);
        _frontBuffer->SetAnchoredPosition(Vector2::Lerp(frontStart, frontStart - backStart, f));
        _backBuffer->SetAnchoredPosition(Vector2::Lerp(backStart, frontStart, f));
        co_await Engine::NextFrame{};
    }
    // Both buffers are put at the same position before the element changes parent, so it moves
    // between parents that coincide.
    _frontBuffer->SetAnchoredPosition(frontStart);
    _backBuffer->SetAnchoredPosition(frontStart);
    DestroyInstruction(_currentUIInstruction);
    if (taken) {
        taken->GetTransform().SetParent(_frontBuffer.Get(), true);
        _currentUIInstruction = taken;
    }
    _frontBuffer->SetAnchoredPosition(frontStart);
    // The back buffer returns to the right, ready for the next slide, only after its element has
    // been handed over.
    _backBuffer->SetAnchoredPosition(backStart);
    // The handle must be cleared before the check, which does nothing while a slide counts as
    // running; otherwise an instruction that arrived during the slide would stay waiting.
    _slide = {};
    CheckCanStartAnimation();
}

// Called both when an element is placed and when a slide ends, so a waiting element is picked up
// at whichever comes first.
void InstructionViewer::CheckCanStartAnimation() {
    if (_slide.IsRunning() || !_nextUIInstruction) return;
    _slide = StartCoroutine(InstructionAnimation());
}

// Takes the slot by reference so that it is emptied together with the destroyed scene object. An
// empty slot is allowed.
void InstructionViewer::DestroyInstruction(Ref<UIInstructionTemplate>& slot) {
    if (UIInstructionTemplate* element = slot.Get()) Destroy(element->GetSceneObject());
    slot.Reset();
}

}  // namespace Zyvo::Training
