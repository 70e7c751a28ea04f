#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/WallClock.hpp"

namespace Zyvo::Tools {

// The session's photo and view files. Their names: the UTC time "HH-mm-ss_dd_MMMM_yyyy" (English month
// names), with "_1", "_2", ... when a file of that time is already there, so two pictures of one second both
// stay.
class SessionFiles {
public:
    // The clock the stamps read; the system's unless a test sets another.
    static void SetClock(const WallClock* clock);

    static std::string Now();
    // A stamp that names no file "<stamp><extension>" in the folder for any of the extensions.
    static std::string Unused(const std::filesystem::path& folder,
                              std::initializer_list<std::string_view> extensions);

    // The files of that extension directly in the folder, oldest first: by the time in their names, by their
    // modification time where a name holds none.
    static std::vector<std::filesystem::path> Oldest(const std::filesystem::path& folder,
                                                     std::string_view extension);

    // The whole file; IOException when it cannot be read.
    static std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path);
    // Through a temporary file renamed over the target, so a failed write leaves no half file; IOException.
    static void WriteAll(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace Zyvo::Tools
