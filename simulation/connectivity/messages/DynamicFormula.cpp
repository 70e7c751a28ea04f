#include "simulation/connectivity/messages/DynamicFormula.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "simulation/connectivity/messages/LookUpAdministration.hpp"

namespace Zyvo::Util::Messages {
namespace {
const char* const StackEmpty = "Stack empty.";
}

double LookUpValue::Value() const { return LookUpAdministration::instance().Get(itsFieldName); }

double TxTFormulaValue::Value() const { return _formula->Get(); }

int BinaryHolder::prio() const {
    if (itsOperator == "+" || itsOperator == "-") return 1;
    if (itsOperator == "!=" || itsOperator == "<>") return 0;
    return 2;
}

bool BinaryHolder::IsOperator(const std::string& t) {
    return t == "+" || t == "-" || t == "*" || t == "/" || t == "==" || t == "!=" || t == "<>" || t == ">";
}

void BinaryHolder::Pop(std::vector<std::shared_ptr<IValue>>& stack) const {
    if (stack.size() < 2) throw Zyvo::InvalidOperationException(StackEmpty);
    std::shared_ptr<IValue> right = std::move(stack.back());
    stack.pop_back();
    std::shared_ptr<IValue> left = std::move(stack.back());
    stack.pop_back();
    const std::string& op = itsOperator;
    std::shared_ptr<IValue> node;
    if (op == "+") {
        node = std::make_shared<AddValue>(left, right);
    } else if (op == "-") {
        node = std::make_shared<SubValue>(left, right);
    } else if (op == "*") {
        node = std::make_shared<MulValue>(left, right);
    } else if (op == "/") {
        node = std::make_shared<DivValue>(left, right);
    } else if (op == "==") {
        node = std::make_shared<IfEqualValue>(left, right);
    } else if (op == ">") {
        node = std::make_shared<IfBiggerThanValue>(left, right);
    } else {
        node = std::make_shared<IfDifferentValue>(left, right);
    }
    stack.push_back(std::move(node));
}

std::vector<std::string> DynamicFormula::Parse(const std::string& text) { return Zyvo::Split(text, '_'); }

bool DynamicFormula::IsNumber(const std::string& text) { return Zyvo::ParseInt32(text).has_value(); }

DynamicFormula::DynamicFormula(std::vector<std::string> tokens) : DynamicFormula(std::move(tokens), 0) {}

DynamicFormula::DynamicFormula(std::vector<std::string> tokens, int nesting)
    : itsDefinition(std::move(tokens)) {
    Build(nesting);
}

void DynamicFormula::Build(int nesting) {
    if (itsDefinition.size() > MaxTokens) throw Zyvo::FormatException("Formula has too many tokens.");
    if (nesting > MaxNesting) throw Zyvo::FormatException("Formula is nested too deeply.");
    itsValuesStack.clear();
    itsOperatorList.clear();
    const std::vector<std::string>& t = itsDefinition;
    std::vector<std::string> operators;
    std::size_t p = 0;
    while (p < t.size()) {
        const std::string& token = t[p];
        if (token == ")") break;
        if (token == "(") {
            std::size_t match = p;
            int count = 0;
            for (; match < t.size(); ++match) {
                if (t[match] == "(") ++count;
                if (t[match] == ")" && --count == 0) break;
            }
            std::vector<std::string> inner(
                t.begin() + static_cast<std::ptrdiff_t>(p + 1),
                t.begin() + static_cast<std::ptrdiff_t>(std::min(match, t.size())));
            itsValuesStack.push_back(std::make_shared<TxTFormulaValue>(
                std::shared_ptr<DynamicFormula>(new DynamicFormula(std::move(inner), nesting + 1))));
            p = match + 1;
            continue;
        }
        if (BinaryHolder::IsOperator(token)) {
            operators.push_back(token);
        } else if (auto number = Zyvo::ParseInt32(token)) {
            itsValuesStack.push_back(std::make_shared<NumericValue>(*number));
        } else {
            itsValuesStack.push_back(std::make_shared<LookUpValue>(token));
        }
        ++p;
    }
    // The rightmost operator comes first.
    for (auto it = operators.rbegin(); it != operators.rend(); ++it) itsOperatorList.emplace_back(*it);
    std::size_t next = 0;
    IterateOperators(next);
    itsOperatorList.clear();
}

std::shared_ptr<IValue> DynamicFormula::PopValue() {
    if (itsValuesStack.empty()) throw Zyvo::InvalidOperationException(StackEmpty);
    std::shared_ptr<IValue> top = std::move(itsValuesStack.back());
    itsValuesStack.pop_back();
    return top;
}

void DynamicFormula::IterateOperators(std::size_t& next) {
    while (next < itsOperatorList.size()) {
        const BinaryHolder& holder = itsOperatorList[next++];
        if (next < itsOperatorList.size() && holder.prio() < itsOperatorList[next].prio()) {
            std::shared_ptr<IValue> top = PopValue();
            IterateOperators(next);
            itsValuesStack.push_back(std::move(top));
        }
        holder.Pop(itsValuesStack);
    }
}

double DynamicFormula::Get() const {
    if (itsValuesStack.empty()) throw Zyvo::InvalidOperationException(StackEmpty);
    return itsValuesStack.back()->Value();
}

void DynamicFormula::add(const DynamicFormula& other) {
    std::vector<std::string> joined = itsDefinition;
    joined.emplace_back("+");
    joined.insert(joined.end(), other.itsDefinition.begin(), other.itsDefinition.end());
    DynamicFormula rebuilt(std::move(joined));
    *this = std::move(rebuilt);
}

std::vector<std::string> DynamicFormula::Names() const {
    std::vector<std::string> names;
    for (const std::string& token : itsDefinition) {
        if (token == "(" || token == ")" || BinaryHolder::IsOperator(token) || IsNumber(token)) continue;
        if (std::find(names.begin(), names.end(), token) == names.end()) names.push_back(token);
    }
    return names;
}

std::vector<std::string> DynamicFormula::Lint(const std::vector<std::string>& tokens,
                                              const std::vector<std::string>* knownNames) {
    std::vector<std::string> warnings;
    // The last operator seen at each nesting level, reset by an operator of another priority.
    std::vector<std::string> previous(1);
    for (const std::string& token : tokens) {
        if (token == "(") {
            previous.emplace_back();
        } else if (token == ")") {
            if (previous.size() == 1) {
                warnings.push_back("tokens after \")\" are ignored");
                break;
            }
            previous.pop_back();
        } else if (BinaryHolder::IsOperator(token)) {
            std::string& left = previous.back();
            if (!left.empty() && BinaryHolder(left).prio() == BinaryHolder(token).prio()) {
                bool regroupable = (left == "+" && (token == "+" || token == "-")) ||
                                   (left == "*" && (token == "*" || token == "/"));
                if (!regroupable) {
                    warnings.push_back("\"" + left + "\" then \"" + token + "\" group from the right: a " +
                                       left + " (b " + token + " c)");
                }
            }
            left = token;
        } else if (!IsNumber(token)) {
            if (Zyvo::ParseDouble(token)) {
                warnings.push_back("\"" + token + "\" is not an integer and is read as a name");
            } else if (knownNames != nullptr &&
                       std::find(knownNames->begin(), knownNames->end(), token) == knownNames->end()) {
                warnings.push_back("\"" + token + "\" names no field before it and reads as 0");
            }
        }
    }
    return warnings;
}

}  // namespace Zyvo::Util::Messages
