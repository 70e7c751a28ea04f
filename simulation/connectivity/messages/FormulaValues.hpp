#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Zyvo::Util::Messages {

class DynamicFormula;

// One node of a parsed formula.
class IValue {
public:
    virtual ~IValue() = default;
    virtual double Value() const = 0;
};

class NumericValue : public IValue {
public:
    explicit NumericValue(double value) : _value(value) {}
    double Value() const override { return _value; }

private:
    double _value;
};

// A name, looked up in the calling thread's lookup environments when evaluated.
class LookUpValue : public IValue {
public:
    explicit LookUpValue(std::string name) : itsFieldName(std::move(name)) {}
    double Value() const override;

    std::string itsFieldName;
};

// A parenthesised sub-formula.
class TxTFormulaValue : public IValue {
public:
    explicit TxTFormulaValue(std::shared_ptr<DynamicFormula> formula) : _formula(std::move(formula)) {}
    double Value() const override;

private:
    std::shared_ptr<DynamicFormula> _formula;
};

class BinaryOperatorValue : public IValue {
public:
    BinaryOperatorValue(std::shared_ptr<IValue> first, std::shared_ptr<IValue> second)
        : itsFirst(std::move(first)), itsSecond(std::move(second)) {}

    std::shared_ptr<IValue> itsFirst;
    std::shared_ptr<IValue> itsSecond;
};

// The tolerance of "==" and "!=": the single-precision 0.01, compared in double precision.
inline constexpr double FormulaEqualTolerance = static_cast<double>(0.01f);

#define ZYVO_FORMULA_OPERATOR(Name, expression)         \
    class Name : public BinaryOperatorValue {           \
    public:                                             \
        using BinaryOperatorValue::BinaryOperatorValue; \
        double Value() const override {                 \
            double a = itsFirst->Value();               \
            double b = itsSecond->Value();              \
            return expression;                          \
        }                                               \
    };

ZYVO_FORMULA_OPERATOR(AddValue, a + b)
ZYVO_FORMULA_OPERATOR(SubValue, a - b)
ZYVO_FORMULA_OPERATOR(MulValue, a* b)
ZYVO_FORMULA_OPERATOR(DivValue, a / b)
ZYVO_FORMULA_OPERATOR(IfEqualValue,
                      (a - b < FormulaEqualTolerance && b - a < FormulaEqualTolerance) ? 1.0 : 0.0)
ZYVO_FORMULA_OPERATOR(IfDifferentValue,
                      (a - b < FormulaEqualTolerance && b - a < FormulaEqualTolerance) ? 0.0 : 1.0)
ZYVO_FORMULA_OPERATOR(IfBiggerThanValue, a > b ? 1.0 : 0.0)

#undef ZYVO_FORMULA_OPERATOR

// One operator token while the tree is built.
class BinaryHolder {
public:
    explicit BinaryHolder(std::string op) : itsOperator(std::move(op)) {}
    // "*", "/", "==", ">" bind with 2, "+" and "-" with 1, "!=" and "<>" with 0.
    int prio() const;
    // Takes the right and then the left operand off the stack and pushes the operator's node.
    void Pop(std::vector<std::shared_ptr<IValue>>& stack) const;

    static bool IsOperator(const std::string& token);

    std::string itsOperator;
};

}  // namespace Zyvo::Util::Messages
