#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Shell {

// UTF-8 helpers for the texts the shell edits: key labels and typed text are in Dutch, French or English, so
// case changes and deletions work on whole code points (ASCII, Latin-1 and Latin Extended-A are case-mapped;
// other code points are kept as they are). Invalid bytes are kept and treated as one code point each.
std::string ToUpperText(std::string_view text);
std::string ToLowerText(std::string_view text);
// Upper-cases the first code point only.
std::string UpperFirstCodePoint(std::string_view text);
// Removes the last code point; false on an empty text.
bool RemoveLastCodePoint(std::string& text);
// The number of code points.
std::size_t CodePointCount(std::string_view text);

}  // namespace Zyvo::Shell
