#pragma once

#include <string>
#include <vector>

namespace Zyvo::FrontEnd::Testing {

// A program run to its end: its exit code (-1 when a signal ended it) and its output lines.
struct Finished {
    int code = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;

    // The first line of standard output (or of standard error) that contains the text; empty when none.
    std::string Out(const std::string& text) const;
    std::string Err(const std::string& text) const;
    // Lines of either stream that start with the text.
    std::vector<std::string> Starting(const std::string& text) const;
    // Everything, for a failure message.
    std::string All() const;
};

// Runs the program with the arguments (argv[0] is the path), with standard input empty, and waits for it.
Finished RunToEnd(const std::vector<std::string>& argv);

}  // namespace Zyvo::FrontEnd::Testing
