#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <vector>

namespace Zyvo::Tools {

// The whole file. Throws IOException when it cannot be opened or read, or holds more than `maxBytes`.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                        std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// Writes the bytes beside `path`, then renames them over it, so a failure leaves the old file as it was.
// Throws IOException.
void WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace Zyvo::Tools
