#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/connectivity/messages/FormulaValues.hpp"

namespace Zyvo::Util::Messages {

// A repeat or validation formula of a telegram field, parsed once into a tree and evaluated on demand.
// Written as one word whose tokens are joined by "_": "Length_-_12", "(_Count_*_2_)_+_1", "Type_==_4".
//
// Operators of equal priority group from the right (a-b-c is a-(b-c)), "==" binds like "*", a token that
// is not a 32-bit integer (such as 2.5) is a name, and tokens after a closing ")" are ignored. Definition
// files rely on these rules; Lint points them out.
class DynamicFormula {
public:
    // Formulas longer than this, or nested deeper, are refused: they come from outside.
    static constexpr std::size_t MaxTokens = 1024;
    static constexpr int MaxNesting = 64;

    static std::vector<std::string> Parse(const std::string& text);
    static bool IsNumber(const std::string& text);

    // Fails with "Stack empty." when operators lack operands.
    explicit DynamicFormula(std::vector<std::string> tokens);

    // The value of the tree, evaluated anew; a formula with nothing in it fails with "Stack empty.".
    double Get() const;
    // Appends "+" and the other formula's tokens, and rebuilds.
    void add(const DynamicFormula& other);

    const std::vector<std::string>& Definition() const { return itsDefinition; }
    // The names the formula may read: its tokens that are no number, operator or bracket.
    std::vector<std::string> Names() const;

    // Warnings about the rules above that may surprise a writer of definitions: equal-priority operators
    // whose right grouping differs from the usual left grouping, decimal literals (read as names) and names
    // that are not among the known ones (all names count as known when knownNames is null).
    static std::vector<std::string> Lint(const std::vector<std::string>& tokens,
                                         const std::vector<std::string>* knownNames);

private:
    DynamicFormula(std::vector<std::string> tokens, int nesting);
    void Build(int nesting);
    void IterateOperators(std::size_t& next);
    std::shared_ptr<IValue> PopValue();

    std::vector<std::shared_ptr<IValue>> itsValuesStack;
    std::vector<BinaryHolder> itsOperatorList;
    std::vector<std::string> itsDefinition;
};

}  // namespace Zyvo::Util::Messages
