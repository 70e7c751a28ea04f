#pragma once

#include <functional>
#include <istream>
#include <span>
#include <string>

namespace Zyvo::Util::IO {

// UTF-8 text from bytes: UTF-8 unless a byte-order mark selects UTF-16 or UTF-32 (either byte order). The
// mark is dropped; a malformed sequence becomes U+FFFD.
std::string DecodeText(std::span<const unsigned char> bytes);

// Calls handleline with every line of the text; lines end at CR, LF or CR LF.
void ForEachLine(std::istream& text, const std::function<void(const std::string&)>& handleline);

}  // namespace Zyvo::Util::IO
