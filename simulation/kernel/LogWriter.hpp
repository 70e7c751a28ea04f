#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "core/WallClock.hpp"

namespace Zyvo::Utils {

// A text writer that a log environment holds: a file it opened itself, or a stream handed in by the caller.
// Lines end in "\n". The environment flushes and releases the writers it holds when it closes them.
using TextWriter = std::shared_ptr<std::ostream>;

// The base name, the local time as "dd_MM_yy_HH_mm", then ".txt": LOG + 14:05 on 3 February 2025 gives
// LOG03_02_25_14_05.txt.
std::string StampedFileName(const std::string& base, const WallClock& clock);

enum class OpenFailure { None, MissingDirectory, Other };

// Opens a log file for appending, so that a second run in the same minute adds to the file instead of
// overwriting the first run's lines. Null, with the reason, when it cannot be opened.
TextWriter OpenLogFile(const std::string& path, OpenFailure& failure);

// Flushes and releases the writer; never fails.
void CloseWriter(TextWriter& writer) noexcept;

// The machine's clock, for environments made without one.
std::shared_ptr<const WallClock> SystemClock();

}  // namespace Zyvo::Utils
