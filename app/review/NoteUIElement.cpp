/*
 * Formats a row number as label text with a leading hash, so 12 becomes "#12".
 */
#include "app/review/NoteUIElement.hpp"

#include <charconv>

namespace Zyvo::Tools {

std::string NoteUIElement::IndexText(int index) {
    // Sixteen characters hold the hash and the longest int, "-2147483648" with its 11 characters,
    // so to_chars cannot run out of room.
    char text[16] = {'#'};
    auto end = std::to_chars(text + 1, text + sizeof text, index).ptr;
    return std::string(text, end);
}

}  // namespace Zyvo::Tools
