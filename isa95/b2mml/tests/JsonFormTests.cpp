// The JSON form: keys, writing, and the lenient but strict-shaped reading.

#include <gtest/gtest.h>

#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/detail/JsonText.hpp"
#include "isa95/b2mml/generated/BatchProductionRecord.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/Equipment.hpp"
#include "isa95/b2mml/generated/Material.hpp"
#include "isa95/b2mml/generated/TransactionProfile.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"
#include "isa95/b2mml/generated/WorkPerformance.hpp"
#include "isa95/b2mml/generated/WorkSchedule.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

// A failed read is reported without ending the test, and the caller gets an empty object. Callers
// therefore assert that an optional member is there before they look into it.
template <class T>
T Read(std::string_view text) {
    auto result = ReadJson<T>(text);
    if (!result) ADD_FAILURE() << result.error().ToString();
    return result ? std::move(*result) : T();
}

// The reverse of Read: success is the failure here. The empty error returned then makes the
// caller's comparisons of path and message fail as well.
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
    // The leading run of capitals becomes lower case, except for its last letter when a small
    // letter follows, since that one begins the next word. In "IDScope" the run is "IDS" and 'c'
    // follows, so S stays and the key is "idScope". In "AB C" a space ends the run, so both
    // letters change. A name that starts small is kept as it is.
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
            // The keys are stored in the class tables, so a change to the rule or to the tables
            // alone shows up here with class and member.
            EXPECT_EQ(m.JsonKey, CamelCaseKey(m.Name)) << c->Name << "." << m.Name;
        }
    }
}

TEST(JsonWriting, IndentedMembersInClassOrder) {
    WorkDirectiveType directive;
    directive.ID.emplace().Value = "x";
    EXPECT_EQ(WriteJson(directive), "{\n  \"id\": {\n    \"value\": \"x\"\n  }\n}");
    EXPECT_EQ(WriteJson(WorkDirectiveType()), "{}");

    // The members are set in another order than they are written in. Presence decides, not
    // content: a list without items is written as [] and an object without members as {}.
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
    // OtherValue is set first on purpose; the output still begins with the inherited value.
    workType.OtherValue = "Inspection";
    workType.Value = "Other";
    EXPECT_EQ(WriteJson(workType), "{\n  \"value\": \"Other\",\n  \"otherValue\": \"Inspection\"\n}");
}

TEST(JsonWriting, ValueMembers) {
    // A present date-time or number always carries its value.
    EXPECT_EQ(WriteJson(PublishedDateType()), "{\n  \"value\": \"0001-01-01T00:00:00\"\n}");
    EXPECT_EQ(WriteJson(PriorityType()), "{\n  \"value\": 0\n}");
    // The number has more digits than a double can hold, so it comes out unchanged only if no step
    // goes through floating point.
    NumericType exact;
    exact.Value = *Decimal::Parse("0.1000000000000000000000000001");
    EXPECT_EQ(WriteJson(exact), "{\n  \"value\": 0.1000000000000000000000000001\n}");

    // Presence flags decide whether their partner is written, and are written themselves.
    TransChangeType change;
    // The flag is left false, so the code set here is not written, while the flag itself is. With
    // the flag true, as in process below, both appear, and the code is written as its number.
    change.responseCode = TransResponseCodeType::OnError;
    EXPECT_EQ(WriteJson(change), "{\n  \"responseCodeSpecified\": false\n}");
    TransProcessType process;
    process.acknowledgeCode = TransResponseCodeType::OnError;
    process.acknowledgeCodeSpecified = true;
    EXPECT_EQ(WriteJson(process), "{\n  \"acknowledgeCode\": 1,\n  \"acknowledgeCodeSpecified\": true\n}");
    SupportedActionType action;
    action.InformationUser = true;
    std::string written = WriteJson(action);
    // The closing quote belongs to the search text. Without it "informationUserSpecified", which
    // is written, would match too.
    EXPECT_EQ(written.find("\"informationUser\""), std::string::npos);
    EXPECT_NE(written.find("\"informationUserSpecified\": false"), std::string::npos);
    // Members that are absent are left out instead of being written as null.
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
    // The texts of this list are written as bare strings, while the equipment beside them is a
    // list of objects.
    get.DataArea->Get = std::vector<std::string>{"Equipment[@ID='E1']"};
    get.DataArea->Equipment.emplace().emplace_back().ID.emplace().Value = "E1";
    EXPECT_EQ(
        WriteJson(get),
        "{\n  \"dataArea\": {\n    \"get\": [\n      \"Equipment[@ID='E1']\"\n    ],\n"
        "    \"equipment\": [\n      {\n        \"id\": {\n          \"value\": \"E1\"\n        }\n      }\n"
        "    ]\n  }\n}");

    WorkAlertDefinitionType definition;
    // Items that hold nothing are still written as {}, so a list keeps its length and the
    // positions of its items.
    definition.Category = std::vector<IdentifierType>(2);
    EXPECT_EQ(WriteJson(definition), "{\n  \"category\": [\n    {},\n    {}\n  ]\n}");

    // The derived action code is written like any member.
    AcknowledgeWorkAlertType acknowledge;
    // Only the action code of the nested expression is set; the message's own one is derived from
    // it.
    acknowledge.DataArea.emplace().Acknowledge.emplace().ResponseCriteria.emplace().emplace_back();
    (*acknowledge.DataArea->Acknowledge->ResponseCriteria)[0].ResponseExpression.emplace().actionCode = "Add";
    // The search text has a line break and exactly two spaces before the key and a closing brace
    // after it, so it finds the last member of the root object. The action code inside the
    // expression is indented further and can't match.
    EXPECT_NE(WriteJson(acknowledge).find("\n  \"actionCode\": \"Add\"\n}"), std::string::npos);

    // Items of any class are written without the names of their elements.
    DataSetType dataSet;
    auto& items = dataSet.Items.emplace();
    DelimitedDataBlockType block;
    block.TagDelimiter = ";";
    // An item may be made from an object of a class or from JSON text. The text is not copied as
    // it stands: the writer brings its quotes and spacing into its own form.
    items.emplace_back(block);
    items.push_back(AnyItem::FromJson(" { 'orderIndex' : {'value': 1}, \"dataValue\": [] } "));
    EXPECT_EQ(WriteJson(dataSet),
              "{\n  \"items\": [\n    {\n      \"tagDelimiter\": \";\"\n    },\n"
              "    {\n      \"orderIndex\": {\n        \"value\": 1\n      },\n      \"dataValue\": []\n    "
              "}\n  ]\n}");
}

TEST(JsonReading, KeysMatchExactlyThenIgnoringCase) {
    auto camel = Read<WorkDirectiveType>(
        R"({"id": {"value": "x"}, "workflowSpecification": [{"node": [{"nodeType": {"value": "assemble"}}]}]})");
    auto pascal = Read<WorkDirectiveType>(
        R"({"ID": {"Value": "x"}, "WorkflowSpecification": [{"Node": [{"NodeType": {"VALUE": "assemble"}}]}]})");
    auto mixed = Read<WorkDirectiveType>(
        R"({"Id": {"value": "x"}, "workflowspecification": [{"NODE": [{"nodetype": {"value": "assemble"}}]}]})");
    EXPECT_EQ(camel, pascal);
    EXPECT_EQ(camel, mixed);
    // Three empty objects would be equal as well, so the value itself has to be looked at once.
    ASSERT_TRUE(camel.ID);
    EXPECT_EQ(camel.ID->Value, "x");

    // Unknown keys are skipped with whatever they hold; the read-only action code is never filled.
    auto skipped = Read<WorkDirectiveType>(
        R"({"_links": {"self": {"href": "https://x/y"}, "list": [1, [2, {"a": null}], true]}, "id": {"value": "x"}})");
    // The unknown key comes first and holds nested arrays, a null and a boolean, so the member
    // behind it is found only if the whole value is passed over.
    EXPECT_EQ(skipped, Read<WorkDirectiveType>(R"({"id": {"value": "x"}})"));
    // The action code is computed from the response expressions. This text has none, so the code
    // stays empty although a key names it, and the key after it is still read.
    auto acknowledge = Read<AcknowledgeWorkAlertType>(R"({"actionCode": "Delete", "releaseID": "1"})");
    EXPECT_EQ(acknowledge.releaseID, "1");
    EXPECT_FALSE(acknowledge.actionCode());

    // Typo names are matched as they are spelled.
    EXPECT_TRUE(Read<WorkPerformanceRecordType>(R"({"workPerformaance": {}})").WorkPerformaance);
    // Differences in case are bridged in names of several words too, and an empty array is enough
    // to make the list present.
    EXPECT_TRUE(Read<MaterialSubLotType>(R"({"MATERIALSUBLOTPROPERTY": []})").MaterialSublotProperty);
    // A missing letter is not a difference in case: "workType" is an unknown key for the member
    // Workype and is skipped without an error.
    auto jobList = Read<JobListType>(R"({"workType": {"value": "Production"}})");
    EXPECT_FALSE(jobList.Workype);
    EXPECT_TRUE(Read<JobListType>(R"({"workype": {"value": "Production"}})").Workype);
}

TEST(JsonReading, TwoKeysForOneMemberTheLastWins) {
    // Both keys lead to the same member, one exactly and one by ignoring case.
    auto directive =
        Read<WorkDirectiveType>(R"({"ID": {"value": "a", "schemeID": "s"}, "id": {"value": "b"}})");
    ASSERT_TRUE(directive.ID);
    EXPECT_EQ(directive.ID->Value, "b");
    EXPECT_FALSE(directive.ID->schemeID);  // replaced, not merged
    // Here the exact key comes first and still loses, so order alone decides. The list has the one
    // item of the second key, not three.
    auto lists = Read<WorkDirectiveType>(R"({"parameter": [{}, {}], "Parameter": [{}]})");
    EXPECT_EQ(lists.Parameter->size(), 1u);
    // A later null takes back what an earlier key has filled.
    auto cleared = Read<WorkDirectiveType>(R"({"id": {"value": "a"}, "ID": null})");
    EXPECT_FALSE(cleared.ID);
}

TEST(JsonReading, ValuesAndFlags) {
    auto workType = Read<WorkTypeType>(R"({"value": "Other", "otherValue": "Inspection"})");
    EXPECT_EQ(workType.Value, "Other");
    EXPECT_EQ(workType.OtherValue, "Inspection");

    // The text carries no flag. Reading the code sets it, so that the object would be written with
    // the code again.
    auto process = Read<TransProcessType>(R"({"acknowledgeCode": 1})");
    EXPECT_EQ(process.acknowledgeCode, TransResponseCodeType::OnError);
    EXPECT_TRUE(process.acknowledgeCodeSpecified);
    // An enum value is read from its name as well as from its number.
    EXPECT_EQ(Read<TransProcessType>(R"({"acknowledgeCode": "OnError"})").acknowledgeCode,
              TransResponseCodeType::OnError);
    // A null counts as absent and leaves the flag false.
    EXPECT_FALSE(Read<TransProcessType>(R"({"acknowledgeCode": null})").acknowledgeCodeSpecified);
    // The text "False" is taken as a boolean in spite of its capital. The flag tells a member that
    // was given as false from one that was not given.
    auto action = Read<SupportedActionType>(R"({"informationUser": true, "informationProvider": "False"})");
    EXPECT_TRUE(action.InformationUser);
    EXPECT_TRUE(action.InformationUserSpecified);
    EXPECT_FALSE(action.InformationProvider);
    EXPECT_TRUE(action.InformationProviderSpecified);

    // Numbers fill text members with their lexeme, and strings fill decimals.
    EXPECT_EQ(Read<IdentifierType>(R"({"value": 12.50})").Value, "12.50");
    // A number in a string is accepted where a decimal is expected, the reverse of the line above.
    EXPECT_EQ(Read<PriorityType>(R"({"value": "7"})").Value, Decimal(7));
    // The digits must go straight from the text into the decimal; a detour through a double would
    // lose the last one.
    auto exact = Read<NumericType>(R"({"value": 0.1000000000000000000000000001})");
    EXPECT_EQ(WriteJson(exact), "{\n  \"value\": 0.1000000000000000000000000001\n}");

    // Every kind of date-time reads back as it was written.
    for (std::string_view text : {"2024-05-01T08:30:00", "2024-05-01T08:30:00Z",
                                  "2024-05-01T08:30:00.120+02:00", "2024-05-01T08:30:00.1234567-05:30"}) {
        // The texts differ in having no offset, Z or a numeric one, and in the digits of the
        // fraction. None of this may be normalized: ".120" keeps its zero and "+02:00" is not
        // turned into UTC.
        std::string json = "{\n  \"value\": \"" + std::string(text) + "\"\n}";
        auto time = Read<DateTimeType>(json);
        EXPECT_EQ(time.Value.ToString(), text);
        EXPECT_EQ(WriteJson(time), json);
    }

    // Strings and keys in single quotes, with escapes of both quotes.
    auto quoted = Read<TextType>(R"({'value': 'it\'s "fine" \u00e9\ud83d\ude00', "languageID": 'en'})");
    EXPECT_EQ(quoted.Value, "it's \"fine\" \xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(quoted.languageID, "en");
    // A byte order mark at the start and white space around the document are passed over.
    EXPECT_EQ(Read<TextType>("\xEF\xBB\xBF {\"value\": \"bom\"} \n").Value, "bom");
}

TEST(JsonReading, ShapeMismatchesFailTheWholeReadWithTheirPath) {
    struct Case {
        std::string_view Text;
        std::string_view Path;
        std::string_view Message;
    };
    // The path names the value that does not fit, with keys as in the JSON and indexes from 0. A
    // null item is an error, unlike a null member, because dropping it would shift the items
    // behind it.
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
    // The comma is not taken as a decimal point, so the text is refused instead of being read as 1
    // or 15.
    EXPECT_EQ(ReadError<PriorityType>(R"({"value": "1,5"})").Message,
              "\"1,5\" is not a valid decimal number");
    // A number that stands for no code of the enum is refused, where a plain cast would let it
    // through.
    EXPECT_EQ(ReadError<TransProcessType>(R"({"acknowledgeCode": 2})").Path, "$.acknowledgeCode");
    EXPECT_EQ(ReadError<SupportedActionType>(R"({"informationUser": "yes"})").Message,
              "\"yes\" is not a boolean");

    // Lines and columns count from 1. In the second line two spaces, eleven characters of quoted
    // key, the colon and a space come before the brace, which puts it in column 16.
    JsonError error = ReadError<WorkDirectiveType>("{\n  \"parameter\": {}\n}");
    EXPECT_EQ(error.ToString(), "$.parameter: expected an array, found an object (line 2, column 16)");
}

TEST(JsonReading, RejectsTextThatIsNotJson) {
    // The first entries are empty or have a root that is not an object, though null, [] and "x"
    // are JSON in themselves. The others break the syntax or the encoding. Most of those sit under
    // "a", a key the class does not know: a value that is skipped is still checked, including its
    // escapes and its UTF-8.
    for (std::string_view text : {"",
                                  "   ",
                                  "null",
                                  "[]",
                                  "\"x\"",
                                  "{",
                                  "{\"id\": }",
                                  "{\"id\" {}}",
                                  "{id: {}}",
                                  "{\"id\": {},}",
                                  "{\"parameter\": [{},]}",
                                  "{} {}",
                                  "{\"a\": tru}",
                                  "{\"a\": 01}",
                                  "{\"a\": 1.}",
                                  "{\"a\": \"x\ny\"}",
                                  "{\"a\": \"\\x\"}",
                                  "{\"a\": \"\\ud800\"}",
                                  "{\"a\": \"\xC3\x28\"}",
                                  "{\"a\": \"\xED\xA0\x80\"}",
                                  "{\"a\": 'x\"}",
                                  "{\"a\": NaN}"}) {
        auto result = ReadJson<WorkDirectiveType>(text);
        EXPECT_FALSE(result) << text;
    }
}

TEST(JsonReading, LimitsDepthAndSize) {
    std::string deep;
    // 300 wrappers and the innermost {} make 301 levels.
    for (int i = 0; i < 300; ++i) deep += "{\"hierarchyScope\":";
    deep += "{}";
    for (int i = 0; i < 300; ++i) deep += "}";
    JsonError error = ReadError<HierarchyScopeType>(deep);
    EXPECT_EQ(error.Message, "the document nests deeper than 256 levels");
    // Skipped values count as well.
    std::string skipped = "{\"_links\":" + std::string(300, '[') + std::string(300, ']') + "}";
    EXPECT_EQ(ReadError<WorkDirectiveType>(skipped).Message, "the document nests deeper than 256 levels");

    std::string shallow;
    // This makes 101 levels, which lies between the tight limit of 50 below and the default of
    // 256.
    for (int i = 0; i < 100; ++i) shallow += "{\"hierarchyScope\":";
    shallow += "{}";
    for (int i = 0; i < 100; ++i) shallow += "}";
    EXPECT_TRUE(ReadJson<HierarchyScopeType>(shallow));
    JsonReadOptions tight;
    tight.MaxDepth = 50;
    EXPECT_FALSE(ReadJson<HierarchyScopeType>(shallow, tight));
    // The text is 22 bytes long and two levels deep, so it fits the depth limit still set in these
    // options and fails for its size alone.
    tight.MaxInputBytes = 10;
    EXPECT_EQ(ReadError<WorkDirectiveType>(R"({"id": {"value": "x"}})", tight).Message,
              "the text is longer than 10 bytes");
}

TEST(JsonReading, MessagesQuoteOutsideTextEscaped) {
    JsonError error = ReadError<WorkDirectiveType>("{\"publishedDate\": {\"value\": \"\\u001b[31mred\\n" +
                                                   std::string(60, 'x') + "\"}}");
    EXPECT_EQ(error.Message.find('\x1b'), std::string::npos);
    EXPECT_NE(error.Message.find("\\u001b[31mred\\n"), std::string::npos);
    // The value is cut before its end, so a long text can't swell the message; the dots mark the
    // cut.
    EXPECT_NE(error.Message.find("...\" is not a valid date-time"), std::string::npos);
}

TEST(JsonReading, ItemsOfAnyClassComeBackAsJson) {
    auto dataSet =
        Read<DataSetType>(R"({"items": [{'orderIndex': {"value": 1}}, {"delimitedData": "a;b"}]})");
    ASSERT_TRUE(dataSet.Items);
    ASSERT_EQ(dataSet.Items->size(), 2u);
    // The JSON names no class, so the item knows none and keeps its content as compact text, with
    // single quotes turned into double ones.
    EXPECT_EQ((*dataSet.Items)[0].Class(), nullptr);
    EXPECT_EQ((*dataSet.Items)[0].Json(), R"({"orderIndex":{"value":1}})");
    // Equality after a round trip shows that the indentation the writer adds does not become part
    // of the items.
    EXPECT_EQ(Read<DataSetType>(WriteJson(dataSet)), dataSet);
    // FromJson throws on bad text, where ReadJson returns an error.
    EXPECT_THROW(AnyItem::FromJson("{"), FormatException);

    // A choice of one common class reads its items as that class.
    auto dependency = Read<SegmentDependencyType>(R"({"items": [{"value": "S1"}, {"value": "S2"}]})");
    ASSERT_TRUE(dependency.Items);
    EXPECT_EQ((*dependency.Items)[1].Value, "S2");
}

TEST(JsonReading, NestedRecordsRoundTrip) {
    BatchProductionRecordType record;
    // Moves down one record at a time. The list set beside each nested record makes the reader
    // come back from one branch before it enters the next.
    auto* level = &record;
    for (int i = 0; i < 20; ++i) {
        level->ID.emplace().Value = "record " + std::to_string(i);
        level->WorkDirectives.emplace().emplace_back().WorkDirective.emplace().ID.emplace().Value = "wd";
        level = &level->BatchProductionRecord.emplace();
    }
    // The loop ends on a record without members, and that one has to survive the round trip too.
    EXPECT_EQ(Read<BatchProductionRecordType>(WriteJson(record)), record);
    auto order = Read<JobOrderType>(
        R"({"jobOrderParameter": [{"parameter": [{"parameter": [{"id": {"value": "p"}}]}]}]})");
    EXPECT_EQ((*(*(*order.JobOrderParameter)[0].Parameter)[0].Parameter)[0].ID->Value, "p");
}

TEST(JsonWriting, DerivedObjectsWithAllTheirMembersReadBackAsTheDeclaredClass) {
    WorkTypeType inspection;
    inspection.Value = "Other";
    inspection.OtherValue = "Inspection";
    TransChangeStatusType status;
    status.Code = inspection;
    status.Reason.emplace().push_back(inspection);
    status.Reason->emplace_back().Value = "Shift change";
    std::string written = WriteJson(status);
    // The writer goes by the class of the held object, not by the declared one, so otherValue
    // appears both in the single member and in the list.
    EXPECT_EQ(written,
              "{\n  \"code\": {\n    \"value\": \"Other\",\n    \"otherValue\": \"Inspection\"\n  },\n"
              "  \"reason\": [\n    {\n      \"value\": \"Other\",\n"
              "      \"otherValue\": \"Inspection\"\n    },\n"
              "    {\n      \"value\": \"Shift change\"\n    }\n  ]\n}");

    // The text names no class: what comes back is a code, and the member it lacks is skipped.
    auto read = Read<TransChangeStatusType>(written);
    ASSERT_TRUE(read.Code);
    // No class is held, so the object is a plain CodeType. A round trip therefore keeps the
    // declared part of a derived object and loses OtherValue.
    EXPECT_EQ(HeldClass(&read.Code), nullptr);
    EXPECT_EQ(read.Code->Value, "Other");
    EXPECT_EQ(HeldClass(&read.Reason->Holder(0)), nullptr);
    CodeType code;
    code.Value = "Other";
    EXPECT_EQ(*read.Code, code);
}

TEST(JsonWriting, TextThatIsNotUtf8IsWrittenReadably) {
    // The first text is what the object holds, the second what is written; \xEF\xBF\xBD is U+FFFD,
    // the replacement character. Bytes that begin a valid sequence and are then cut off share one
    // replacement, as for \xE2\x82. After \xED only \x80 to \x9F may follow, so in \xED\xA0\x80 no
    // two bytes belong together and each gets its own.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ok \xC3\xA9", "ok \xC3\xA9"},
        {"\x80", "\xEF\xBF\xBD"},                  // a lone continuation byte
        {"a\xC3", "a\xEF\xBF\xBD"},                // cut at the end
        {"\xC3(", "\xEF\xBF\xBD("},                // a lead byte without its continuation
        {"\xE2\x82", "\xEF\xBF\xBD"},              // one replacement for the whole cut sequence
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong: neither byte starts a sequence
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
        {"\xF0\x9F\x98\x80\xFF", "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
        {"\xE2\x80\xA8\xE2\x80", "\\u2028\xEF\xBF\xBD"},
    };
    for (auto [text, written] : cases) {
        TextType value;
        value.Value = std::string(text);
        std::string json = WriteJson(value);
        // Excerpt makes the bytes of the text readable when the comparison fails.
        EXPECT_EQ(json, "{\n  \"value\": \"" + std::string(written) + "\"\n}") << JsonText::Excerpt(text);
        // The reader refuses invalid UTF-8, so a byte that slipped through the writer would fail
        // here.
        auto back = ReadJson<TextType>(json);
        ASSERT_TRUE(back) << back.error().ToString();
        EXPECT_EQ(value.Value, text);  // the held text is not changed
    }
    // Keys of the items of any class and lists of text are checked too.
    GetEquipmentType get;
    get.DataArea.emplace().Get = std::vector<std::string>{"\xFE"};
    EXPECT_TRUE(ReadJson<GetEquipmentType>(WriteJson(get)));
}

TEST(JsonWriting, RefusesTreesDeeperThanAReaderTakes) {
    // Objects and arrays count alike, as the reader counts them: the root is level 1.
    auto scopes = [](int levels) {
        HierarchyScopeType root;
        HierarchyScopeType* level = &root;
        // The count starts at 1 because the root is a level already: scopes(256) adds 255 objects
        // below it.
        for (int i = 1; i < levels; ++i) level = &level->HierarchyScope.emplace();
        return root;
    };
    // The deepest tree the writer takes by default must also be one the default reader takes.
    std::string deepest = WriteJson(scopes(256));
    EXPECT_TRUE(ReadJson<HierarchyScopeType>(deepest));
    JsonReadOptions reader;
    // One level less makes the same text fail, which proves that it is exactly 256 levels deep and
    // that the writer's limit is not too strict.
    reader.MaxDepth = 255;
    EXPECT_FALSE(ReadJson<HierarchyScopeType>(deepest, reader));
    EXPECT_THROW(WriteJson(scopes(257)), InvalidOperationException);
    // The limit is an option. A text written with a higher one needs a reader whose limit is
    // raised as well.
    EXPECT_NO_THROW(WriteJson(scopes(300), JsonWriteOptions{.MaxDepth = 300}));

    // A list is a level of its own, and the path names its items.
    WorkDirectiveType directive;
    WorkDirectiveType* level = &directive;
    // Each round adds an array and an object, so the tree has 1 + 2 * 127 = 255 levels and can
    // still be written.
    for (int i = 0; i < 127; ++i) level = &level->WorkDirective.emplace().emplace_back();
    EXPECT_TRUE(ReadJson<WorkDirectiveType>(WriteJson(directive)));
    // The list becomes level 256 and its item level 257, so the item is the first thing beyond the
    // limit and ends the path in the message.
    level->Parameter.emplace().emplace_back();
    try {
        WriteJson(directive);
        ADD_FAILURE() << "written";
    } catch (const InvalidOperationException& e) {
        // The path is shortened to its two ends. A name and its index count as two steps, so the
        // eight steps kept at either end show four members each.
        EXPECT_STREQ(e.what(),
                     "$.workDirective[0].workDirective[0].workDirective[0].workDirective[0]"
                     "...workDirective[0].workDirective[0].workDirective[0].parameter[0]"
                     ": the tree nests deeper than 256 levels, more than a reader takes");
    }

    // Items of any class count with what they hold.
    DataSetType dataSet;
    // The root and the list are two levels and the 254 arrays bring the total to 256. One more
    // array, as in the second item, is too deep.
    dataSet.Items.emplace().push_back(AnyItem::FromJson(std::string(254, '[') + std::string(254, ']')));
    std::string written = WriteJson(dataSet);
    EXPECT_TRUE(ReadJson<DataSetType>(written));
    dataSet.Items->push_back(AnyItem::FromJson(std::string(255, '[') + std::string(255, ']')));
    EXPECT_THROW(WriteJson(dataSet), InvalidOperationException);
}

TEST(JsonReading, BoundsWhatAReadBuilds) {
    // Sixteen megabytes of empty objects would build more than a gigabyte; the read stops at the object
    // limit.
    std::string flood = "{\"value\": [";
    while (flood.size() < JsonReadOptions().MaxInputBytes - 16) flood += "{\"valueString\": {}},";
    flood += "{}]}";
    JsonError error = ReadError<WorkflowSpecificationPropertyType>(flood);
    EXPECT_EQ(error.Message, "the document holds more than 262144 objects");
    // The root is one object and each item builds two. The 131071 items before this one bring the
    // count to 262143, the item itself makes it 262144, and its valueString is the first object
    // over the limit.
    EXPECT_EQ(error.Path, "$.value[131071].valueString");

    struct Case {
        std::string_view Item;  // one item of the parameter list of a work directive, or of its description
        std::size_t Objects;    // that the item builds
        std::size_t Items;      // list items the item is and holds
    };
    // The third item, for example, builds itself, two values and a valueString, which is 4
    // objects. As list items it counts itself and the two values, which is 3.
    const Case cases[] = {
        {"{}", 1, 1},
        {R"({"id": {"value": "x"}})", 2, 1},
        {R"({"value": [{}, {"valueString": {}}]})", 4, 3},
        {R"({"description": [{}], "parameter": [{}]})", 3, 3},
    };
    for (const Case& c : cases) {
        std::string text = R"({"parameter": [)";
        for (int i = 0; i < 10; ++i) text += std::string(i ? "," : "") + std::string(c.Item);
        text += "]}";
        JsonReadOptions exact;
        // Ten copies of the third item thus need exactly 41 objects and 30 list items.
        exact.MaxObjects = 1 + 10 * c.Objects;  // the root is an object as well
        exact.MaxItems = 10 * c.Items;
        EXPECT_TRUE(ReadJson<WorkDirectiveType>(text, exact)) << c.Item;
        // One limit is lowered by one while the other stays sufficient, so the error can come only
        // from the limit under test, and the count is shown to be exact.
        JsonReadOptions fewerObjects = exact;
        --fewerObjects.MaxObjects;
        EXPECT_EQ(ReadError<WorkDirectiveType>(text, fewerObjects).Message,
                  "the document holds more than " + std::to_string(fewerObjects.MaxObjects) + " objects");
        JsonReadOptions fewerItems = exact;
        --fewerItems.MaxItems;
        EXPECT_EQ(ReadError<WorkDirectiveType>(text, fewerItems).Message,
                  "the document holds more than " + std::to_string(fewerItems.MaxItems) + " list items");
    }
    // Texts and items of any class are list items too.
    JsonReadOptions two;
    two.MaxItems = 2;
    EXPECT_TRUE(ReadJson<GetEquipmentTypeDataArea>(R"({"get": ["a", "b"]})", two));
    EXPECT_FALSE(ReadJson<GetEquipmentTypeDataArea>(R"({"get": ["a", "b", "c"]})", two));
    // Three items are one too many for the limit, although they are kept as JSON and not built as
    // objects of a class.
    EXPECT_FALSE(ReadJson<DataSetType>(R"({"items": [{}, {}, {}]})", two));
}

TEST(JsonReading, ErrorsInsideSkippedValuesAndItemsNameTheirPath) {
    struct Case {
        std::string_view Text;
        std::string_view Path;
        std::string_view Message;
    };
    // The path is followed into values that are skipped as well. A key that can't stand behind a
    // dot, such as one with a space, is given in brackets and quotes. The message quotes the whole
    // faulty token, not just its first wrong character.
    const Case cases[] = {
        {R"({"_links": {"self": {"href": tru}}})", "$._links.self.href", "invalid JSON \"tru\""},
        {R"({"parameter": [{"extra": [1, 2, -x]}]})", "$.parameter[0].extra[2]", "invalid number \"-x\""},
        {R"({"odd key": {"a": 1.}})", "$[\"odd key\"].a", "invalid number \"1.\""},
        {R"({"id": {"value": 1e}})", "$.id.value", "invalid number \"1e\""},
        {R"({"id": {"value": -}})", "$.id.value", "invalid number \"-\""},
    };
    for (const Case& c : cases) {
        JsonError error = ReadError<WorkDirectiveType>(c.Text);
        EXPECT_EQ(error.Path, c.Path) << c.Text;
        EXPECT_EQ(error.Message, c.Message) << c.Text;
    }
    // The null sits in an array deep inside an item of no known class. The path runs on from the
    // list through the item's own keys and indexes.
    JsonError error = ReadError<DataSetType>(R"({"items": [{"a": [{}, {"b": [1, null]}]}]})");
    EXPECT_EQ(error.Path, "$.items[0].a[1].b[1]");
    EXPECT_EQ(error.Message, "a list item is null");
}

TEST(JsonReading, ItemsOfAnyClassHoldNoNull) {
    // A null item fails like an item of any other list; a null member is left out, as from an object of a
    // class.
    EXPECT_EQ(ReadError<DataSetType>(R"({"items": [{}, null]})").Message, "a list item is null");
    // Nulls stand at the start, at the end and one level down, so leaving them out must not leave
    // a stray comma behind.
    auto dataSet = Read<DataSetType>(R"({"items": [{"a": null, "b": {"c": null, "d": 1}, "e": null}]})");
    ASSERT_EQ(dataSet.Items->size(), 1u);
    EXPECT_EQ((*dataSet.Items)[0].Json(), R"({"b":{"d":1}})");
    EXPECT_EQ(WriteJson(dataSet).find("null"), std::string::npos);
    // A null can't be an item at all, whether it is the whole text or, as in the next line, part
    // of an array.
    EXPECT_THROW(AnyItem::FromJson("null"), FormatException);
    EXPECT_THROW(AnyItem::FromJson("[1, null]"), FormatException);
    // A null member is dropped here too, and the object that held it stays as an empty one.
    EXPECT_EQ(AnyItem::FromJson("{'a': null}").Json(), "{}");
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
