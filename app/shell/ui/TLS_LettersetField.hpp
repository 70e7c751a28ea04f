#pragma once

#include <string>
#include <vector>

#include "app/shell/ui/TextLanguage.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

// A text that shows, from its list of per-language variations, the one of the selected language, and follows
// later changes (also while disabled). The two fields below differ only in the kind of text they fill.
class TLS_LettersetField : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TLS_LettersetField, Engine::SceneBehaviour)
public:
    std::vector<LanguageSwitcher::ContextLanguageVariations> _context;

    // The first variation of the selected language, or a warning and no change when there is none.
    void SetTextContextToLanguage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    TLS_LettersetField() = default;
    TLS_LettersetField(const TLS_LettersetField&) = default;

    // Takes the text component of the object when none is set; false when there is none.
    virtual bool FindText() = 0;
    virtual bool HasText() const = 0;
    virtual void SetTextContent(const std::string& text) = 0;
};

// For a UI text.
class TLS_LettersetTextField : public TLS_LettersetField {
    ZYVO_COMPONENT(TLS_LettersetTextField, TLS_LettersetField)
public:
    TLS_LettersetTextField() = default;

    Engine::Ref<Engine::Text> _text;

protected:
    bool FindText() override;
    bool HasText() const override { return _text.IsAlive(); }
    void SetTextContent(const std::string& text) override { _text->SetText(text); }
};

// For a 3D text.
class TLS_Letterset3DTextField : public TLS_LettersetField {
    ZYVO_COMPONENT(TLS_Letterset3DTextField, TLS_LettersetField)
public:
    TLS_Letterset3DTextField() = default;

    Engine::Ref<Engine::TextMesh> _text;

protected:
    bool FindText() override;
    bool HasText() const override { return _text.IsAlive(); }
    void SetTextContent(const std::string& text) override { _text->text = text; }
};

}  // namespace Zyvo::Shell
