/*
 * Names, lists, reads and writes the session's files. Now formats the clock's UTC time as a stamp,
 * Unused adds a counter until no file has that name, and Oldest parses the stamps back with
 * ParseStamp to sort by them. The format in Now and the parser must therefore change together,
 * including the month table both use.
 */
#include "app/review/SessionFiles.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

#include "core/Exceptions.hpp"
#include "core/Files.hpp"
#include "core/Text.hpp"

namespace Zyvo::Tools {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {
// Null means the system clock. The pointer is not owned, so a clock set here must live until it is
// replaced.
std::atomic<const WallClock*> g_clock{nullptr};

constexpr std::array<std::string_view, 12> Months = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The whole text must be a number: from_chars stops at the first character that does not fit, so
// "12a" fails the end test. Empty text and values too large for int give none too; leading zeros
// are fine, "05" is 5.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Seconds since the epoch and the counter of a stamped name; none when the name holds no stamp.
std::optional<std::pair<sys_seconds, int>> ParseStamp(const std::string& stem) {
    std::vector<std::string> parts = Split(stem, '_');
    // Four parts are time, day, month and year; a fifth is the counter, which counts as 0 when
    // absent.
    if (parts.size() != 4 && parts.size() != 5) return std::nullopt;
    std::vector<std::string> clock = Split(parts[0], '-');
    if (clock.size() != 3) return std::nullopt;
    auto h = Number(clock[0]), m = Number(clock[1]), s = Number(clock[2]);
    auto d = Number(parts[1]), y = Number(parts[3]);
    auto month = std::find(Months.begin(), Months.end(), parts[2]);
    std::optional<int> n = parts.size() == 5 ? Number(parts[4]) : std::optional<int>(0);
    if (!h || !m || !s || !d || !y || !n || month == Months.end()) return std::nullopt;
    // The table starts at 0 and calendar months at 1, so March at index 2 becomes month 3.
    const year_month_day date{year(*y), std::chrono::month(static_cast<unsigned>(month - Months.begin() + 1)),
                              day(static_cast<unsigned>(*d))};
    // date.ok() rejects days the month does not have, such as 30 February.
    if (!date.ok() || *h > 23 || *m > 59 || *s > 60) return std::nullopt;
    return std::pair{sys_days(date) + hours(*h) + minutes(*m) + seconds(*s), *n};
}
}  // namespace

void SessionFiles::SetClock(const WallClock* clock) { g_clock = clock; }

std::string SessionFiles::Now() {
    const WallClock* clock = g_clock.load();
    const auto now = floor<seconds>((clock ? *clock : WallClock::System()).Now());
    // Midnight UTC of the current day; what remains of now after subtracting it is the time of
    // day.
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    char text[64];
    // The longest month name has nine letters, so a stamp with a four-digit year takes 26
    // characters of the 64. Passing data() to %s works because the table's views cover whole
    // string literals, which end in a null.
    std::snprintf(text, sizeof text, "%02d-%02d-%02d_%02u_%s_%04d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  static_cast<unsigned>(date.day()), Months[static_cast<unsigned>(date.month()) - 1].data(),
                  static_cast<int>(date.year()));
    return text;
}

// One stamp must be free for all the extensions, so files saved together can share it: if only one
// of two extensions is taken, the next stamp tried ends in "_1". Nothing is reserved, so write the
// file before asking for another name.
std::string SessionFiles::Unused(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    // Read once, so every candidate carries the same time and only the counter grows.
    const std::string base = Now();
    for (int n = 0;; ++n) {
        std::string stamp = n == 0 ? base : base + "_" + std::to_string(n);
        const bool taken = std::any_of(extensions.begin(), extensions.end(), [&](std::string_view ext) {
            std::error_code error;
            // With an error code, exists returns false instead of throwing, so a path that cannot
            // be examined counts as free.
            return fs::exists(folder / (stamp + std::string(ext)), error);
        });
        if (!taken) return stamp;
    }
}

std::vector<fs::path> SessionFiles::Oldest(const fs::path& folder, std::string_view extension) {
    struct Entry {
        sys_seconds time;
        int counter;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, as the error code keeps the constructor
    // from throwing.
    for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
        // path::extension includes the dot, so the caller must pass it as well.
        if (!file.is_regular_file(error) || file.path().extension() != extension) continue;
        if (auto stamp = ParseStamp(file.path().stem().string())) {
            entries.push_back({stamp->first, stamp->second, file.path()});
            continue;
        }
        // A name without a stamp sorts by when it was last written.
        const auto written = fs::last_write_time(file.path(), error);
        // The file clock may have another epoch than the system clock, so the time is converted
        // before it is compared with the stamps.
        entries.push_back({floor<seconds>(file_clock::to_sys(written)), 0, file.path()});
    }
    // Counters compare as numbers, so "_10" comes after "_2", which sorting by name would reverse.
    // The path settles what is left, so the order does not depend on the directory listing.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.counter != b.counter) return a.counter < b.counter;
        return a.path < b.path;
    });
    std::vector<fs::path> paths;
    for (Entry& e : entries) paths.push_back(std::move(e.path));
    return paths;
}

// Stream buffer iterators copy every byte, whitespace included; an empty file gives an empty
// vector.
std::vector<std::uint8_t> SessionFiles::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SessionFiles::WriteAll(const fs::path& path, std::span<const std::uint8_t> bytes) {
    try {
        Files::WriteReplacing(path, bytes);
    } catch (const IOException&) {
        // Replaces the message with one that names the target path; other exception types pass
        // through.
        throw IOException("cannot write " + path.string());
    }
}

}  // namespace Zyvo::Tools
