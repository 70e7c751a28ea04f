/*
 * Checks the resources built into the test program and the decoding of raw bytes to UTF-8 text.
 * Text, image and XML readers are each opened on the same module and look entries up by short
 * name, but they answer a missing name differently: an exception for text and XML, an empty
 * optional for images. The decoding tests need no module and work on bytes and streams made in
 * place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Exceptions.hpp"
#include "simulation/flow/DLLResourceReader.hpp"
#include "simulation/flow/TextDecoding.hpp"

using namespace Zyvo::Util::DLLResources;

namespace {
const ResourceModule* Module() { return ResourceModule::EntryModule(); }

// Reads from the stream's current position to its end, line ends included.
std::string All(std::istream& in) {
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(ResourceTest, TheProgramsTableInItsOrder) {
    ASSERT_NE(Module(), nullptr);
    TextFileResources text(Module());
    EXPECT_EQ(text.TextFiles(),
              (std::vector<std::string>{
                  "Zyvo.Simulator.Flow.Tests.mydata.csv", "Zyvo.Simulator.Flow.Tests.paths.txt",
                  "Zyvo.Simulator.Flow.Tests.points.txt", "Zyvo.Simulator.Flow.Tests.wide.txt"}));
    // The short file name finds the same entry as the full dotted name used on the next line.
    EXPECT_EQ(All(*text.Get("mydata.csv")), "a;b\n");
    EXPECT_EQ(All(*text.Get("Zyvo.Simulator.Flow.Tests.wide.txt")), "W;3\r\n");
    // A name is matched whole, not as any part of a longer one.
    try {
        text.Get("data.csv");
        // Reached only when Get doesn't throw.
        FAIL();
    } catch (const Zyvo::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Cannot find txt or csv file.");
    }
    // Asking the library's module gives null, not the exception that an unknown name raises above.
    EXPECT_EQ(TextFileResources(ResourceModule::LibraryModule()).Get("paths.txt"), nullptr);
}

TEST(ResourceTest, ImagesAndXml) {
    ImageResources images(Module());
    auto png = images.Get("icon");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->Width, 2);
    // Four bytes per pixel: a width of 2 and eight bytes make one row.
    EXPECT_EQ(png->Pixels, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
    auto bmp = images.Get("dot");
    ASSERT_TRUE(bmp.has_value());
    EXPECT_EQ(bmp->Pixels, (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_FALSE(images.Get("none").has_value());

    XmlResources xml(Module());
    auto document = xml.Get("layout");
    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(document->child("layout").child("path").attribute("name").value(), "Main");
    EXPECT_THROW(xml.Get("none"), Zyvo::KeyNotFoundException);
}

TEST(ResourceTest, SaveFileWritesTheOneBestMatch) {
    auto folder = std::filesystem::temp_directory_path() / "flow-resource-save";
    std::filesystem::create_directories(folder);
    DLLResourceReader reader(Module());
    EXPECT_TRUE(reader.SaveFile("mydata.csv", folder.string() + "/"));
    std::ifstream saved(folder / "mydata.csv");
    EXPECT_EQ(All(saved), "a;b\n");
    EXPECT_FALSE(reader.SaveFile("data.csv", folder.string() + "/"));
    // A refused name must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "data.csv"));
    std::filesystem::remove_all(folder);
}

TEST(TextDecodingTest, MarksAndMalformedBytes) {
    using Zyvo::Util::IO::DecodeText;
    struct Case {
        std::vector<unsigned char> bytes;
        std::string text;
    };
    // FF FE opens both little-endian UTF-16 and, when two zero bytes follow, UTF-32, so the longer
    // mark has to win. The UTF-16 units D83D and DE00 join into one four-byte character. A cut-off
    // sequence becomes one replacement character, and the overlong pair C0 80 becomes two, one for
    // each byte.
    const Case cases[] = {
        {{'a', 'b'}, "ab"},
        {{0xEF, 0xBB, 0xBF, 'a'}, "a"},
        {{0xFE, 0xFF, 0x00, 'a', 0x00, 0xE9}, "a\xC3\xA9"},
        {{0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {{0xFF, 0xFE, 0x00, 0x00, 'a', 0, 0, 0}, "a"},
        {{'a', 0xC3}, "a\xEF\xBF\xBD"},
        {{0xC0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text);
    // A carriage return followed by a line feed counts as one line end, a lone one of either kind
    // also ends a line, and the empty line between two feeds is kept.
    std::istringstream lines("a\r\nb\rc\n\nd");
    std::vector<std::string> seen;
    Zyvo::Util::IO::ForEachLine(lines, [&](const std::string& line) { seen.push_back(line); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "", "d"}));
}
