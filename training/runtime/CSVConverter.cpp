/*
 * Reads semicolon-separated text into rows of key, default text and translations, then merges them
 * into the JSON maker's instruction table. ConvertAndAddCSV empties _localizationMatrix and
 * _languages first, so a second run does not pile up on the first, and it reads before merging
 * because the merge works from those two members.
 */
#include "training/runtime/CSVConverter.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Training {

namespace {
// Splitting at "\n" leaves a "\r" on the last field of lines with Windows endings; left there, the
// last language name would not match its entry in the table.
std::string WithoutCarriageReturns(std::string text) { return ReplaceAll(std::move(text), "\r", ""); }
}  // namespace

void CSVConverter::ConvertAndAddCSV() {
    _localizationMatrix.clear();
    _languages.clear();
    ReadFile();
    ChangeJSONMakerInstructionData();
    Engine::Console::Log("Finished converting from csv");
}

// With no CSV assigned this reads empty text.
void CSVConverter::ReadFile() { ReadText(_csv ? _csv->Text() : std::string()); }

// Languages start at the third column of the first line, the second line is skipped, and data
// begins on the third. A header "Key;Default;NL;DE" gives the languages NL and DE, so fields[3] of
// a row becomes its DE translation.
void CSVConverter::ReadText(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.empty()) return;
    std::vector<std::string> header = Split(lines[0], ';');
    for (std::size_t column = 2; column < header.size(); ++column) {
        _languages.push_back(WithoutCarriageReturns(header[column]));
    }
    for (std::size_t line = 2; line < lines.size(); ++line) {
        std::vector<std::string> fields = Split(lines[line], ';');
        if (fields.empty() || fields[0].empty()) continue;
        const std::string& key = fields[0];
        if (fields.size() < 2) {
            Engine::Console::LogError("Line " + ToText(static_cast<std::int64_t>(line + 1)) + " with key " +
                                      key + " has no default text! Skipping...");
            continue;
        }
        bool known = std::any_of(_localizationMatrix.begin(), _localizationMatrix.end(),
                                 [&](const auto& row) { return row.first == key; });
        // The first row with a key wins; later ones are logged and dropped.
        if (known) {
            Engine::Console::LogError("Key " + key + " already exists! Duplicate will not be added!");
            continue;
        }
        CSVInstructionData row;
        row._DefaultText = fields[1];
        // Stops at the shorter side: fields beyond the known languages are ignored, and a short
        // row simply has fewer translations.
        for (std::size_t column = 2; column < fields.size() && column - 2 < _languages.size(); ++column) {
            row._InstructionTranslations.push_back(
                {_languages[column - 2], WithoutCarriageReturns(fields[column])});
        }
        _localizationMatrix.emplace_back(key, std::move(row));
    }
}

void CSVConverter::ChangeJSONMakerInstructionData() {
    // Both checks come before any change, so a throw here leaves the table as it was.
    if (!_jsonMaker) throw InvalidOperationException("JSONMaker not asigned!");
    if (!_jsonMaker->_jsonInstruction) throw InvalidOperationException("JSONMaker's data is null!");
    InstructionJSON& table = *_jsonMaker->_jsonInstruction;
    // Languages are only added, so those already in the table stay even if the CSV lacks them.
    for (const std::string& name : _languages) {
        bool known = std::any_of(table._Languages.begin(), table._Languages.end(),
                                 [&](const auto& language) { return language && language->_Name == name; });
        if (!known) {
            auto language = std::make_shared<LanguageInfo>();
            language->_Name = name;
            table._Languages.push_back(std::move(language));
        }
    }
    for (auto& [key, row] : _localizationMatrix) {
        auto existing = std::find_if(table._DataList.begin(), table._DataList.end(),
                                     [&](const auto& entry) { return entry && entry->_Key == key; });
        // An existing entry has its whole translation list replaced, including languages the CSV
        // does not contain. Entries whose key is not in the CSV are left alone.
        if (existing != table._DataList.end()) {
            (*existing)->_DefaultText = row._DefaultText;
            (*existing)->_Translations = row._InstructionTranslations;
        } else {
            auto entry = std::make_shared<InstructionData>();
            entry->_Key = key;
            entry->_DefaultText = row._DefaultText;
            entry->_Translations = row._InstructionTranslations;
            table._DataList.push_back(std::move(entry));
        }
    }
}

}  // namespace Zyvo::Training
