// The JSON form: keys, writing, and the lenient but strict-shaped reading.

#include <gtest/gtest.h>

#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/generated/BatchProductionRecord.hpp"
#include "isa95/b2mml/generated/Equipment.hpp"
#include "isa95/b2mml/generated/Material.hpp"
#include "isa95/b2mml/generated/TransactionProfile.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"
#include "isa95/b2mml/generated/WorkPerformance.hpp"
#include "isa95/b2mml/generated/WorkSchedule.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

template <class T>
T Read(std::string_view text) {
    auto result = ReadJson<T>(text);
    if (!result) ADD_FAILURE() << result.error().ToString();
    return result ? std::move(*result) : T();
}

template <class T>
JsonError ReadError(std::string_view text, const JsonReadOptions& options = {}) {
    auto result = ReadJson<T>(text, options);
    if (result) {
        ADD_FAILURE() << "read without error: " << text;
        return {};
    }
    return result.error();
}

TEST(JsonKeys, CamelCaseRule) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ID", "id"},
        {"BODID", "bodid"},
        {"IDScope", "idScope"},
        {"SOPReference", "sopReference"},
        {"GRecipeType1", "gRecipeType1"},
        {"GRecipeInformation", "gRecipeInformation"},
        {"releaseID", "releaseID"},
        {"schemeID", "schemeID"},
        {"WorkMasterID", "workMasterID"},
        {"MaterialDefinitionID", "materialDefinitionID"},
        {"ValueString", "valueString"},
        {"OtherValue", "otherValue"},
        {"Workype", "workype"},
        {"InformationUserSpecified", "informationUserSpecified"},
        {"Value", "value"},
        {"A", "a"},
        {"", ""},
        {"AB C", "ab C"},
    };
    for (auto [name, key] : cases) EXPECT_EQ(CamelCaseKey(name), key) << name;
    // The generated keys follow the same rule.
    for (const ClassInfo* c : AllClasses()) {
        for (const MemberInfo& m : c->Members) {
            EXPECT_EQ(m.JsonKey, CamelCaseKey(m.Name)) << c->Name << "." << m.Name;
        }
    }
}

TEST(JsonWriting, IndentedMembersInClassOrder) {
    WorkDirectiveType directive;
    directive.ID.emplace().Value = "x";
    EXPECT_EQ(WriteJson(directive), "{\n  \"id\": {\n    \"value\": \"x\"\n  }\n}");
    EXPECT_EQ(WriteJson(WorkDirectiveType()), "{}");

    directive.Parameter.emplace();
    directive.HierarchyScope.emplace();
    directive.Description.emplace().emplace_back().languageID = "en";
    EXPECT_EQ(WriteJson(directive),
              "{\n"
              "  \"id\": {\n    \"value\": \"x\"\n  },\n"
              "  \"description\": [\n    {\n      \"languageID\": \"en\"\n    }\n  ],\n"
              "  \"hierarchyScope\": {},\n"
              "  \"parameter\": []\n"
              "}");

    // Inherited members come first; an identifier with attributes only has no "value".
    VersionType version;
    version.schemeID = "s";
    EXPECT_EQ(WriteJson(version), "{\n  \"schemeID\": \"s\"\n}");
    WorkTypeType workType;
    workType.OtherValue = "Inspection";
    workType.Value = "Other";
    EXPECT_EQ(WriteJson(workType), "{\n  \"value\": \"Other\",\n  \"otherValue\": \"Inspection\"\n}");
}

TEST(JsonWriting, ValueMembers) {
    // A present date-time or number always carries its value.
    EXPECT_EQ(WriteJson(PublishedDateType()), "{\n  \"value\": \"0001-01-01T00:00:00\"\n}");
    EXPECT_EQ(WriteJson(PriorityType()), "{\n  \"value\": 0\n}");
    NumericType exact;
    exact.Value = *Decimal::Parse("0.1000000000000000000000000001");
    EXPECT_EQ(WriteJson(exact), "{\n  \"value\": 0.1000000000000000000000000001\n}");

    // Presence flags decide whether their partner is written, and are written themselves.
    TransChangeType change;
    change.responseCode = TransResponseCodeType::OnError;
    EXPECT_EQ(WriteJson(change), "{\n  \"responseCodeSpecified\": false\n}");
    TransProcessType process;
    process.acknowledgeCode = TransResponseCodeType::OnError;
    process.acknowledgeCodeSpecified = true;
    EXPECT_EQ(WriteJson(process), "{\n  \"acknowledgeCode\": 1,\n  \"acknowledgeCodeSpecified\": true\n}");
    SupportedActionType action;
    action.InformationUser = true;
    std::string written = WriteJson(action);
    EXPECT_EQ(written.find("\"informationUser\""), std::string::npos);
    EXPECT_NE(written.find("\"informationUserSpecified\": false"), std::string::npos);
    EXPECT_EQ(written.find("null"), std::string::npos);

    // Strings are escaped; non-ASCII text is written as it is.
    TextType text;
    text.Value = std::string("a\"b\\c\nd\te\x01 \xC3\xA9 \xE2\x80\xA8", 17);
    EXPECT_EQ(WriteJson(text), "{\n  \"value\": \"a\\\"b\\\\c\\nd\\te\\u0001 \xC3\xA9 \\u2028\"\n}");
}

TEST(JsonWriting, MessagesAndSpecialMembers) {
    GetEquipmentType get;
    get.DataArea.emplace();
    EXPECT_EQ(WriteJson(get), "{\n  \"dataArea\": {}\n}");
    get.DataArea->Get = std::vector<std::string>{"Equipment[@ID='E1']"};
    get.DataArea->Equipment.emplace().emplace_back().ID.emplace().Value = "E1";
    EXPECT_EQ(WriteJson(get),
              "{\n  \"dataArea\": {\n    \"get\": [\n      \"Equipment[@ID='E1']\"\n    ],\n"
              "    \"equipment\": [\n      {\n        \"id\": {\n          \"value\": \"E1\"\n        }\n      }\n"
              "    ]\n  }\n}");

    WorkAlertDefinitionType definition;
    definition.Category = std::vector<IdentifierType>(2);
    EXPECT_EQ(WriteJson(definition), "{\n  \"category\": [\n    {},\n    {}\n  ]\n}");

    // The derived action code is written like any member.
    AcknowledgeWorkAlertType acknowledge;
    acknowledge.DataArea.emplace().Acknowledge.emplace().ResponseCriteria.emplace().emplace_back();
    (*acknowledge.DataArea->Acknowledge->ResponseCriteria)[0].ResponseExpression.emplace().actionCode = "Add";
    EXPECT_NE(WriteJson(acknowledge).find("\n  \"actionCode\": \"Add\"\n}"), std::string::npos);

    // Items of any class are written without the names of their elements.
    DataSetType dataSet;
    auto& items = dataSet.Items.emplace();
    DelimitedDataBlockType block;
    block.TagDelimiter = ";";
    items.emplace_back(block);
    items.push_back(AnyItem::FromJson(" { 'orderIndex' : {'value': 1}, \"dataValue\": [] } "));
    EXPECT_EQ(WriteJson(dataSet),
              "{\n  \"items\": [\n    {\n      \"tagDelimiter\": \";\"\n    },\n"
              "    {\n      \"orderIndex\": {\n        \"value\": 1\n      },\n      \"dataValue\": []\n    }\n  ]\n}");
}

TEST(JsonReading, KeysMatchExactlyThenIgnoringCase) {
    auto camel = Read<WorkDirectiveType>(R"({"id": {"value": "x"}, "workflowSpecification": [{"node": [{"nodeType": {"value": "assemble"}}]}]})");
    auto pascal = Read<WorkDirectiveType>(R"({"ID": {"Value": "x"}, "WorkflowSpecification": [{"Node": [{"NodeType": {"VALUE": "assemble"}}]}]})");
    auto mixed = Read<WorkDirectiveType>(R"({"Id": {"value": "x"}, "workflowspecification": [{"NODE": [{"nodetype": {"value": "assemble"}}]}]})");
    EXPECT_EQ(camel, pascal);
    EXPECT_EQ(camel, mixed);
    ASSERT_TRUE(camel.ID);
    EXPECT_EQ(camel.ID->Value, "x");

    // Unknown keys are skipped with whatever they hold; the read-only action code is never filled.
    auto skipped = Read<WorkDirectiveType>(
        R"({"_links": {"self": {"href": "https://x/y"}, "list": [1, [2, {"a": null}], true]}, "id": {"value": "x"}})");
    EXPECT_EQ(skipped, Read<WorkDirectiveType>(R"({"id": {"value": "x"}})"));
    auto acknowledge = Read<AcknowledgeWorkAlertType>(R"({"actionCode": "Delete", "releaseID": "1"})");
    EXPECT_EQ(acknowledge.releaseID, "1");
    EXPECT_FALSE(acknowledge.actionCode());

    // Typo names are matched as they are spelled.
    EXPECT_TRUE(Read<WorkPerformanceRecordType>(R"({"workPerformaance": {}})").WorkPerformaance);
    EXPECT_TRUE(Read<MaterialSubLotType>(R"({"MATERIALSUBLOTPROPERTY": []})").MaterialSublotProperty);
    auto jobList = Read<JobListType>(R"({"workType": {"value": "Production"}})");
    EXPECT_FALSE(jobList.Workype);
    EXPECT_TRUE(Read<JobListType>(R"({"workype": {"value": "Production"}})").Workype);
}

TEST(JsonReading, TwoKeysForOneMemberTheLastWins) {
    auto directive = Read<WorkDirectiveType>(R"({"ID": {"value": "a", "schemeID": "s"}, "id": {"value": "b"}})");
    ASSERT_TRUE(directive.ID);
    EXPECT_EQ(directive.ID->Value, "b");
    EXPECT_FALSE(directive.ID->schemeID);  // replaced, not merged
    auto lists = Read<WorkDirectiveType>(R"({"parameter": [{}, {}], "Parameter": [{}]})");
    EXPECT_EQ(lists.Parameter->size(), 1u);
    auto cleared = Read<WorkDirectiveType>(R"({"id": {"value": "a"}, "ID": null})");
    EXPECT_FALSE(cleared.ID);
}

TEST(JsonReading, ValuesAndFlags) {
    auto workType = Read<WorkTypeType>(R"({"value": "Other", "otherValue": "Inspection"})");
    EXPECT_EQ(workType.Value, "Other");
    EXPECT_EQ(workType.OtherValue, "Inspection");

    auto process = Read<TransProcessType>(R"({"acknowledgeCode": 1})");
    EXPECT_EQ(process.acknowledgeCode, TransResponseCodeType::OnError);
    EXPECT_TRUE(process.acknowledgeCodeSpecified);
    EXPECT_EQ(Read<TransProcessType>(R"({"acknowledgeCode": "OnError"})").acknowledgeCode,
              TransResponseCodeType::OnError);
    EXPECT_FALSE(Read<TransProcessType>(R"({"acknowledgeCode": null})").acknowledgeCodeSpecified);
    auto action = Read<SupportedActionType>(R"({"informationUser": true, "informationProvider": "False"})");
    EXPECT_TRUE(action.InformationUser);
    EXPECT_TRUE(action.InformationUserSpecified);
    EXPECT_FALSE(action.InformationProvider);
    EXPECT_TRUE(action.InformationProviderSpecified);

    // Numbers fill text members with their lexeme, and strings fill decimals.
    EXPECT_EQ(Read<IdentifierType>(R"({"value": 12.50})").Value, "12.50");
    EXPECT_EQ(Read<PriorityType>(R"({"value": "7"})").Value, Decimal(7));
    auto exact = Read<NumericType>(R"({"value": 0.1000000000000000000000000001})");
    EXPECT_EQ(WriteJson(exact), "{\n  \"value\": 0.1000000000000000000000000001\n}");

    // Every kind of date-time reads back as it was written.
    for (std::string_view text : {"2024-05-01T08:30:00", "2024-05-01T08:30:00Z", "2024-05-01T08:30:00.120+02:00",
                                  "2024-05-01T08:30:00.1234567-05:30"}) {
        std::string json = "{\n  \"value\": \"" + std::string(text) + "\"\n}";
        auto time = Read<DateTimeType>(json);
        EXPECT_EQ(time.Value.ToString(), text);
        EXPECT_EQ(WriteJson(time), json);
    }

    // Strings and keys in single quotes, with escapes of both quotes.
    auto quoted = Read<TextType>(R"({'value': 'it\'s "fine" \u00e9\ud83d\ude00', "languageID": 'en'})");
    EXPECT_EQ(quoted.Value, "it's \"fine\" \xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(quoted.languageID, "en");
    EXPECT_EQ(Read<TextType>("\xEF\xBB\xBF {\"value\": \"bom\"} \n").Value, "bom");
}

TEST(JsonReading, ShapeMismatchesFailTheWholeReadWithTheirPath) {
    struct Case {
        std::string_view Text;
        std::string_view Path;
        std::string_view Message;
    };
    const Case cases[] = {
        {R"({"parameter": {}})", "$.parameter", "expected an array, found an object"},
        {R"({"id": []})", "$.id", "expected an object, found an array"},
        {R"({"id": "x"})", "$.id", "expected an object, found a string"},
        {R"({"id": {"value": {}}})", "$.id.value", "expected a string, found an object"},
        {R"({"duration": true})", "$.duration", "expected a string, found a boolean"},
        {R"({"parameter": [{}, {"value": [{"valueString": 5}]}]})", "$.parameter[1].value[0].valueString",
         "expected an object, found a number"},
        {R"({"publishedDate": {"value": "yesterday"}})", "$.publishedDate.value",
         "\"yesterday\" is not a valid date-time"},
        {R"({"parameter": [null]})", "$.parameter[0]", "a list item is null"},
        {R"({"workDirective": [{"workDirective": {}}]})", "$.workDirective[0].workDirective",
         "expected an array, found an object"},
    };
    for (const Case& c : cases) {
        JsonError error = ReadError<WorkDirectiveType>(c.Text);
        EXPECT_EQ(error.Path, c.Path) << c.Text;
        EXPECT_EQ(error.Message, c.Message) << c.Text;
    }
    EXPECT_EQ(ReadError<PriorityType>(R"({"value": "1,5"})").Message, "\"1,5\" is not a valid decimal number");
    EXPECT_EQ(ReadError<TransProcessType>(R"({"acknowledgeCode": 2})").Path, "$.acknowledgeCode");
    EXPECT_EQ(ReadError<SupportedActionType>(R"({"informationUser": "yes"})").Message, "\"yes\" is not a boolean");

    JsonError error = ReadError<WorkDirectiveType>("{\n  \"parameter\": {}\n}");
    EXPECT_EQ(error.ToString(), "$.parameter: expected an array, found an object (line 2, column 16)");
}

TEST(JsonReading, RejectsTextThatIsNotJson) {
    for (std::string_view text : {"", "   ", "null", "[]", "\"x\"", "{", "{\"id\": }", "{\"id\" {}}", "{id: {}}",
                                  "{\"id\": {},}", "{\"parameter\": [{},]}", "{} {}", "{\"a\": tru}",
                                  "{\"a\": 01}", "{\"a\": 1.}", "{\"a\": \"x\ny\"}", "{\"a\": \"\\x\"}",
                                  "{\"a\": \"\\ud800\"}", "{\"a\": \"\xC3\x28\"}", "{\"a\": \"\xED\xA0\x80\"}",
                                  "{\"a\": 'x\"}", "{\"a\": NaN}"}) {
        auto result = ReadJson<WorkDirectiveType>(text);
        EXPECT_FALSE(result) << text;
    }
}

TEST(JsonReading, LimitsDepthAndSize) {
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "{\"hierarchyScope\":";
    deep += "{}";
    for (int i = 0; i < 300; ++i) deep += "}";
    JsonError error = ReadError<HierarchyScopeType>(deep);
    EXPECT_EQ(error.Message, "the document nests deeper than 256 levels");
    // Skipped values count as well.
    std::string skipped = "{\"_links\":" + std::string(300, '[') + std::string(300, ']') + "}";
    EXPECT_EQ(ReadError<WorkDirectiveType>(skipped).Message, "the document nests deeper than 256 levels");

    std::string shallow;
    for (int i = 0; i < 100; ++i) shallow += "{\"hierarchyScope\":";
    shallow += "{}";
    for (int i = 0; i < 100; ++i) shallow += "}";
    EXPECT_TRUE(ReadJson<HierarchyScopeType>(shallow));
    JsonReadOptions tight;
    tight.MaxDepth = 50;
    EXPECT_FALSE(ReadJson<HierarchyScopeType>(shallow, tight));
    tight.MaxInputBytes = 10;
    EXPECT_EQ(ReadError<WorkDirectiveType>(R"({"id": {"value": "x"}})", tight).Message,
              "the text is longer than 10 bytes");
}

TEST(JsonReading, MessagesQuoteOutsideTextEscaped) {
    JsonError error = ReadError<WorkDirectiveType>("{\"publishedDate\": {\"value\": \"\\u001b[31mred\\n" +
                                                   std::string(60, 'x') + "\"}}");
    EXPECT_EQ(error.Message.find('\x1b'), std::string::npos);
    EXPECT_NE(error.Message.find("\\u001b[31mred\\n"), std::string::npos);
    EXPECT_NE(error.Message.find("...\" is not a valid date-time"), std::string::npos);
}

TEST(JsonReading, ItemsOfAnyClassComeBackAsJson) {
    auto dataSet = Read<DataSetType>(R"({"items": [{'orderIndex': {"value": 1}}, {"delimitedData": "a;b"}]})");
    ASSERT_TRUE(dataSet.Items);
    ASSERT_EQ(dataSet.Items->size(), 2u);
    EXPECT_EQ((*dataSet.Items)[0].Class(), nullptr);
    EXPECT_EQ((*dataSet.Items)[0].Json(), R"({"orderIndex":{"value":1}})");
    EXPECT_EQ(Read<DataSetType>(WriteJson(dataSet)), dataSet);
    EXPECT_THROW(AnyItem::FromJson("{"), FormatException);

    // A choice of one common class reads its items as that class.
    auto dependency = Read<SegmentDependencyType>(R"({"items": [{"value": "S1"}, {"value": "S2"}]})");
    ASSERT_TRUE(dependency.Items);
    EXPECT_EQ((*dependency.Items)[1].Value, "S2");
}

TEST(JsonReading, NestedRecordsRoundTrip) {
    BatchProductionRecordType record;
    auto* level = &record;
    for (int i = 0; i < 20; ++i) {
        level->ID.emplace().Value = "record " + std::to_string(i);
        level->WorkDirectives.emplace().emplace_back().WorkDirective.emplace().ID.emplace().Value = "wd";
        level = &level->BatchProductionRecord.emplace();
    }
    EXPECT_EQ(Read<BatchProductionRecordType>(WriteJson(record)), record);
    auto order = Read<JobOrderType>(R"({"jobOrderParameter": [{"parameter": [{"parameter": [{"id": {"value": "p"}}]}]}]})");
    EXPECT_EQ((*(*(*order.JobOrderParameter)[0].Parameter)[0].Parameter)[0].ID->Value, "p");
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
