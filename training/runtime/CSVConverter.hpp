#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "training/runtime/InstructionJSON.hpp"
#include "training/runtime/InstructionJSONMaker.hpp"

namespace Zyvo::Training {

// One CSV row: the default text and the row's translations.
class CSVInstructionData {
public:
    std::string _DefaultText;
    std::vector<InstructionTranslation> _InstructionTranslations;
};

// Authoring component: merges a semicolon-separated CSV of instruction texts into the table of an
// InstructionJSONMaker. Line 1 names the languages from its third field on, line 2 is not read, every later
// line is key; default text; translations.
class CSVConverter : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CSVConverter, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::TextAsset> _csv;
    Engine::Ref<InstructionJSONMaker> _jsonMaker;
    // Key -> row, in the order of insertion.
    std::vector<std::pair<std::string, CSVInstructionData>> _localizationMatrix;
    std::vector<std::string> _languages;

    void ConvertAndAddCSV();
    void ReadFile();
    void ReadText(const std::string& text);
    // Throws a null-reference failure (InvalidOperationException) without a maker or its table.
    void ChangeJSONMakerInstructionData();
};

}  // namespace Zyvo::Training
