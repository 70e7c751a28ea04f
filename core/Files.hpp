#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Files replaced so that a crash or a power loss leaves the old content or the new, never neither: the new
// bytes reach the disk before the rename, and the rename reaches it before the call returns.
namespace Zyvo::Files {

// Writes the bytes to a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder.
// Throws IOException naming the path; the old file is then unchanged and no temporary file is left.
void WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Syncs a file already written (by another writer) and renames it over `to`, then syncs the folder.
// Throws IOException; `from` is left in place when the rename fails.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Zyvo::Files
