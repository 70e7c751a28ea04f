/*
 * Exercises the handler that parses definition text into a map of classes and their field lists,
 * writes that map back in fixed columns, and builds a message mapper from it. Text goes in through
 * a stream or a file path, and the results are checked on the map, on the written text or through
 * a mapper decoding real bytes. The fixture gives each test an empty folder and clears the static
 * state of ClassDataMapper before and after, so that no test depends on what an earlier one
 * registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"
#include "simulation/connectivity/tests/TestRecords.hpp"

using namespace Zyvo::Util::Messages;
using Zyvo::Test::Records::Counted;

namespace {
class DefinitionFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClassDataMapper::Clear();
        // The test name is part of the folder name, which keeps the tests of this fixture out of
        // each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("zyvo-defs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        ClassDataMapper::Clear();
    }
    static void ReadText(DefFileHandler& handler, const std::string& text) {
        std::istringstream in(text);
        handler.Read(in);
    }
    static std::string Written(const DefFileHandler& handler) {
        std::ostringstream out;
        handler.Write(out);
        return out.str();
    }

    std::filesystem::path folder;
};
}  // namespace

TEST_F(DefinitionFileTest, LinesByTheirTokenCount) {
    DefFileHandler handler;
    // One token opens a class, three or more make a field of the class opened last, and a line of
    // two tokens is dropped. The text also mixes a byte order mark, CRLF, tabs, runs of spaces and
    // the Unicode spaces U+00A0, U+3000 and U+2003, none of which may end up in a name.
    ReadText(handler,
             "\xEF\xBB\xBFZyvo.A\r\n"
             "Count 1 OneByteToInt\n"
             "two tokens\n"
             "Items\tCount    OneByteToInt Items_>_0 alias description extra\r"
             "\n"
             "Zyvo.B\xC2\xA0\n"
             "\xE3\x80\x80Only\xE2\x80\x83 1\tFourByteToInt\n");
    const DefinitionMap& map = handler.Definitions();
    ASSERT_EQ(map.Count(), 2u);
    const FieldDefinitionList& a = *map.Find("Zyvo.A");
    ASSERT_EQ(a.size(), 2u);
    // Count has only three tokens, so its validation takes the default "1".
    EXPECT_EQ(a[0]->validation, "1");
    EXPECT_EQ(a[1]->repeat, "Count");
    EXPECT_EQ(a[1]->validation, "Items_>_0");
    EXPECT_EQ(a[1]->alias, "alias");
    EXPECT_EQ(a[1]->description, "description");
    const FieldDefinitionList& b = *map.Find("Zyvo.B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->name, "Only");
    EXPECT_EQ(b[0]->type, "FourByteToInt");
}

TEST_F(DefinitionFileTest, WrittenInColumnsWithoutAliasAndDescription) {
    DefFileHandler handler;
    ReadText(handler,
             "Zyvo.A\n"
             "Count 1 OneByteToInt Count_>_0 alias text\n"
             "AVeryLongFieldNameOfThirtyChars 1 OneByteToInt\n");
    std::string expected = "Zyvo.A\n";
    // The columns start at 0, 30, 60 and 80, and the line is padded with spaces to 100.
    std::string line = "Count";
    line.resize(30, ' ');
    line += "1";
    line.resize(60, ' ');
    line += "OneByteToInt";
    line.resize(80, ' ');
    line += "Count_>_0";
    line.resize(100, ' ');
    expected += line + "\n";
    // This name has 31 characters and overruns its column of 30, so a single space separates it
    // from the repeat; without that space both would be read back as one token. The next column is
    // at 60 again.
    line = "AVeryLongFieldNameOfThirtyChars 1";
    line.resize(60, ' ');
    line += "OneByteToInt";
    line.resize(80, ' ');
    line += "1";
    line.resize(100, ' ');
    expected += line + "\n";
    EXPECT_EQ(Written(handler), expected);

    DefFileHandler back;
    ReadText(back, Written(handler));
    EXPECT_EQ(Written(back), expected);
    EXPECT_EQ((*back.Definitions().Find("Zyvo.A"))[0]->alias, "");
}

TEST_F(DefinitionFileTest, FilesAreAppendedToAndRepeatedClassesFailTheRead) {
    DefFileHandler handler;
    ReadText(handler, "Zyvo.A\nCount 1 OneByteToInt\nZyvo.B\n");
    std::filesystem::path file = folder / "telegrams.def";
    ASSERT_TRUE(handler.Write(file));
    // The second write appends, so the file now holds Zyvo.A twice, which the read below reports
    // as a failure.
    ASSERT_TRUE(handler.Write(file));

    DefFileHandler back;
    EXPECT_FALSE(back.Read(file));
    // What came before the repeated class stays.
    EXPECT_EQ(back.Definitions().Count(), 2u);
    EXPECT_FALSE(back.Read(file));

    DefFileHandler fresh;
    EXPECT_FALSE(fresh.Read(folder / "missing.def"));
    EXPECT_FALSE(handler.Write(folder / "no" / "such" / "folder.def"));
    std::ofstream(folder / "orphan.def") << "Count 1 OneByteToInt\n";
    EXPECT_FALSE(fresh.Read(folder / "orphan.def"));
    // The stream overload lets the exception out, where the path overload above turned the same
    // orphan field into false.
    EXPECT_THROW(ReadText(fresh, "Count 1 OneByteToInt\n"), Zyvo::ArgumentException);
}

TEST_F(DefinitionFileTest, GetDefinitionByTypeNameOrClassPrefix) {
    auto factory = std::make_shared<ReaderWriterFactory>();
    DefFileHandler handler;
    EXPECT_EQ(handler.GetDefinition(std::make_shared<Counted>(), factory), nullptr);
    // The "class:" prefix does not hinder the lookup by the record's type name.
    ReadText(handler, "class:Zyvo.Test.Records.Counted\nCount 1 OneByteToInt\n");
    auto mapper = handler.GetDefinition(std::make_shared<Counted>(), factory);
    ASSERT_NE(mapper, nullptr);
    RecordPtr record;
    std::vector<std::uint8_t> data{7};
    EXPECT_EQ(mapper->GetMessage(data, record), 1);
    EXPECT_EQ(std::static_pointer_cast<Counted>(record)->Count, 7);
}

TEST_F(DefinitionFileTest, FetchFirstAddAndRemove) {
    DefFileHandler handler;
    ReadText(handler, "A\nB\n");
    EXPECT_THROW(handler.AddClassDef("A", {}), Zyvo::ArgumentException);
    handler.AddClassDef("C", {std::make_shared<MessageFieldDefinition>("X", "1", "OneByteToInt")});
    std::pair<std::string, FieldDefinitionList> first;
    ASSERT_TRUE(handler.FetchFirst(first));
    EXPECT_EQ(first.first, "A");
    // FetchFirst takes the entry out of the map as well as returning it, so B is now in front.
    EXPECT_EQ(handler.Definitions().begin()->first, "B");
    handler.RemoveClassDef("B");
    handler.RemoveClassDef("absent");
    ASSERT_TRUE(handler.FetchFirst(first));
    EXPECT_EQ(first.first, "C");
    EXPECT_EQ(first.second.size(), 1u);
    // On an empty map the pair is reset too: its name was still "C" from the call before.
    EXPECT_FALSE(handler.FetchFirst(first));
    EXPECT_TRUE(first.first.empty());
    handler.AddClassDef("D", {});
    handler.clear();
    EXPECT_TRUE(handler.Definitions().Empty());
}
