// The three documents of the work-instruction conversation, written byte for byte, and the reading of a step.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "isa95/b2mml/WorkInstructionDocuments.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

std::string Golden(std::string_view name) {
    std::ifstream in(std::string(ZYVO_SOURCE_DIR) + "/isa95/b2mml/tests/data/" + std::string(name),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ValueType TextValue(std::string text) {
    ValueType value;
    value.ValueString.emplace().Value = std::move(text);
    return value;
}

WorkflowSpecificationPropertyType Setting(std::string id, std::vector<std::string> texts,
                                          std::vector<WorkflowSpecificationPropertyType> children = {}) {
    WorkflowSpecificationPropertyType setting;
    setting.ID.emplace().Value = std::move(id);
    auto& values = setting.Value.emplace();
    for (auto& text : texts) values.push_back(TextValue(std::move(text)));
    if (!children.empty()) setting.Property = std::move(children);
    return setting;
}

OpMaterialSpecificationType Material(std::string id, std::string definition) {
    OpMaterialSpecificationType material;
    material.ID.emplace().Value = std::move(id);
    material.MaterialDefinitionID.emplace().emplace_back().Value = std::move(definition);
    return material;
}

// An assembly step as the back end hands it out.
WorkDirectiveType AssemblyStep() {
    WorkDirectiveType step;
    step.ID.emplace().Value = "WD-7/step-3";
    step.Description.emplace().emplace_back().Value = "Mount the pump housing";
    auto& node = step.WorkflowSpecification.emplace().emplace_back().Node.emplace().emplace_back();
    node.ID.emplace().Value = "node-3";
    node.NodeType.emplace().Value = "assemble";
    node.Property = std::vector{
        Setting("Part", {"Housing"},
                {Setting("strategy", {"MovingAnimation"}), Setting("move_distance", {"0.25"}),
                 Setting("move_direction", {"0", "1", "0"})}),
        Setting("Part", {"Bolt"}, {Setting("strategy", {"NoAnimation"})}),
        Setting("Instruction", {"Place the <b>housing</b> on the frame"},
                {Setting("strategy", {"ObjectAnchoring"}), Setting("position", {"0.1", "1.2", "-0.5"}),
                 Setting("material", {"Housing"})}),
        Setting("Location", {"Bench A"}),
    };
    step.MaterialSpecification =
        std::vector{Material("Housing-01", "PumpModel/uID_4711"), Material("Bolt-M8", "Fasteners/uID_815")};
    return step;
}

TEST(WorkInstructionDocuments, JobStartFromTheBuiltInTemplate) {
    auto jobStart = ReadJobStartTemplate();
    ASSERT_TRUE(jobStart) << jobStart.error().ToString();
    std::string body = WriteJobStart(*jobStart, "JO-4711");
    EXPECT_EQ(body, Golden("job-start.json"));
    EXPECT_EQ(WriteJobStart(*jobStart, "JO-4712").find("JO-4711"), std::string::npos);

    // A template from a setting may carry more; the identifier is still replaced.
    auto custom =
        ReadJobStartTemplate("{'id': {'value': 'placeholder', 'schemeID': 'orders'}, 'workMasterID': {}}");
    ASSERT_TRUE(custom);
    EXPECT_EQ(WriteJobStart(*custom, "JO-1"),
              "{\n  \"id\": {\n    \"schemeID\": \"orders\",\n    \"value\": \"JO-1\"\n  },\n  "
              "\"workMasterID\": {}\n}");
    EXPECT_FALSE(ReadJobStartTemplate("{'id': ["));
}

TEST(WorkInstructionDocuments, StepCompletedAlert) {
    WorkAlertType alert = StepCompletedTemplate();
    std::string body = WriteStepCompleted(alert, "WD-7", "WD-7/step-3");
    EXPECT_EQ(body, Golden("step-completed.json"));
    EXPECT_EQ(WriteStepCompleted(alert, "WD-7", "WD-7/step-3"), body);  // sent again: the same body

    // Only the category is written when nothing else is set.
    WorkAlertType categoryOnly;
    categoryOnly.Category.emplace().Value = std::string(StepCompletedCategory);
    EXPECT_EQ(WriteJson(categoryOnly), "{\n  \"category\": {\n    \"value\": \"Step Completed\"\n  }\n}");
    // An alert without properties gets them.
    EXPECT_EQ(WriteStepCompleted(categoryOnly, "WD-7", "WD-7/step-3"), body);
}

TEST(WorkInstructionDocuments, CurrentStepDirective) {
    WorkDirectiveType step = AssemblyStep();
    std::string golden = Golden("current-step.json");
    EXPECT_EQ(WriteJson(step), golden);
    auto reply = ReadStepReply(golden);
    ASSERT_TRUE(reply) << reply.error();
    EXPECT_EQ(reply->Kind, StepReplyKind::Step);
    EXPECT_EQ(reply->Directive, step);

    // The same step with keys as the member names, and a link section the model does not know.
    std::string pascal = R"({"ID": {"Value": "WD-7/step-3"}, "_links": {"self": {"href": "x"}},
        "Description": [{"Value": "Mount the pump housing"}],
        "WorkflowSpecification": [{"Node": [{"ID": {"Value": "node-3"}, "NodeType": {"Value": "assemble"},
        "Property": [{"ID": {"Value": "Part"}, "Value": [{"ValueString": {"Value": "Housing"}}],
        "Property": [{"Id": {"value": "strategy"}, "value": [{"valueString": {"value": "MovingAnimation"}}]},
        {"id": {"value": "move_distance"}, "value": [{"valueString": {"value": "0.25"}}]},
        {"id": {"value": "move_direction"}, "value": [{"valueString": {"value": "0"}}, {"valueString": {"value": "1"}},
        {"valueString": {"value": "0"}}]}]},
        {"id": {"value": "Part"}, "value": [{"valueString": {"value": "Bolt"}}],
        "property": [{"id": {"value": "strategy"}, "value": [{"valueString": {"value": "NoAnimation"}}]}]},
        {"id": {"value": "Instruction"}, "value": [{"valueString": {"value": "Place the <b>housing</b> on the frame"}}],
        "property": [{"id": {"value": "strategy"}, "value": [{"valueString": {"value": "ObjectAnchoring"}}]},
        {"id": {"value": "position"}, "value": [{"valueString": {"value": "0.1"}}, {"valueString": {"value": "1.2"}},
        {"valueString": {"value": "-0.5"}}]},
        {"id": {"value": "material"}, "value": [{"valueString": {"value": "Housing"}}]}]},
        {"id": {"value": "Location"}, "value": [{"valueString": {"value": "Bench A"}}]}]}]}],
        "MaterialSpecification": [{"ID": {"Value": "Housing-01"}, "MaterialDefinitionID": [{"Value": "PumpModel/uID_4711"}]},
        {"id": {"value": "Bolt-M8"}, "materialDefinitionID": [{"value": "Fasteners/uID_815"}]}]})";
    auto other = ReadStepReply(pascal);
    ASSERT_TRUE(other) << other.error();
    EXPECT_EQ(other->Directive, step);
}

TEST(WorkInstructionDocuments, StepRepliesWithoutIdentifier) {
    struct Case {
        std::string_view Flag;
        std::optional<StepReplyKind> Kind;
    };
    const Case cases[] = {
        {"true", StepReplyKind::NotReady},
        {"TRUE", StepReplyKind::NotReady},
        {" false ", StepReplyKind::Finished},
        {"False", StepReplyKind::Finished},
        {"maybe", std::nullopt},
        {"", std::nullopt},
        {"1", std::nullopt},
        {"truex", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string body =
            R"({"parameter": [{"value": [{"valueString": {"value": ")" + std::string(c.Flag) + R"("}}]}]})";
        auto reply = ReadStepReply(body);
        if (c.Kind) {
            ASSERT_TRUE(reply) << c.Flag << ": " << reply.error();
            EXPECT_EQ(reply->Kind, *c.Kind) << c.Flag;
            EXPECT_FALSE(reply->Directive.ID);
        } else {
            ASSERT_FALSE(reply) << c.Flag;
            EXPECT_NE(reply.error().find("is neither true nor false"), std::string::npos) << reply.error();
        }
    }
    for (std::string_view body : {"{}", R"({"parameter": []})", R"({"parameter": [{"value": [{}]}]})"}) {
        auto reply = ReadStepReply(body);
        ASSERT_FALSE(reply) << body;
        EXPECT_EQ(reply.error(), "the reply has neither a step identifier nor a poll flag");
    }
    for (std::string_view body : {R"({"id": {}})", R"({"id": {"value": ""}})"}) {
        auto reply = ReadStepReply(body);
        ASSERT_FALSE(reply) << body;
        EXPECT_EQ(reply.error(), "the reply's step has no identifier");
    }
    auto broken = ReadStepReply("Error: no job");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().rfind("the reply is not a work directive: ", 0), 0u);
}

TEST(WorkInstructionDocuments, StepCompletedNoticesNameTheirDirectiveAndStep) {
    WorkAlertType alert = StepCompletedTemplate();
    auto sent = ReadStepCompletedNotice(WriteStepCompleted(alert, "WD_1", "S2"));
    ASSERT_TRUE(sent) << sent.error();
    EXPECT_EQ(sent->WorkDirective, "WD_1");
    EXPECT_EQ(sent->ActiveStep, "S2");
    auto reordered = ReadStepCompletedNotice(
        R"({"property": [{"id": {"value": "activeStep"}, "value": [{"valueString": {"value": "S3"}}]},)"
        R"({"id": {"value": "workDirective"}, "value": [{"valueString": {"value": "WD_1"}}]}],)"
        R"("category": {"value": "Step Completed"}})");
    ASSERT_TRUE(reordered) << reordered.error();
    EXPECT_EQ(reordered->ActiveStep, "S3");
    struct Case {
        std::string_view payload;
        std::string_view error;
    };
    const Case cases[] = {
        {"step done", "the notice is not a work alert"},
        {R"({"category": {"value": "Step completed"}})", "is not of the category"},
        {R"({"category": {"value": "Step Completed"}})", "does not name its work directive and step"},
        {R"({"category": {"value": "Step Completed"}, "property": [{"id": {"value": "workDirective"},)"
         R"("value": [{"valueString": {"value": "WD_1"}}]}]})",
         "does not name its work directive and step"},
    };
    for (const Case& c : cases) {
        auto notice = ReadStepCompletedNotice(c.payload);
        ASSERT_FALSE(notice) << c.payload;
        EXPECT_NE(notice.error().find(c.error), std::string::npos) << notice.error();
    }
}

TEST(WorkInstructionDocuments, ReceivedDocumentsHaveLimitsOfTheirOwn) {
    // Fifty times a real step reads, indented or compact; a document past the limits does not, unless the
    // caller raises them.
    WorkDirectiveType step = AssemblyStep();
    auto& settings = *step.WorkflowSpecification->front().Node->front().Property;
    auto grow = [&](std::size_t bytes) {
        std::size_t size = WriteJson(step).size();
        settings.push_back(settings.front());
        std::size_t each = WriteJson(step).size() - size;
        for (std::size_t n = (bytes - size) / each; n > 0; --n) settings.push_back(settings.front());
        return WriteJson(step);
    };
    std::string large = grow(50 * 20 * 1024);
    ASSERT_LT(large.size(), ReceivedDocumentLimits.MaxInputBytes);
    EXPECT_TRUE(ReadStepReply(large));
    std::string compact;
    for (std::size_t i = 0; i < large.size(); ++i) {
        if (large[i] == '\n') {
            while (i + 1 < large.size() && large[i + 1] == ' ') ++i;
        } else {
            compact.push_back(large[i]);
        }
    }
    compact += std::string(large.size() - compact.size(), ' ');
    EXPECT_TRUE(ReadStepReply(compact));

    std::string tooLarge = grow(ReceivedDocumentLimits.MaxInputBytes + 1000);
    ASSERT_GT(tooLarge.size(), ReceivedDocumentLimits.MaxInputBytes);
    auto refused = ReadStepReply(tooLarge);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              "the reply is not a work directive: $: the text is longer than 1048576 bytes "
              "(line 1, column 1)");
    JsonReadOptions raised = ReceivedDocumentLimits;
    raised.MaxInputBytes *= 2;
    raised.MaxObjects *= 2;
    raised.MaxItems *= 2;
    EXPECT_TRUE(ReadStepReply(tooLarge, raised));

    // Small documents of many empty objects stop at the object limit.
    std::string flood = R"({"parameter": [)";
    for (std::size_t i = 0; i <= ReceivedDocumentLimits.MaxObjects; ++i) flood += i ? ",{}" : "{}";
    flood += "]}";
    ASSERT_LT(flood.size(), 128u * 1024);
    auto flooded = ReadStepReply(flood);
    ASSERT_FALSE(flooded);
    EXPECT_NE(flooded.error().find("more than 32768 objects"), std::string::npos) << flooded.error();
}

TEST(WorkInstructionDocuments, OnlyTheFirstNodeOfTheFirstSpecificationIsTheStep) {
    WorkDirectiveType step = AssemblyStep();
    auto& specifications = *step.WorkflowSpecification;
    specifications[0].Node->emplace_back().NodeType.emplace().Value = "notify";
    specifications.emplace_back().Node.emplace().emplace_back().NodeType.emplace().Value = "unfasten";
    EXPECT_EQ(StepKind(step), "assemble");
    EXPECT_EQ(StepNode(step), &specifications[0].Node->front());
    EXPECT_FALSE(StepKind(WorkDirectiveType()));
    WorkDirectiveType empty;
    empty.WorkflowSpecification.emplace().emplace_back();
    EXPECT_EQ(StepNode(empty), nullptr);
}

TEST(WorkInstructionDocuments, StepSettings) {
    WorkDirectiveType step = AssemblyStep();
    const auto& settings = StepNode(step)->Property;
    auto parts = FindSettings(settings, "Part");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(SettingText(*parts[0]), "Housing");
    EXPECT_EQ(SettingText(*parts[1]), "Bolt");
    EXPECT_TRUE(FindSettings(settings, "part").empty());  // compared exactly
    const auto* strategy = FindSetting(parts[0]->Property, "strategy");
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(SettingText(*strategy), "MovingAnimation");
    const auto* direction = FindSetting(parts[0]->Property, "move_direction");
    EXPECT_EQ(SettingText(*direction, 1), "1");
    EXPECT_FALSE(SettingText(*direction, 3));
    EXPECT_EQ(FindSetting(settings, "Level"), nullptr);
    EXPECT_EQ(FindSetting(List<WorkflowSpecificationPropertyType>(), "Part"), nullptr);

    // "value" at three depths: the values of a setting, the text of a value string, the text of an
    // identifier.
    std::string written = WriteJson(step);
    EXPECT_NE(written.find("\"value\": [\n"), std::string::npos);
    EXPECT_NE(written.find("\"value\": \"Housing\""), std::string::npos);
    EXPECT_NE(written.find("\"value\": \"Part\""), std::string::npos);
}

TEST(WorkInstructionDocuments, SettingNumbersAreInvariant) {
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"0.25", 0.25},
        {" 2 ", 2.0},
        {"-0.5", -0.5},
        {"1e3", 1000.0},
        {"0,5", std::nullopt},
        {"1.5m", std::nullopt},
        {"1,000.5", std::nullopt},
        {"", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (auto [text, number] : cases) EXPECT_EQ(ParseSettingNumber(text), number) << text;
}

TEST(WorkInstructionDocuments, MaterialOfAPart) {
    WorkDirectiveType step = AssemblyStep();
    step.MaterialSpecification->insert(step.MaterialSpecification->begin(),
                                       Material("Part10", "Model/uID_10"));
    step.MaterialSpecification->push_back(Material("Part1", "Model/uID_1"));
    step.MaterialSpecification->push_back(Material("Housing-02", "Model/uID_other"));

    EXPECT_EQ(PartObjectId(step, "Part1"), "uID_1");  // exact before the earlier prefix match
    EXPECT_EQ(PartObjectId(step, "Part10"), "uID_10");
    EXPECT_EQ(PartObjectId(step, "Housing"), "uID_4711");  // the first prefix match in list order
    EXPECT_EQ(FindMaterialSpecification(step, "Bolt"), &(*step.MaterialSpecification)[2]);

    step.MaterialSpecification->push_back(Material("Gasket-1", "Model/gasket"));
    auto missingMarker = PartObjectId(step, "Gasket");
    ASSERT_FALSE(missingMarker);
    EXPECT_EQ(missingMarker.error(), "the material definition of specification \"Gasket-1\" has no \"uID\"");
    auto missingSpecification = PartObjectId(step, "Cover");
    ASSERT_FALSE(missingSpecification);
    EXPECT_EQ(missingSpecification.error(), "no material specification for \"Cover\"");
    step.MaterialSpecification->push_back(OpMaterialSpecificationType());
    step.MaterialSpecification->back().ID.emplace().Value = "Seal";
    EXPECT_EQ(PartObjectId(step, "Seal").error(),
              "material specification \"Seal\" has no material definition");

    // Every identifier begins with the empty one, which therefore names no part.
    EXPECT_EQ(FindMaterialSpecification(step, ""), nullptr);
    EXPECT_EQ(PartObjectId(step, "").error(), "no material specification for \"\"");
    step.MaterialSpecification->push_back(Material("", "Model/uID_empty"));
    EXPECT_EQ(FindMaterialSpecification(step, ""), nullptr);
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
