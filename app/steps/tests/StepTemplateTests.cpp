/*
 * Checks how a work directive is turned into typed step data. The node type selects the template,
 * which then reads its settings from the property tree; the tests cast the result to the type
 * belonging to the node type they passed in, so the two must agree. Failures take three ways: a
 * directive without a usable template throws and explains itself on the board, a faulty part list
 * is logged and leaves partIDs without a value, and faulty anchoring or a missing required setting
 * throws to the caller.
 */
#include <gtest/gtest.h>

#include "app/steps/AssembleStepData.hpp"
#include "app/steps/DisassembleStepData.hpp"
#include "app/steps/NotifyStepData.hpp"
#include "app/steps/UnfastenStepData.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "core/Exceptions.hpp"

namespace Zyvo::Work {
namespace {

using Testing::Directive;
using Testing::FakeNestedPart;
using Testing::PropertySpec;

class StepTemplateTest : public Testing::StepTest {
protected:
    // The boards need the world that the base creates. The one step gives the new components a
    // frame before a directive is read.
    void SetUp() override {
        StepTest::SetUp();
        manager = &CreateBoards();
        world->Step();
    }
    std::string BoardText() const { return manager->_staticInstructionBoard->Text(); }

    InstructionManager* manager = nullptr;
};

// Anchoring settings such as strategy, position and material are passed as children of the
// instruction.
PropertySpec Instruction(std::string text, std::vector<PropertySpec> children = {}) {
    return {"Instruction", {std::move(text)}, std::move(children)};
}

TEST_F(StepTemplateTest, ADirectiveWithoutATemplateShowsWhyOnTheBoard) {
    struct Case {
        std::string name;
        StepData::WorkDirectiveType directive;
        std::string board;
    };
    // Built by hand, because Directive puts in a workflow specification every time. An empty node
    // type, as in the second case, leaves the field unset.
    StepData::WorkDirectiveType bare;
    bare.ID.emplace().Value = "S0";
    std::vector<Case> cases{
        {"no workflow", bare, "Failed to start step. No properties found in WorkflowSpecification."},
        {"no node type", Directive("S1", "", {Instruction("x")}),
         "Failed to start step. Could not retrieve step template name."},
        {"key in other case", Directive("S2", "Assemble", {Instruction("x")}),
         "Failed to start step. Step template not implemented."},
    };
    for (const Case& c : cases) {
        EXPECT_ANY_THROW(StepData::WorkDirectiveToStepData(c.directive)) << c.name;
        // Each case expects a different text, so one left over from the case before cannot pass.
        EXPECT_EQ(BoardText(), c.board) << c.name;
        EXPECT_TRUE(manager->_staticInstructionBoard->_criticalImage->GetSceneObject().ActiveSelf())
            << c.name;
    }
    // Template names are matched by exact case: "assemble" is known, "Assemble" is not.
    EXPECT_TRUE(world->Console().Contains(Engine::LogType::Error,
                                          "Step template (Assemble) is missing from StepDataTypes"));
}

TEST_F(StepTemplateTest, MarkupIsStrippedFromInstructions) {
    struct Case {
        std::string text, shown;
    };
    // A tag without its closing bracket is removed up to the end of the line and no further: "a
    // <i\nb" loses "<i" but keeps the line break and the "b". A closing bracket alone, as in "1 >
    // 0", is ordinary text.
    for (const Case& c :
         {Case{"Turn <b>valve</b> 2", "Turn valve 2"}, Case{"Turn <b", "Turn "}, Case{"a <i\nb", "a \nb"},
          Case{"<color=red>Stop</color>!", "Stop!"}, Case{"1 > 0", "1 > 0"}}) {
        EXPECT_EQ(StepData::StripFormatting(c.text), c.shown) << c.text;
    }
}

TEST_F(StepTemplateTest, TheAnchoringOfAnInstructionIsReadFromItsStrategyChild) {
    FakeNestedPart& part = CreatePart("uID42");
    std::vector<std::pair<std::string, std::string>> materials{{"MS1", "A-7-uID42"}};
    // Returns a copy of the instruction, so results from several directives can be compared side
    // by side.
    auto read = [&](std::vector<PropertySpec> children) {
        StepData& step =
            StepData::WorkDirectiveToStepData(Directive("S1", "notify",
                                                        {Instruction("Look <b>here</b>", std::move(children)),
                                                         {"RequiresConfirmation", {"false"}},
                                                         {"Level", {"info"}}},
                                                        materials));
        return static_cast<NotifyStepData&>(step).instruction;
    };
    // The given position must be ignored for a marker: 1, 2, 3 goes in, and the fixed offset 0,
    // 0.25, 0 comes out.
    ARStepProperty marker = read({{"position", {"1", "2", "3"}}, {"strategy", {"MarkerAnchoring"}}});
    EXPECT_EQ(marker.value, "Look here");
    EXPECT_EQ(marker.arStrategy, AR_Strategy::MarkerAnchoring);
    EXPECT_EQ(marker.target.Get(), &DocentraSDKObject::First("FakeMarker")->GetTransform());
    EXPECT_EQ(marker.location, Engine::Vector3(0, 0.25f, 0));

    // The strategy may also be given as a number, the children may come in another order, and a
    // missing coordinate counts as 0, so "0.5", "1" gives (0.5, 1, 0).
    ARStepProperty object = read({{"strategy", {"2"}}, {"position", {"0.5", "1"}}, {"material", {"MS1"}}});
    EXPECT_EQ(object.arStrategy, AR_Strategy::ObjectAnchoring);
    EXPECT_EQ(object.target.Get(), &part.GetTransform());
    EXPECT_EQ(object.location, Engine::Vector3(0.5f, 1, 0));

    // A target that cannot be found falls back to the static board; the offset stays.
    ARStepProperty lost =
        read({{"strategy", {"ObjectAnchoring"}}, {"position", {"0.5"}}, {"material", {"MS9"}}});
    EXPECT_EQ(lost.arStrategy, AR_Strategy::StaticAnchoring);
    EXPECT_EQ(lost.target.Get(), nullptr);
    EXPECT_EQ(lost.location, Engine::Vector3(0.5f, 0, 0));

    // Strategy names are case-sensitive, and an unknown one means the static board. A number is
    // taken as it stands, so 7 comes through as the value 7.
    EXPECT_EQ(read({{"strategy", {"markeranchoring"}}}).arStrategy, AR_Strategy::StaticAnchoring);
    EXPECT_EQ(read({{"strategy", {"7"}}}).arStrategy, static_cast<AR_Strategy>(7));

    // Object anchoring needs a position child. Leaving it out is an error and does not mean an
    // offset of zero.
    EXPECT_THROW(read({{"strategy", {"ObjectAnchoring"}}, {"material", {"MS1"}}}), KeyNotFoundException);
    EXPECT_THROW(read({{"strategy", {"ObjectAnchoring"}}, {"position", {"0,5"}}}), FormatException);
    // Texts that do not give a finite float are refused. "1e39" belongs here because the largest
    // float is about 3.4e38.
    for (const char* notFinite : {"NaN", "Infinity", "-inf", "1e39"}) {
        EXPECT_THROW(read({{"strategy", {"ObjectAnchoring"}}, {"position", {"1", notFinite}}}),
                     FormatException)
            << notFinite;
    }
    // A position has at most three coordinates, and a fourth is an error instead of being dropped.
    EXPECT_THROW(read({{"strategy", {"ObjectAnchoring"}}, {"position", {"1", "2", "3", "4"}}}),
                 ArgumentOutOfRangeException);
}

TEST_F(StepTemplateTest, MoveDistancesReadInTheInvariantCultureWithWellPlacedGroups) {
    struct Case {
        std::string text;
        std::optional<float> value;
    };
    // Commas only separate groups of three digits, so " 1,234.5 " is 1234.5, while "0,5" and
    // "12,34" have short groups and "1234,567" has too long a first one. Blanks around the number
    // and a sign after it are allowed; exponents and texts without digits are not.
    for (const Case& c :
         {Case{"0.5", 0.5f}, Case{" 1,234.5 ", 1234.5f}, Case{"5-", -5.0f}, Case{"+.25", 0.25f},
          Case{"0,5", std::nullopt}, Case{"12,34", std::nullopt}, Case{"1234,567", std::nullopt},
          Case{"1e3", std::nullopt}, Case{"", std::nullopt}, Case{"-", std::nullopt}}) {
        EXPECT_EQ(StepData::ParseGroupedFloat(c.text), c.value) << c.text;
    }
}

TEST_F(StepTemplateTest, PartsAreFoundThroughTheirMaterialSpecification) {
    CreatePart("uID10");
    CreatePart("uID1");
    std::vector<std::pair<std::string, std::string>> materials{{"MS10", "B-uID10"}, {"MS1", "A-uID1"}};
    // Puts the same instruction and location before the given parts, so that the cases differ only
    // in their parts.
    auto assemble = [&](std::vector<PropertySpec> parts) {
        std::vector<PropertySpec> properties{Instruction("Fit it"), {"Location", {"Table 2"}}};
        properties.insert(properties.end(), parts.begin(), parts.end());
        return &static_cast<AssembleStepData&>(
            StepData::WorkDirectiveToStepData(Directive("S1", "assemble", properties, materials)));
    };
    AssembleStepData* step = assemble(
        {{"Part",
          {"MS1"},
          {{"strategy", {"MovingAnimation"}}, {"move_distance", {"0.1"}}, {"move_direction", {"0", "1"}}}},
         {"Part", {"MS10"}, {{"strategy", {"StaticAnimation"}}}}});
    ASSERT_TRUE(step->partIDs.has_value());
    ASSERT_EQ(step->partIDs->size(), 2u);
    // "MS1" is its own MaterialSpecification entry, not "MS10" listed before it, which begins with it.
    EXPECT_EQ(step->partIDs->at(0).partID, "uID1");
    EXPECT_EQ(step->partIDs->at(1).partID, "uID10");
    EXPECT_EQ(step->partIDs->at(0).arPartStrategy, AR_PartStrategy::MovingAnimation);
    EXPECT_FLOAT_EQ(step->partIDs->at(0).moveDistance, 0.1f);
    // Two of three direction values were given, and the missing third counts as 0.
    EXPECT_EQ(step->partIDs->at(0).moveDirection, Engine::Vector3(0, 1, 0));
    EXPECT_EQ(step->location, "Table 2");
    // A movie is optional in this template and reads as an empty text when absent.
    EXPECT_EQ(step->movie.value, "");
    // The parts' scene objects got their registry objects.
    EXPECT_TRUE(DocentraSDKObject::IsIDPresent("uID1"));
    EXPECT_TRUE(DocentraSDKObject::IsIDPresent("uID10"));

    // Each case breaks the part list in one way, and logged is the piece of the message that
    // identifies it.
    struct Broken {
        std::string name;
        std::vector<PropertySpec> parts;
        std::string logged;
    };
    for (const Broken& b : std::vector<Broken>{
             {"no parts", {}, "Step doesn't contain parts"},
             {"no material entry",
              {{"Part", {"MS7"}, {{"strategy", {"0"}}}}},
              "Could not find materialSpecification with ID: MS7"},
             {"no children", {{"Part", {"MS1"}}}, "has no child properties"},
             {"distance with a comma",
              {{"Part",
                {"MS1"},
                {{"strategy", {"2"}}, {"move_distance", {"0,5"}}, {"move_direction", {"0"}}}}},
              "0,5"},
             {"no direction",
              {{"Part", {"MS1"}, {{"strategy", {"2"}}, {"move_distance", {"1"}}}}},
              "move_direction"},
         }) {
        step = assemble(b.parts);
        // A faulty list must not throw, since the rest of the step is still usable. It leaves no
        // value at all, which differs from an empty list.
        EXPECT_FALSE(step->partIDs.has_value()) << b.name;
        EXPECT_TRUE(world->Console().Contains(Engine::LogType::Exception, b.logged)) << b.name;
    }

    // With the map empty, the lookup hook finds no object for any uid. This directive fails one
    // stage later than the "MS7" case: its material entry exists and yields "uID3", but no object
    // belongs to that.
    modelObjects.clear();
    std::vector<std::pair<std::string, std::string>> absent{{"MS3", "C-uID3"}};
    StepData& missing = StepData::WorkDirectiveToStepData(Directive(
        "S2", "unfasten", {Instruction("x"), {"movie", {"m.mp4"}}, {"Part", {"MS3"}, {{"strategy", {"0"}}}}},
        absent));
    EXPECT_FALSE(static_cast<UnfastenStepData&>(missing).partIDs.has_value());
    EXPECT_TRUE(world->Console().Contains(Engine::LogType::Exception,
                                          "Local file does not contain the part uID from this step. (uID3)"));
}

TEST_F(StepTemplateTest, TemplatesReadTheirSettings) {
    // Without a Location property the template takes "Table 1" and logs that it did.
    auto& disassemble = static_cast<DisassembleStepData&>(StepData::WorkDirectiveToStepData(
        Directive("S1", "disassemble", {Instruction("Take it off"), {"movie", {"clip.mp4"}}})));
    EXPECT_EQ(disassemble.location, "Table 1");
    EXPECT_EQ(disassemble.movie.value, "clip.mp4");
    EXPECT_TRUE(world->Console().Contains(Engine::LogType::Log, "No location found. Using default: Table 1"));

    // "TRUE" in capitals must be accepted as a confirmation flag, or every call here would throw.
    auto notify = [&](const std::string& level) {
        return static_cast<NotifyStepData&>(
                   StepData::WorkDirectiveToStepData(Directive(
                       "S2", "notify",
                       {Instruction("Mind"), {"RequiresConfirmation", {"TRUE"}}, {"Level", {level}}})))
            .level;
    };
    EXPECT_EQ(notify("warning"), NotifyLevel::warning);
    // An unknown level becomes a warning, the same result as for the valid name above, so only the
    // log entry shows that the fallback was taken. A number is accepted as well: "2" is critical.
    EXPECT_EQ(notify("urgent"), NotifyLevel::warning);
    EXPECT_TRUE(world->Console().Contains(
        Engine::LogType::Log, "Notify level urgent from backend does not exist in NotifyLevel enum"));
    EXPECT_EQ(notify("2"), NotifyLevel::critical);

    // Required settings pass their errors on without a board text.
    std::string before = BoardText();
    // The first of these directives lacks RequiresConfirmation, the second has nothing but an
    // instruction, and the third lacks the instruction.
    EXPECT_ANY_THROW(StepData::WorkDirectiveToStepData(
        Directive("S3", "notify", {Instruction("Mind"), {"Level", {"info"}}})));
    EXPECT_ANY_THROW(StepData::WorkDirectiveToStepData(Directive("S4", "unfasten", {Instruction("Loosen")})));
    EXPECT_ANY_THROW(
        StepData::WorkDirectiveToStepData(Directive("S5", "assemble", {{"Location", {"Table 2"}}})));
    EXPECT_EQ(BoardText(), before);
}

}  // namespace
}  // namespace Zyvo::Work
