/*
 * Checks the two back ends that turn message definitions into source code: the template-based one
 * writing C# and the one writing C++. Definitions are parsed from text or a file, passed to a
 * generator, and the resulting files are compared whole with expected text or golden files. For
 * the C++ back end the tests also cover definitions it must refuse, and that a refusal leaves no
 * file behind. The fixture runs each test inside its own temporary working directory, because the
 * C# generator's default destination lies below the current one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "simulation/connectivity/messages/CppMessageCodeGenerator.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/MessageCodeGenerator.hpp"

using namespace Zyvo::Util::Messages;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that cannot
// be opened gives an empty string, which then shows up as a mismatch with the expected text.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MessageGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name separates the tests within
        // one run.
        folder =
            fs::temp_directory_path() / ("zyvo-gen-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        // The working directory is restored first, so that the folder about to be deleted is no
        // longer in use as the current one.
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    // Returns the map by value, because the handler that holds it ends with this function.
    static DefinitionMap Definitions(const std::string& text) {
        DefFileHandler handler;
        std::istringstream in(text);
        handler.Read(in);
        return handler.Definitions();
    }

    fs::path folder;
    fs::path previous;
};

const char* const UsingBlock =
    "using System;\nusing System.Collections.Generic;\nusing System.Linq;\nusing System.Text;\nusing "
    "Zyvo.Field;\n\n";
}  // namespace

TEST_F(MessageGeneratorTest, RecordSourceFromTheTemplates) {
    DefFileHandler handler;
    // Has to precede Read, since the record files are written in the course of reading.
    handler.SetGenerateCode(true);
    ASSERT_NE(handler.CodeGenerator(), nullptr);
    EXPECT_EQ(handler.CodeGenerator()->Namespace(), "Zyvo.Messages.Project");
    // Appending an empty path component gives the destination its trailing separator.
    EXPECT_EQ(handler.CodeGenerator()->DestinationPath(), (folder / "GeneratedCode" / "").string());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(folder / "status.def") << "class:Zyvo.Messages.Project.Status\n"
                                            "Count 3 SomethingInt\n"
                                            "Name 1 SomethingString 1 alias said_\"hi\"\n"
                                            "Hide 1 OneByteToInt\n"
                                            "Hide 1 OneByteToInt\n"
                                            "Part 1 class:Zyvo.Messages.Project.Part\n";
    ASSERT_TRUE(handler.Read(folder / "status.def"));
    // The display name is the field's name and not its alias, and the underscore of the
    // description becomes a space. The repeat 3 of Count leaves no trace in the member. Hide is
    // defined twice but comes out as one hidden member, a string in spite of its integer codec.
    std::string expected =
        std::string(UsingBlock) +
        "namespace Zyvo.Messages.Project\n{\n\n"
        "\t[Serializable]\n"
        "\tpublic class Status : BaseMessageDataStructure\n"
        "\t{\n"
        "\t\t[FieldDisplayName(\"Count\")]\n\t\tpublic int Count; \n"
        "\t\t[FieldDisplayName(\"Name\")]\n\t\t[FieldDescription(\"said_\"hi\"\")]\n"
        "\t\tpublic string Name; \n"
        "\t\t[HiddenField()]\n\t\tpublic string Hide;\n\n"
        "\t\t[FieldDisplayName(\"Part\")]\n\t\tpublic Zyvo.Messages.Project.Part Part; \n"
        "\n"
        "\t\tpublic override void Publish(MessageDispatcher messageDispatcher, MessageBuffer msgbuf)\n"
        "\t\t{\n"
        "\t\t\tif (messageDispatcher is ProjectMessageDispatcher) "
        "((ProjectMessageDispatcher)messageDispatcher).PublishStatus(this, msgbuf);\n"
        "\t\t}\n"
        "\t}\n"
        "}\n";
    EXPECT_EQ(Slurp(folder / "GeneratedCode" / "Status.cs"), expected);
    // Reading writes record files only.
    EXPECT_FALSE(fs::exists(folder / "GeneratedCode" / "ProjectMessageDispatcher.cs"));
}

TEST_F(MessageGeneratorTest, MemberTypesAndTheDispatcherOfAnUnnamedProject) {
    MessageCodeGenerator generator("");
    EXPECT_EQ(generator.Namespace(), "Zyvo.Messages");
    // Codec keywords map to member types by the words they contain. Int wins over String in
    // "StringInt", a "class:" type keeps its full name, and anything unmatched, such as an empty
    // type or BytesToTheEnd, becomes a string.
    struct Case {
        const char* type;
        const char* member;
    } cases[] = {{"", "string"},       {"(4)FixedSizedInt", "int"}, {"IntBeforeSeparator(;)", "int"},
                 {"XFloat", "float"},  {"OneByteToChar", "char"},   {"XByte", "byte"},
                 {"class:A.B", "A.B"}, {"BytesToTheEnd", "string"}, {"StringInt", "int"}};
    for (const Case& c : cases) {
        MessageFieldDefinition field("F", "1", c.type);
        EXPECT_EQ(generator.DetermineTargetDataType(field), c.member) << c.type;
    }
    EXPECT_EQ(MessageCodeGenerator::ShortName("class:Zyvo.Messages.Project.Status"), "Status");
    EXPECT_EQ(MessageCodeGenerator::ShortName("Status"), "Status");

    // Two has no fields and no namespace, yet it gets its own file and its own dispatcher entry.
    generator.Generate(Definitions("A.One\nX 1 OneByteToInt\nTwo\n"));
    EXPECT_TRUE(fs::exists(folder / "GeneratedCode" / "One.cs"));
    EXPECT_TRUE(fs::exists(folder / "GeneratedCode" / "Two.cs"));
    std::string entry =
        "\t\tpublic void PublishOne(One aMsg, MessageBuffer msgbuf)\n"
        "\t\t{\n"
        "\t\t\tif (MessageOne  != null)\n"
        "\t\t\t{\n"
        "\t\t\t  MessageOne(aMsg, msgbuf);\n"
        "\t\t\t}\n"
        "\t\t}\n"
        "\t\tpublic delegate void OneHandler(One message, MessageBuffer msgbuf);\n"
        "\t\tpublic event OneHandler MessageOne;\n\n";
    // The entry for Two differs from that for One in the class name alone, so it is derived by
    // replacement.
    std::string expected = std::string(UsingBlock) + "namespace Zyvo.Messages\n{\n\n" +
                           "\tpublic class MessageDispatcher : MessageDispatcher\n\t{\n\t#region  Message\n" +
                           entry + Zyvo::ReplaceAll(entry, "One", "Two") + "\t#endregion \n\t}\n}\n";
    EXPECT_EQ(Slurp(folder / "GeneratedCode" / "MessageDispatcher.cs"), expected);

    // A folder that cannot be written to swallows the failure.
    generator.SetDestinationPath((folder / "absent" / "").string());
    EXPECT_NO_THROW(generator.Generate(Definitions("A.One\n")));
}

TEST_F(MessageGeneratorTest, CppSourcesOfTheSampleDefinitionsMatchTheGoldenFiles) {
    fs::path data = fs::path(ZYVO_SOURCE_DIR) / "simulation/connectivity/tests/data";
    DefFileHandler handler;
    ASSERT_TRUE(handler.Read(data / "demo.def"));
    CppMessageCodeGenerator generator("Demo", folder / "out");
    generator.Generate(handler.Definitions());
    std::size_t files = 0;
    // Each golden file is compared with its generated counterpart. The counts afterwards close the
    // gaps in this loop: an empty golden folder would pass without comparing anything, and a
    // surplus generated file would go unnoticed.
    for (const auto& golden : fs::directory_iterator(data / "generated")) {
        ++files;
        EXPECT_EQ(Slurp(folder / "out" / golden.path().filename()), Slurp(golden.path()))
            << golden.path().filename();
    }
    EXPECT_EQ(files, 7u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out"), fs::directory_iterator()), 7);
}

TEST_F(MessageGeneratorTest, CppBackEndRefusesNamesThatAreNotIdentifiersAndEscapesTexts) {
    CppMessageCodeGenerator generator("Demo", folder / "out");
    // In order: a hyphen in the class name, a C++ keyword as a field, the same field twice, a name
    // that would break out of a string literal, a type name part starting with a digit, and a name
    // with a double underscore, which C++ reserves.
    const char* bad[] = {
        "A.B-C\nX 1 OneByteToInt\n",
        "A.B\nint 1 OneByteToInt\n",
        "A.B\nX 1 OneByteToInt\nX 1 OneByteToInt\n",
        "A.B\nX\"); 1 OneByteToInt\n",
        "A.B\nX 1 class:C.9\n",
        "A.B\n__x 1 OneByteToInt\n",
    };
    for (const char* text : bad)
        EXPECT_THROW(generator.Generate(Definitions(text)), Zyvo::ArgumentException) << text;
    EXPECT_FALSE(fs::exists(folder / "out" / "B.hpp"));
    CppMessageCodeGenerator badProject("Not-One", folder / "out");
    // The project name becomes part of identifiers as well, so it is checked even though this
    // definition has no fields.
    EXPECT_THROW(badProject.Generate(Definitions("A.B\n")), Zyvo::ArgumentException);

    // Control characters become octal escapes of exactly three digits: newline is \012 and byte 1
    // is \001. As an octal escape ends after three digits, the 7 behind it remains a character of
    // its own; a hex escape would swallow it.
    EXPECT_EQ(CppMessageCodeGenerator::Literal("a\"b\\c\n\x01"
                                               "7"),
              "\"a\\\"b\\\\c\\012\\0017\"");
    std::string source =
        generator.RecordSource("A.B", Definitions("A.B\nX 1 OneByteToInt 1 a x\"_\\\n").begin()->second);
    EXPECT_NE(source.find("Zyvo::Field::FieldDescription{\"x\\\"_\\\\\"}"), std::string::npos);
}

// Definitions whose C++ would not compile, or whose files would overwrite each other, are refused before
// anything is written, with the clash named.
TEST_F(MessageGeneratorTest, CppBackEndRefusesNamesThatClash) {
    // The field says holds a fragment of the expected message, so that a case cannot pass by being
    // refused for some other reason.
    struct Case {
        const char* definitions;
        const char* says;
    } cases[] = {
        {"A.Status\nStatus 1 OneByteToInt\n", "The field Status of A.Status is named like its class."},
        {"A.B\nTable 1 OneByteToInt\n", "The field Table of A.B is named like a member that every record"},
        {"A.B\nPublish 1 OneByteToInt\n", "The field Publish of A.B is named like a member"},
        {"A.B\nparent 1 OneByteToInt\n", "The field parent of A.B is named like a member"},
        {"A.B\nZyvo 1 OneByteToInt\n", "The field Zyvo of A.B is named like a member"},
        {"A.One.Status\nX 1 OneByteToInt\nA.Two.Status\nY 1 OneByteToInt\n",
         "The classes A.One.Status and A.Two.Status have the same short name Status."},
        {"A.Head\nKind 1 OneByteToInt\nA.B\nHead 1 class:A.Head\n",
         "The field Head of A.B is named like the nested type Head it uses."},
        {"A.B\nX 1 class:C.B\n", "The class A.B has a nested type of its own short name B."},
        {"A.DemoMessageDispatcher\nX 1 OneByteToInt\n", "has the short name of the dispatcher"},
    };
    // One generator serves all the cases, so a refusal must leave nothing in it that affects the
    // next definitions.
    CppMessageCodeGenerator generator("Demo", folder / "out");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definitions);
        try {
            generator.Generate(Definitions(c.definitions));
            // Reached only if Generate returns normally; without it an accepted clash would pass
            // unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const Zyvo::ArgumentException& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.says), std::string::npos) << refused.what();
        }
        // Checked after each case, so a file written before the clash was found is pinned to the
        // definitions that caused it. is_empty throws for a path that does not exist, so the
        // folder itself must be there even after a refusal.
        EXPECT_TRUE(fs::is_empty(folder / "out"));
    }
    // A field named like a nested type of another class, or like its own type's namespace, is fine.
    EXPECT_NO_THROW(
        generator.Generate(Definitions("A.Head\nKind 1 OneByteToInt\nA.B\nPart 1 class:A.Head\n"
                                       "A.C\nHead 1 OneByteToInt\nA 1 OneByteToInt\n")));
}
