/*
 * Declares locale-independent text helpers; Trim returns a view into the caller's characters and
 * must not outlive them, while the functions that return std::string or a vector hand over their
 * own copies.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zyvo {

// ASCII-only helpers: culture-invariant by construction.
std::string_view Trim(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace Zyvo
