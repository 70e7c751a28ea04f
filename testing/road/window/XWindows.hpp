#pragma once

#include <chrono>
#include <string>

namespace Zyvo::Testing {

// Asks the top-level window of process `pid` on the X display to close, as a window manager's close button
// does (WM_DELETE_WINDOW), once that window exists; `xauthority` is the display's cookie file. False with the
// reason in `error` when the display cannot be reached or no such window appears within the deadline.
bool CloseWindowOf(const std::string& display, const std::string& xauthority, long pid,
                   std::chrono::steady_clock::duration within, std::string& error);

}  // namespace Zyvo::Testing
