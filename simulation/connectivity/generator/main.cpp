// Writes the C++ record and dispatcher sources of a project's telegram definitions:
//     zyvo-message-generator <definition file> <output folder> [project name]
// Warns on stderr about formulas whose meaning may surprise (see DynamicFormula::Lint).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "simulation/connectivity/messages/CppMessageCodeGenerator.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"

using namespace Zyvo::Util::Messages;

namespace {
// The names a field's formulas can see: "Length", the fields before it and the fields of nested types
// read before it.
void AddNames(const DefinitionMap& map, const FieldDefinitionList& fields, std::vector<std::string>& names,
              int depth) {
    for (const auto& field : fields) {
        names.push_back(field->name);
        if (depth < 8 && field->type.starts_with("class:")) {
            const FieldDefinitionList* nested = map.Find(field->type.substr(6));
            if (nested == nullptr) nested = map.Find(field->type);
            if (nested != nullptr) AddNames(map, *nested, names, depth + 1);
        }
    }
}

void Lint(const DefinitionMap& map) {
    for (const auto& [className, fields] : map) {
        std::vector<std::string> known{"Length"};
        for (const auto& field : fields) {
            for (const auto& [what, formula] :
                 {std::pair{"repeat", field->repeat}, {"validation", field->validation}}) {
                // A validation is evaluated after its field's own values are read.
                std::vector<std::string> visible = known;
                if (std::string(what) == "validation") AddNames(map, {field}, visible, 0);
                for (const std::string& warning :
                     DynamicFormula::Lint(DynamicFormula::Parse(formula), &visible)) {
                    std::cerr << "warning: " << className << "." << field->name << " " << what << " "
                              << formula << ": " << warning << "\n";
                }
            }
            AddNames(map, {field}, known, 0);
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: zyvo-message-generator <definition file> <output folder> [project name]\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    try {
        DefFileHandler handler;
        handler.Read(file);
        Lint(handler.Definitions());
        std::filesystem::create_directories(argv[2]);
        CppMessageCodeGenerator generator(argc == 4 ? argv[3] : "Project", argv[2]);
        generator.Generate(handler.Definitions());
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << ": " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
