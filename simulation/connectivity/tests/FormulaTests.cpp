/*
 * Pins how formulas of underscore-separated tokens are grouped and evaluated, and how the names in
 * them are looked up. A formula is parsed and checked when it is built, but its names are resolved
 * at each Get() against the calling thread's stack of environments, innermost first. An unknown
 * name counts as 0, so one formula object can give a different result after each push, add or pop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/DynamicFormula.hpp"
#include "simulation/connectivity/messages/LookUpAdministration.hpp"

using namespace Zyvo::Util::Messages;

namespace {
double Eval(const std::string& text) { return DynamicFormula(DynamicFormula::Parse(text)).Get(); }

// Evaluates with the given names in one environment of its own.
double EvalWith(const std::string& text, std::initializer_list<std::pair<const char*, double>> names) {
    // Add does nothing while the stack is empty, so the environment must exist before the loop and
    // stay alive until Eval has returned.
    ScopedLookUpEnvironment env;
    for (const auto& [name, value] : names) LookUpAdministration::instance().Add(name, value);
    return Eval(text);
}
}  // namespace

TEST(DynamicFormulaTest, GroupingRulesAsDefinitionFilesRelyOnThem) {
    struct Case {
        const char* formula;
        double expected;
    } cases[] = {
        {"(_1_+_2_)_*_3", 9},
        {"1_+_2_*_3", 7},
        {"2_*_3_+_1", 7},
        // Equal priorities group from the right.
        {"10_-_4_-_3", 9},
        {"10_-_4_+_3", 3},
        {"2_*_3_==_3", 2},
        // A higher priority between two equal lower ones makes the left pair go first.
        {"1_+_2_*_3_+_4", 11},
        {"10_-_2_*_3_-_1", 3},
        {"5_==_5", 1},
        {"5_!=_5", 0},
        {"5_<>_6", 1},
        {"6_>_5", 1},
        {"5_>_6", 0},
        {"5_==_5.005", 0},
        {"2_*_3_+_1_!=_7", 0},
        {"2.5", 0},
        {"-3", -3},
        {"", 0},
        {"1_)_+_2", 1},
        {"1_2", 2},
        {"(_1_+_2", 3},
    };
    // 10 - 4 - 3 is taken as 10 - (4 - 3) = 9, and 2 * 3 == 3 as 2 * (3 == 3) = 2. Odd input is
    // tolerated: "1_)_+_2" stops at the stray bracket, "1_2" keeps the last operand, a missing
    // closing bracket is accepted and "2.5" gives 0.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Eval(c.formula), c.expected) << c.formula;
}

TEST(DynamicFormulaTest, EqualityToleranceIsTheSinglePrecisionHundredth) {
    EXPECT_EQ(EvalWith("a_==_b", {{"a", 1.0}, {"b", 1.0099}}), 1);
    // The offset is 0.01f widened to double. A difference of that size already counts as unequal,
    // while 0.0099 above is still equal.
    EXPECT_EQ(EvalWith("a_==_b", {{"a", 1.0}, {"b", 1.0 + 0.009999999776482582}}), 0);
    EXPECT_EQ(EvalWith("a_!=_b", {{"a", 1.0}, {"b", 0.995}}), 0);
    EXPECT_TRUE(std::isinf(Eval("1_/_0")));
}

TEST(DynamicFormulaTest, MalformedFormulasFailWhenBuilt) {
    EXPECT_THROW(Eval("1_+"), Zyvo::InvalidOperationException);
    EXPECT_THROW(Eval("*"), Zyvo::InvalidOperationException);
    EXPECT_THROW(Eval("(_)"), Zyvo::InvalidOperationException);
    std::string deep(DynamicFormula::MaxNesting + 1, '(');
    std::string nested;
    for (char c : deep) nested += std::string(1, c) + "_";
    EXPECT_THROW(Eval(nested + "1"), Zyvo::FormatException);
    std::string longFormula = "1";
    // No brackets here: 601 operands in a flat chain are refused with the same exception as too
    // deep nesting.
    for (int i = 0; i < 600; ++i) longFormula += "_+_1";
    EXPECT_THROW(Eval(longFormula), Zyvo::FormatException);
}

TEST(DynamicFormulaTest, AddJoinsWithPlusAndRegroups) {
    DynamicFormula f(DynamicFormula::Parse("10_-_4"));
    f.add(DynamicFormula(DynamicFormula::Parse("3")));
    EXPECT_EQ(f.Definition(), (std::vector<std::string>{"10", "-", "4", "+", "3"}));
    // The tokens are joined without brackets, so this is 10 - (4 + 3) = 3 and not (10 - 4) + 3 =
    // 9.
    EXPECT_EQ(f.Get(), 3);
}

TEST(DynamicFormulaTest, LintPointsOutTheSurprises) {
    std::vector<std::string> known{"Count", "Length"};
    auto warnings = DynamicFormula::Lint(DynamicFormula::Parse("Length_-_Count_-_2"), &known);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("group from the right"), std::string::npos);
    // No warning, since Length + (Count - 2) equals (Length + Count) - 2.
    EXPECT_TRUE(DynamicFormula::Lint(DynamicFormula::Parse("Length_+_Count_-_2"), &known).empty());
    EXPECT_TRUE(DynamicFormula::Lint(DynamicFormula::Parse("Length_-_Count_*_2_-_1"), &known).empty());
    EXPECT_EQ(DynamicFormula::Lint(DynamicFormula::Parse("2.5_*_Size"), &known).size(), 2u);
    EXPECT_EQ(DynamicFormula::Lint(DynamicFormula::Parse("1_)_+_2"), nullptr).size(), 1u);
}

TEST(LookUpAdministrationTest, InnermostFirstAndPerThread) {
    LookUpAdministration& lookups = LookUpAdministration::instance();
    lookups.Add("ignored", 1);  // nothing while the stack is empty
    EXPECT_EQ(lookups.Get("ignored"), 0);
    EXPECT_THROW(lookups.PopEnvironment(), Zyvo::InvalidOperationException);

    DynamicFormula lengthMinus4(DynamicFormula::Parse("Length_-_4"));
    EXPECT_EQ(lengthMinus4.Get(), -4);
    lookups.PushEnvironment();
    lookups.Add("Length", 10);
    EXPECT_EQ(lengthMinus4.Get(), 6);
    // The new environment hides the outer Length, and a second Add of the same name replaces the
    // first: 30 - 4 = 26.
    lookups.PushEnvironment();
    lookups.Add("Length", 20);
    lookups.Add("Length", 30);
    EXPECT_EQ(lengthMinus4.Get(), 26);

    // Another thread sees none of this thread's environments.
    double elsewhere = -1;
    // join() comes before the result is read, so there is no race on elsewhere.
    std::thread([&] { elsewhere = lengthMinus4.Get(); }).join();
    EXPECT_EQ(elsewhere, -4);

    lookups.PopEnvironment();
    EXPECT_EQ(lengthMinus4.Get(), 6);
    lookups.PopEnvironment();
    EXPECT_EQ(lookups.Depth(), 0u);
}
