/*
 * Checks how paths and control points are read from delimited text, from the tolerant number
 * parsing up to whole files. The fixture joins a factory to the shared flow context and gives it a
 * temporary folder. File names are looked up through a file reader that is shared by the process,
 * so its default path is state that has to be put back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/FileReader.hpp"
#include "simulation/flow/MovementPathFactory.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::PathMovement;
using Zyvo::Util::IO::FileReader;

namespace {

struct FactoryTest : ::testing::Test, Testing::FlowFixture {
    MovementPathFactory factory{&context};
    std::filesystem::path folder;

    void SetUp() override {
        // The test name is part of the folder name, so tests of this fixture don't write into each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("flow-factory-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The reader outlives the test; without the reset, later tests would still look in a
        // folder that is removed on the next line.
        FileReader::instance()->SetDefaultPath("");
        std::filesystem::remove_all(folder);
    }
    std::string Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete before its path is returned.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
};

}  // namespace

TEST(PathFactoryParsing, NumbersInAnyStyle) {
    struct Case {
        const char* text;
        double value;
    };
    // Parentheses and a trailing minus both negate. Malformed text gives 0 rather than an
    // exception, and so do NaN and a number too large for a double, so a caller can't tell these
    // from a real zero.
    const Case cases[] = {{"10", 10},
                          {" 10 ", 10},
                          {"1,000.5", 1000.5},
                          {"(5)", -5},
                          {"5-", -5},
                          {"+2.5", 2.5},
                          {"1.5e3", 1500},
                          {"\xC2\xA4"
                           "7",
                           7},
                          {"abc", 0},
                          {"", 0},
                          {"1,,0", 0},
                          {"--1", 0},
                          {"1.0,5", 0},
                          {"NaN", 0},
                          {"-1e400", 0}};
    for (const Case& c : cases) EXPECT_EQ(MovementPathFactory::ParseAnyNumber(c.text), c.value) << c.text;
    // Semicolon and tab both separate, and the empty field between two separators is kept, so
    // later columns keep their positions.
    EXPECT_EQ(MovementPathFactory::Split("a;;b\tc"), (std::vector<std::string>{"a", "", "b", "c"}));
}

TEST_F(FactoryTest, PathLines) {
    struct Case {
        const char* line;
        const char* name;
        double length;
    };
    // A null name marks a line that must create nothing: "(5)" parses as -5, and lengths of zero
    // or below are refused, as are lines without a length. Fields after the second are ignored.
    const Case cases[] = {
        {"A;10", "A", 10},  {"A\t1,000.5", "A", 1000.5}, {"A;(5)", nullptr, 0}, {"A;0", nullptr, 0},
        {"A; 10", "A", 10}, {"A B;3;ignored", "A B", 3}, {"A", nullptr, 0},     {"", nullptr, 0}};
    for (const Case& c : cases) {
        // A new factory for each case makes the path count either 0 or 1.
        MovementPathFactory f(&context);
        f.HandlePathLine(c.line);
        EXPECT_EQ(f.NumberOfPaths(), c.name ? 1 : 0) << c.line;
        if (c.name) {
            ASSERT_NE(f.GetMovementPath(c.name), nullptr) << c.line;
            EXPECT_EQ(f.GetMovementPath(c.name)->Length(), c.length) << c.line;
        }
    }
    MovementPathFactory none(nullptr);
    EXPECT_THROW(none.Create("A", 1), Zyvo::ArgumentException);
}

TEST_F(FactoryTest, ControlPointFilesPlacePointsAndStopOnACollision) {
    Testing::ScopedCapture capture;
    factory.Create("A", 10);
    // The first line places cp1. The second names an unknown path, which is logged and skipped.
    // The read ends with the cp2 line and returns false: cp1 stays, while cp3, though on a known
    // path, is never reached.
    std::string points =
        Write("points.txt", "A;cp1;3;4.5;1;2;0\nB;cp1;1;1;0;0;0\nA;cp2;x;4,5;1;2;0\nA;cp3;1;6;0;0;0\n");
    EXPECT_FALSE(factory.ReadPathControlPoints(points));
    auto cp1 = factory.GetPathControlPoint("A", "cp1");
    ASSERT_NE(cp1, nullptr);
    EXPECT_EQ(cp1->Distance(), 4.5);
    EXPECT_EQ(cp1->Position(), Mathematics::Vector3(1, 2, 0));
    EXPECT_EQ(cp1->Index, 3);
    EXPECT_EQ(factory.NumberOfControlPoints(), 1);
    EXPECT_TRUE(
        capture->Contains("ErrorLog", "Could not find path  B creation of controlpoint cp1 is ignored"));
    EXPECT_TRUE(capture->ContainsPrefix("ErrorLog", "FileReader  "));
    EXPECT_EQ(factory.GetPathControlPoint("A", "cp3"), nullptr);
}

TEST_F(FactoryTest, SourcesComeFromResourcesThenDiskThenTheDefaultPath) {
    // The program's own resources: paths.txt and points.txt of the test folder.
    EXPECT_TRUE(factory.ReadPathFile("paths.txt"));
    EXPECT_EQ(factory.NumberOfPaths(), 2);
    EXPECT_EQ(factory.GetMovementPath("Side")->Length(), 1000.5);
    Testing::ScopedCapture capture;
    EXPECT_TRUE(factory.ReadPathControlPoints("points.txt"));
    EXPECT_EQ(factory.NumberOfControlPoints(), 2);
    EXPECT_TRUE(capture->Contains("ErrorLog",
                                  "Could not find path  Nowhere creation of controlpoint cp1 is ignored"));
    // A text with a byte-order mark.
    EXPECT_TRUE(factory.ReadPathFile("wide.txt"));
    EXPECT_EQ(factory.GetMovementPath("W")->Length(), 3);

    // Both line end styles appear here, a pair and a lone carriage return, and E still reads as
    // length 5.
    Write("more.txt", "D;4\r\nE;5\r");
    // The file exists, but only in the test folder, which the reader doesn't know until the
    // default path is set below.
    EXPECT_FALSE(factory.ReadPathFile("more.txt"));
    FileReader::instance()->SetDefaultPath(folder.string() + "/");
    EXPECT_TRUE(factory.ReadPathFile("more.txt"));
    EXPECT_EQ(factory.GetMovementPath("E")->Length(), 5);
    EXPECT_FALSE(factory.ReadPathFile("missing.txt"));
    // Two paths from paths.txt, then W, D and E; the failed reads added none.
    EXPECT_EQ(factory.MovementPaths().size(), 5u);
}
