/*
 * Names, opens and closes the text files that logs are written to, and supplies a shared handle to
 * the system clock.
 */
#include "simulation/kernel/LogWriter.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Zyvo::Utils {

std::string StampedFileName(const std::string& base, const WallClock& clock) {
    using namespace std::chrono;
    const auto local = clock.LocalNow();
    // Rounding down to midnight splits the local time into a date and a time of day; seconds are
    // dropped, so two calls in the same minute give the same name.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{floor<minutes>(local - day)};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02u_%02u_%02d_%02d_%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100,
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return base + stamp + ".txt";
}

TextWriter OpenLogFile(const std::string& path, OpenFailure& failure) {
    failure = OpenFailure::None;
    auto file = std::make_shared<std::ofstream>(path, std::ios::out | std::ios::app | std::ios::binary);
    if (file->is_open()) return file;
    std::error_code error;
    // Worked out only after a failed open. A bare file name has an empty parent and therefore
    // reports Other.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    failure = !parent.empty() && !std::filesystem::is_directory(parent, error) ? OpenFailure::MissingDirectory
                                                                               : OpenFailure::Other;
    return nullptr;
}

void CloseWriter(TextWriter& writer) noexcept {
    if (!writer) return;
    // An exception from flush would end the program in a noexcept function, so it is swallowed and
    // the writer is still released.
    try {
        writer->flush();
    } catch (...) {
    }
    writer.reset();
}

std::shared_ptr<const WallClock> SystemClock() {
    // The empty deleter keeps the shared pointer from deleting a clock it does not own.
    return std::shared_ptr<const WallClock>(&WallClock::System(), [](const WallClock*) {});
}

}  // namespace Zyvo::Utils
