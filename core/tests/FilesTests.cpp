/*
 * Checks WriteReplacing and RenameDurably on real files in a folder made afresh for each test.
 * Read returns the content byte for byte, and counting the folder's entries shows whether a
 * temporary file was left beside the target. The failing cases use a directory as target, a
 * missing parent folder and a missing source.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/Files.hpp"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel test processes apart; a leftover folder of the
        // same name is removed before use.
        folder = fs::temp_directory_path() / ("zyvo-files-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }
    fs::path folder;
};

TEST_F(FilesTest, WriteReplacingReplacesTheWholeFileAndLeavesNothingBeside) {
    const fs::path file = folder / "a.json";
    Zyvo::Files::WriteReplacing(file, Bytes("first, and longer"));
    Zyvo::Files::WriteReplacing(file, Bytes("second"));
    EXPECT_EQ(Read(file), "second");
    Zyvo::Files::WriteReplacing(file, {});
    EXPECT_EQ(Read(file), "");
    // Read also gives "" for a file that does not exist, so this count is what proves that the
    // empty file is there.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FilesTest, AFailedWriteThrowsAndKeepsTheOldContent) {
    const fs::path file = folder / "kept";
    Zyvo::Files::WriteReplacing(file, Bytes("old"));
    // A folder where the file would go: the rename cannot replace it.
    fs::create_directory(folder / "dir");
    EXPECT_THROW(Zyvo::Files::WriteReplacing(folder / "dir", Bytes("new")), Zyvo::IOException);
    EXPECT_THROW(Zyvo::Files::WriteReplacing(folder / "missing" / "x", Bytes("new")), Zyvo::IOException);
    EXPECT_EQ(Read(file), "old");
    // The two entries are the file "kept" and the directory "dir".
    EXPECT_EQ(Entries(), 2u) << "no temporary file is left";
}

TEST_F(FilesTest, RenameDurablyMovesAWrittenFileOverTheTarget) {
    // Each unnamed stream closes at the end of its statement, so the content has been flushed
    // before the rename.
    std::ofstream(folder / "frame.part") << "pixels";
    std::ofstream(folder / "frame") << "old";
    Zyvo::Files::RenameDurably(folder / "frame.part", folder / "frame");
    EXPECT_EQ(Read(folder / "frame"), "pixels");
    EXPECT_FALSE(fs::exists(folder / "frame.part"));
    // A missing source must fail without touching the target, which still holds the content from
    // the first rename.
    EXPECT_THROW(Zyvo::Files::RenameDurably(folder / "gone.part", folder / "frame"), Zyvo::IOException);
    EXPECT_EQ(Read(folder / "frame"), "pixels");
}

}  // namespace
