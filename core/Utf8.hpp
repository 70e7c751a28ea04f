#pragma once

#include <string>

namespace Zyvo {

// Appends the UTF-8 bytes of one code point; the value is not checked (callers pass decoded text).
void AppendUtf8(char32_t c, std::string& out);

}  // namespace Zyvo
