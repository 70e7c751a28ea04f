// The generated classes against the member lists of the design notes (tests/data/member-tables.txt).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Text.hpp"
#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

// One member line of the notes. A "-" in Shape, Type, Xml or Key means that there is nothing to
// compare for that column; Name is compared in every case.
struct GoldenMember {
    std::string Name, Shape, Type, Xml, Key;
};

// Members keep the order of the file, because the test pairs them with the generated members by
// position.
struct GoldenClass {
    std::string Name;
    std::vector<GoldenMember> Members;
};

// A line "class X" opens an entry named X, and the member lines after it are added to that entry.
// If the file cannot be opened, the loop ends at once and the result is empty, which the size
// check of the test catches.
std::vector<GoldenClass> ReadGolden() {
    std::ifstream in(std::string(ZYVO_SOURCE_DIR) + "/isa95/b2mml/tests/data/member-tables.txt");
    std::vector<GoldenClass> classes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.starts_with("class ")) {
            classes.push_back({line.substr(6), {}});
            continue;
        }
        auto fields = Split(line, '\t');
        // A member line before the first class line has no entry to go to, and back() on an empty
        // vector would be undefined. Such lines are reported without ending the read, so one run
        // shows all of them.
        if (fields.size() != 6 || classes.empty()) {
            ADD_FAILURE() << "bad golden line: " << line;
            continue;
        }
        // The first of the six fields is not kept.
        classes.back().Members.push_back({fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return classes;
}

// An object member is named by its class, any other by a fixed word, so the result can be compared
// directly with the Type column. The "?" at the end is reached only by a value outside the listed
// kinds.
std::string TypeOf(const MemberInfo& m) {
    switch (m.Value) {
        case ValueKind::Object:
            return std::string(m.Class->Name);
        case ValueKind::Text:
            return "text";
        case ValueKind::Boolean:
            return "boolean";
        case ValueKind::Decimal:
            return "decimal";
        case ValueKind::DateTime:
            return "datetime";
        case ValueKind::ResponseCode:
            return "code";
        case ValueKind::AnyItem:
            return "item";
        case ValueKind::ForeignElement:
            return "foreign";
    }
    return "?";
}

// The XML kinds the notes name, as they name them.
std::string XmlKindOf(const MemberInfo& m) {
    switch (m.Kind) {
        case MemberKind::Element:
            return "element";
        case MemberKind::RepeatedElement:
            return "repeated";
        case MemberKind::WrappedList:
            // Same word as for a plain element, so the Xml column cannot tell the two apart; the
            // Shape column can, where it is given.
            return "element";
        case MemberKind::Attribute:
            return "attribute";
        case MemberKind::TextContent:
            return "text";
        case MemberKind::MixedText:
            return "mixed";
        case MemberKind::Choice:
            return "choice";
        case MemberKind::AnyElement:
            return "any";
        case MemberKind::PresenceFlag:
            return "flag";
        case MemberKind::Derived:
            return "derived";
    }
    return "?";
}

// Compares in one direction, from the notes to the classes: a generated class that the notes do
// not list is not noticed here.
TEST(MemberTables, GeneratedClassesAgreeWithTheNotes) {
    auto golden = ReadGolden();
    // Without this lower bound a missing or empty file would leave nothing to loop over and the
    // test would pass.
    ASSERT_GT(golden.size(), 250u);
    std::size_t compared = 0;
    for (const GoldenClass& g : golden) {
        SCOPED_TRACE(g.Name);
        const ClassInfo* c = FindClass(g.Name);
        ASSERT_NE(c, nullptr);
        std::vector<const MemberInfo*> members;
        for (const MemberInfo& m : c->Members) {
            // Derived members do not appear in the notes and would shift every later pair by one.
            if (m.Kind != MemberKind::Derived) members.push_back(&m);
        }
        // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(members.size(), g.Members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            const MemberInfo& m = *members[i];
            const GoldenMember& e = g.Members[i];
            SCOPED_TRACE(e.Name);
            EXPECT_EQ(m.Name, e.Name);
            if (e.Shape != "-") {
                EXPECT_EQ(m.IsList() ? "list" : "single", e.Shape);
            }
            if (e.Type != "-") {
                EXPECT_EQ(TypeOf(m), e.Type);
            }
            if (e.Xml != "-") {
                EXPECT_EQ(XmlKindOf(m), e.Xml);
            }
            if (e.Key != "-") {
                EXPECT_EQ(m.JsonKey, e.Key);
            }
            // Counts every paired member, even one whose other columns are all "-". The bound
            // after the loops catches a file that kept its class lines but lost most of its member
            // lines.
            ++compared;
        }
    }
    EXPECT_GT(compared, 1700u);
}

// The odd spellings in this table are intended. Correcting one in the generated classes would
// change the names used in XML and JSON and fail here.
TEST(MemberTables, SchemaSpellingIsKeptLetterForLetter) {
    struct Spelling {
        std::string_view Class, Member, Key;
    };
    const Spelling spellings[] = {
        {"WorkRequestType", "Workype", "workype"},
        {"JobListType", "Workype", "workype"},
        {"JobResponseType", "JobResponsetData", "jobResponsetData"},
        {"WorkPerformanceRecordType", "WorkPerformaance", "workPerformaance"},
        {"ProductionPerformanceRecordType", "ProductionPerformaance", "productionPerformaance"},
        {"MaterialDefinitionType", "AssemblylDefinitionID", "assemblylDefinitionID"},
        {"MaterialSubLotType", "MaterialSublotProperty", "materialSublotProperty"},
    };
    for (const Spelling& s : spellings) {
        const ClassInfo* c = FindClass(s.Class);
        ASSERT_NE(c, nullptr) << s.Class;
        bool found = false;
        for (const MemberInfo& m : c->Members) {
            if (m.Name == s.Member) {
                found = true;
                // The key is the member name with its first letter in lower case, so
                // JobResponsetData becomes jobResponsetData, while the XML name equals the member
                // name.
                EXPECT_EQ(m.JsonKey, s.Key);
                EXPECT_EQ(m.XmlName, s.Member);
            }
        }
        // Without this check a renamed member would never match in the loop and its row would pass
        // unnoticed.
        EXPECT_TRUE(found) << s.Class << "." << s.Member;
    }
    const ClassInfo* record = FindClass("BatchProductionRecordType");
    bool directives = false;
    for (const MemberInfo& m : record->Members) {
        // The item element has an extra "r", WorkDirectiverRecord, while the class of the items is
        // spelled without it. Both spellings are pinned side by side.
        if (m.Name == "WorkDirectives") {
            directives = true;
            EXPECT_EQ(m.Kind, MemberKind::WrappedList);
            EXPECT_EQ(m.XmlItemName, "WorkDirectiverRecord");
            EXPECT_EQ(m.Class->Name, "WorkDirectiveRecordType");
        }
    }
    EXPECT_TRUE(directives);
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
