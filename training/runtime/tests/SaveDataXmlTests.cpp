/*
 * Checks the XML text form of a component record dictionary: the exact text written, the way back
 * through Read, the defaults kept for absent members and the exceptions raised for text that does
 * not fit. Two visitors are handed to a record's VisitMembers to list its members without any XML:
 * one gathers bare names, the other gathers paths with their text forms. A list of class names
 * drives the tests that go over many kinds of record, while Sample supplies the small dictionary
 * for the text comparisons. The last test holds the walk against a text file in the source tree,
 * so a renamed member is noticed even when writing and reading still agree with each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "training/runtime/SaveDataXml.hpp"

namespace Zyvo::Training {
namespace {

// Collects the member names of each record class, to check their stored order.
class MemberNames : public SaveDataVisitor {
public:
    // One inner list per BeginClass call, in the order of the walk. The classes must stay apart
    // because the order holds within a class and not across the record: in the mesh renderer
    // _isNew of the first class comes before _enabled of a later one, so a single flat list would
    // not be sorted.
    std::vector<std::vector<std::string>> classes;
    void BeginClass(std::string_view) override { classes.emplace_back(); }
    void Bool(const char* name, bool&) override { Add(name); }
    void Float(const char* name, float&) override { Add(name); }
    void Int(const char* name, int&) override { Add(name); }
    void Byte(const char* name, std::uint8_t&) override { Add(name); }
    void String(const char* name, std::optional<std::string>&) override { Add(name); }
    void StringList(const char* name, std::vector<std::optional<std::string>>&) override { Add(name); }
    void Enum(const char* name, int&, std::span<const EnumName>) override { Add(name); }
    // Records the struct's own name and does not run the callback, so nested names such as x or
    // eulerAngles stay out of the list being checked for order.
    void Struct(const char* name, const std::function<void(SaveDataVisitor&)>&) override { Add(name); }

private:
    // Writes into the list opened last. A BeginClass call must have come first, since back() on an
    // empty vector is undefined.
    void Add(const char* name) { classes.back().emplace_back(name); }
};

// The position in this list matters as well as the name. The round trip over the record kinds
// derives keys from the index (entry 0 becomes guid-0 with the qualified name Kind0), and the last
// test compares its output with record-members.txt line by line, so moving an entry here means
// moving its block there.
const std::vector<std::string> RecordClasses{"SceneBehaviourSaveData",
                                             "ZyvoDocentraSDKObjectSaveData",
                                             "ZyvoMarkableAreaSaveData",
                                             "ZyvoFoldingRulerSnapZoneSaveData",
                                             "ZyvoToolcaseSaveData",
                                             "ZyvoHologramSnapzoneSaveData",
                                             "ZyvoGrabbableSaveData",
                                             "ZyvoTurnableJointSaveData",
                                             "ZyvoTransformSaveData",
                                             "ZyvoRigidbodySaveData",
                                             "ZyvoAudioSourceSaveData",
                                             "ZyvoColliderSaveData",
                                             "ZyvoBoxColliderSaveData",
                                             "ZyvoCapsuleColliderSaveData",
                                             "ZyvoMeshColliderSaveData",
                                             "ZyvoSphereColliderSaveData",
                                             "ZyvoMeshFilterSaveData",
                                             "ZyvoMeshRendererSaveData",
                                             "ZyvoJointSaveData",
                                             "ZyvoCharacterJointSaveData",
                                             "ZyvoConfigurableJointSaveData",
                                             "ZyvoHingeJointSaveData",
                                             "ZyvoSpringJointSaveData",
                                             "ZyvoLightSaveData"};

TEST(SaveDataXml, EveryRecordClassIsKnownAndKeepsItsMembersInOrdinalOrder) {
    for (const std::string& name : RecordClasses) {
        std::shared_ptr<ZyvoComponentSaveData> record = ComponentSaveDataTypes::Create(name);
        // Stops the whole test on an unknown name, because the lines below dereference the record.
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->ClassName(), name);
        MemberNames names;
        record->VisitMembers(names);
        // Expects the shared base class and at least one class derived from it. It also guarantees
        // that classes.front() exists for the next check.
        ASSERT_GE(names.classes.size(), 2u) << name;
        // The walk starts with the base class, so these two members come ahead of those of the
        // derived classes, in the stored text too.
        EXPECT_EQ(names.classes.front(), (std::vector<std::string>{"_assemblyQualifiedTypeName", "_isNew"}));
        for (const auto& members : names.classes) {
            // std::string compares by character code, which is the ordinal order meant here:
            // upper-case letters, then the underscore, then lower-case letters. A class without
            // members of its own gives an empty list, which counts as sorted.
            EXPECT_TRUE(std::is_sorted(members.begin(), members.end())) << name;
        }
    }
}

// Three pairs picked for the different branches of the writer: a record with nested structs, a
// null record, and a record with a string list. The dictionary and its records are new on each
// call, so a change made by one test does not reach another.
std::shared_ptr<ComponentRecordDictionary> Sample() {
    auto dictionary = std::make_shared<ComponentRecordDictionary>();
    auto transform = std::make_shared<ZyvoTransformSaveData>();
    transform->SetAssemblyQualifiedName("Zyvo.Engine.Transform");
    // A whole number, a fraction and a negative value: the expected text is 1, 2.5 and -3, so
    // whole floats carry no decimal point.
    transform->_position = {1, 2.5f, -3};
    transform->_scale = {1, 1, 1};
    transform->_rotation = Engine::Quaternion::Identity();
    dictionary->Add("0a1b2c3d-0000-4000-8000-000000000001", transform);
    // A null record is a legal value. Its pair keeps the key and is written as a _value marked
    // nil, instead of being left out.
    dictionary->Add("0a1b2c3d-0000-4000-8000-000000000002", nullptr);
    auto renderer = std::make_shared<ZyvoMeshRendererSaveData>();
    renderer->SetAssemblyQualifiedName("Zyvo.Engine.MeshRenderer");
    renderer->SetIsNew(true);
    // Null and empty must stay apart in a list: the second entry becomes an element marked nil,
    // the third an element with no content.
    renderer->_sharedMaterialIDs = {std::string("m1"), std::nullopt, std::string()};
    dictionary->Add("0a1b2c3d-0000-4000-8000-000000000003", renderer);
    return dictionary;
}

// Compares the whole text, so attribute order, prefixes and the absence of white space between
// elements all count. The prefixes follow the depth of the element: _value is the third level and
// declares d3p1, and a member below it declares d4p1 where it needs another namespace.
TEST(SaveDataXml, WritesTheDataContractForm) {
    // Members that Sample leaves alone still appear with their defaults: _parentID is marked nil
    // and the renderer's _enabled is true. The identity rotation carries both its Euler angles and
    // its four components, with eulerAngles ahead of w, x, y and z, which is ordinal order again
    // inside a struct.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>"
        "<ArrayOfKeyValuePairOfstringZyvoComponentSaveDataDQRayQDc "
        "xmlns=\"http://schemas.datacontract.org/2004/07/Zyvo\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<KeyValuePairOfstringZyvoComponentSaveDataDQRayQDc><_key>0a1b2c3d-0000-4000-8000-000000000001</_key>"
        "<_value i:type=\"d3p1:ZyvoTransformSaveData\" "
        "xmlns:d3p1=\"http://schemas.datacontract.org/2004/07/\">"
        "<d3p1:_assemblyQualifiedTypeName>Zyvo.Engine.Transform</d3p1:_assemblyQualifiedTypeName>"
        "<d3p1:_isNew>false</d3p1:_isNew><d3p1:_parentID i:nil=\"true\" />"
        "<d3p1:_position xmlns:d4p1=\"http://schemas.datacontract.org/2004/07/Zyvo.Engine\">"
        "<d4p1:x>1</d4p1:x><d4p1:y>2.5</d4p1:y><d4p1:z>-3</d4p1:z></d3p1:_position>"
        "<d3p1:_rotation xmlns:d4p1=\"http://schemas.datacontract.org/2004/07/Zyvo.Engine\">"
        "<d4p1:eulerAngles><d4p1:x>0</d4p1:x><d4p1:y>0</d4p1:y><d4p1:z>0</d4p1:z></d4p1:eulerAngles>"
        "<d4p1:w>1</d4p1:w><d4p1:x>0</d4p1:x><d4p1:y>0</d4p1:y><d4p1:z>0</d4p1:z></d3p1:_rotation>"
        "<d3p1:_scale xmlns:d4p1=\"http://schemas.datacontract.org/2004/07/Zyvo.Engine\">"
        "<d4p1:x>1</d4p1:x><d4p1:y>1</d4p1:y><d4p1:z>1</d4p1:z></d3p1:_scale></_value>"
        "</KeyValuePairOfstringZyvoComponentSaveDataDQRayQDc>"
        "<KeyValuePairOfstringZyvoComponentSaveDataDQRayQDc><_key>0a1b2c3d-0000-4000-8000-000000000002</_key>"
        "<_value i:nil=\"true\" /></KeyValuePairOfstringZyvoComponentSaveDataDQRayQDc>"
        "<KeyValuePairOfstringZyvoComponentSaveDataDQRayQDc><_key>0a1b2c3d-0000-4000-8000-000000000003</_key>"
        "<_value i:type=\"d3p1:ZyvoMeshRendererSaveData\" "
        "xmlns:d3p1=\"http://schemas.datacontract.org/2004/07/\">"
        "<d3p1:_assemblyQualifiedTypeName>Zyvo.Engine.MeshRenderer</d3p1:_assemblyQualifiedTypeName>"
        "<d3p1:_isNew>true</d3p1:_isNew><d3p1:_enabled>true</d3p1:_enabled>"
        "<d3p1:_sharedMaterialIDs xmlns:d4p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
        "<d4p1:string>m1</d4p1:string><d4p1:string i:nil=\"true\" /><d4p1:string></d4p1:string>"
        "</d3p1:_sharedMaterialIDs></_value></KeyValuePairOfstringZyvoComponentSaveDataDQRayQDc>"
        "</ArrayOfKeyValuePairOfstringZyvoComponentSaveDataDQRayQDc>";
    EXPECT_EQ(SaveDataXml::Write(*Sample()), expected);
}

TEST(SaveDataXml, RoundTripKeepsPairsOrderNullsAndValues) {
    auto original = Sample();
    std::string text = SaveDataXml::Write(*original);
    auto read = SaveDataXml::Read(text);
    ASSERT_EQ(read->Keys(), original->Keys());
    // The comparison of keys above has shown that this key is present, so null here means a stored
    // null and not a missing pair.
    EXPECT_EQ(read->Get("0a1b2c3d-0000-4000-8000-000000000002"), nullptr);
    // The cast succeeds if Read built the class named by the i:type attribute; a plain base record
    // would give null and stop the test below.
    auto transform =
        std::dynamic_pointer_cast<ZyvoTransformSaveData>(read->Get("0a1b2c3d-0000-4000-8000-000000000001"));
    ASSERT_TRUE(transform);
    EXPECT_FALSE(transform->_parentID.has_value());
    EXPECT_FLOAT_EQ(transform->_position.y, 2.5f);
    auto renderer = std::dynamic_pointer_cast<ZyvoMeshRendererSaveData>(
        read->Get("0a1b2c3d-0000-4000-8000-000000000003"));
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->IsNew());
    EXPECT_EQ(renderer->_sharedMaterialIDs,
              (std::vector<std::optional<std::string>>{"m1", std::nullopt, ""}));
    // Writing the result again covers what the single checks leave out, such as rotation, scale
    // and the qualified names. A pair in another place or a lost nil marker would change the text.
    EXPECT_EQ(SaveDataXml::Write(*read), text);
}

// Compares texts and not objects, so the record classes need no equality operator.
TEST(SaveDataXml, EveryRecordKindSurvivesARoundTrip) {
    ComponentRecordDictionary dictionary;
    for (std::size_t i = 0; i < RecordClasses.size(); ++i) {
        auto record = ComponentSaveDataTypes::Create(RecordClasses[i]);
        // Gives each record a text of its own; two records swapped on the way would otherwise go
        // unnoticed when their classes write the same members.
        record->SetAssemblyQualifiedName("Kind" + std::to_string(i));
        dictionary.Add("guid-" + std::to_string(i), record);
    }
    std::string text = SaveDataXml::Write(dictionary);
    // The dictionary returned by Read is a temporary. It lives until the end of the full
    // expression, so the reference passed to Write stays valid during the call.
    EXPECT_EQ(SaveDataXml::Write(*SaveDataXml::Read(text)), text);
}

TEST(SaveDataXml, MissingMembersKeepTheRecordsDefaults) {
    std::string text = SaveDataXml::Write(*Sample());
    // Text put together by hand, with no XML declaration, with the prefix a where Write uses d3p1,
    // and with a single member in the record. It shows that Read accepts another prefix for the
    // same namespace.
    auto read = SaveDataXml::Read("<ArrayOf" + SaveDataXml::PairContractName() +
                                  " xmlns=\"http://schemas.datacontract.org/2004/07/Zyvo\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><" +
                                  SaveDataXml::PairContractName() +
                                  "><_key>g</_key><_value i:type=\"a:SceneBehaviourSaveData\" "
                                  "xmlns:a=\"http://schemas.datacontract.org/2004/07/\">"
                                  "<a:_isNew>true</a:_isNew></_value></" +
                                  SaveDataXml::PairContractName() + "></ArrayOf" +
                                  SaveDataXml::PairContractName() + ">");
    auto record = std::dynamic_pointer_cast<SceneBehaviourSaveData>(read->Get("g"));
    ASSERT_TRUE(record);
    // A record starts with _isNew false, as the transform in Sample shows, so true must have come
    // from the text.
    EXPECT_TRUE(record->IsNew());
    // The text says nothing about this member, so the value is the one the record was created
    // with.
    EXPECT_TRUE(record->Enabled());
}

TEST(SaveDataXml, BadTextIsRefusedWithAClearError) {
    std::string good = SaveDataXml::Write(*Sample());
    std::string pair = SaveDataXml::PairContractName();
    // Changes the first occurrence in a fresh copy of the good text. The searched part has to
    // exist: otherwise find gives npos and std::string::replace throws std::out_of_range, so a
    // case cannot quietly run on unchanged text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The damaged text, and a fragment that the error message must contain. The rest of the
    // message is free to change.
    struct Case {
        std::string text;
        std::string part;
    };
    // Runs from the outside inwards: no XML at all, a wrong root, an unknown record type, then
    // values that do not parse. The type is reported with its prefix. The _isNew case hits the
    // renderer, since the transform is written with false and the search is for true.
    std::vector<Case> cases{
        {"", "not XML"},
        {"<other/>", "does not start with the component dictionary"},
        {replaced("d3p1:ZyvoTransformSaveData", "d3p1:Unknown"), "unknown record type 'd3p1:Unknown'"},
        {replaced("<d4p1:y>2.5</d4p1:y>", "<d4p1:y>two</d4p1:y>"), "member 'y'"},
        {replaced("<d3p1:_isNew>true", "<d3p1:_isNew>yes"), "member '_isNew'"},
    };
    for (const Case& c : cases) {
        // A missing exception is noted without leaving the loop, so the remaining cases still run.
        // An exception of another type is not caught here and fails the test.
        try {
            SaveDataXml::Read(c.text);
            ADD_FAILURE() << c.part;
        } catch (const FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.part), std::string::npos) << error.what();
        }
    }
    // Gives the null pair the key of the transform, so the dictionary meets the same key twice.
    // This case stands outside the loop because it surfaces as an ArgumentException, whereas the
    // loop catches FormatException.
    std::string twice =
        replaced("0a1b2c3d-0000-4000-8000-000000000002", "0a1b2c3d-0000-4000-8000-000000000001");
    try {
        SaveDataXml::Read(twice);
        FAIL();
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Duplicate key has been found");
    }
}

// The stored form of a record: the classes it walks, then one line per own value with its path and text form.
class StoredForm : public SaveDataVisitor {
public:
    // Takes the name of the class whose own members are to be listed; Add drops those of the other
    // classes in the walk.
    explicit StoredForm(std::string record) : _record(std::move(record)) {}
    std::string classes;
    std::vector<std::string> lines;
    // Puts a space before each name, so that "record" followed by this string reads like "record
    // Base Derived". The class is also remembered, as the members visited next belong to it.
    void BeginClass(std::string_view name) override {
        classes.append(" ").append(name);
        _class = name;
    }
    void Bool(const char* name, bool&) override { Add(name, "bool"); }
    void Float(const char* name, float&) override { Add(name, "float"); }
    void Int(const char* name, int&) override { Add(name, "int"); }
    void Byte(const char* name, std::uint8_t&) override { Add(name, "byte"); }
    void String(const char* name, std::optional<std::string>&) override { Add(name, "string"); }
    void StringList(const char* name, std::vector<std::optional<std::string>>&) override {
        Add(name, "strings");
    }
    // Stores the numbers beside the names: with the pairs A, 0 and B, 1 the form is "enum A=0
    // B=1". Renumbering or reordering an enum therefore fails the comparison, just as renaming a
    // member does.
    void Enum(const char* name, int&, std::span<const EnumName> members) override {
        std::string form = "enum";
        for (const auto& [member, number] : members)
            form.append(" ").append(member).append("=").append(std::to_string(number));
        Add(name, form);
    }
    // Unlike MemberNames, this walks into the struct with the same visitor and a longer path.
    // Inside eulerAngles of _rotation the prefix is "_rotation.eulerAngles.", and the saved copy
    // is put back afterwards so that the next sibling does not inherit it.
    void Struct(const char* name, const std::function<void(SaveDataVisitor&)>& members) override {
        std::string outer = _prefix;
        _prefix.append(name).append(".");
        members(*this);
        _prefix = outer;
    }

private:
    // Keeps a member while the walk is in the record's own class. A float x inside _position gives
    // the path _position.x, a tab and the word float.
    void Add(const char* name, const std::string& form) {
        if (_class == _record) lines.push_back(_prefix + name + "\t" + form);
    }
    std::string _record, _class, _prefix;
};

// Names and text forms are what stored files hold: tests/data/record-members.txt lists them all.
TEST(SaveDataXml, EveryRecordKeepsTheStoredNamesAndFormsOfItsMembers) {
    std::vector<std::string> actual;
    for (const std::string& name : RecordClasses) {
        StoredForm form(name);
        ComponentSaveDataTypes::Create(name)->VisitMembers(form);
        // The heading of a block lists the classes walked, so a changed base class is noticed even
        // if the members stay the same.
        actual.push_back("record" + form.classes);
        actual.insert(actual.end(), form.lines.begin(), form.lines.end());
    }
    // The path starts at a build macro, so the test does not depend on the directory it is started
    // from.
    std::ifstream in(std::string(ZYVO_SOURCE_DIR) + "/training/runtime/tests/data/record-members.txt");
    // Without this stop a missing file would look like an empty list and be reported as a wrong
    // first line.
    ASSERT_TRUE(in);
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) {
        // Empty lines and lines starting with # carry no data, so the file can hold headings and
        // notes.
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    }
    std::string record;
    // Runs to the end of the longer list and puts "(nothing)" for the side that has run out, so an
    // added and a removed line both fail. It stops at the first difference, because one inserted
    // line shifts all those after it.
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(nothing)";
        // Remembers the latest heading before comparing, so the failure message names the record
        // in which the lists part.
        if (want.starts_with("record ")) record = want;
        ASSERT_EQ(i < actual.size() ? actual[i] : "(nothing)", want) << "under " << record;
    }
}

}  // namespace
}  // namespace Zyvo::Training
