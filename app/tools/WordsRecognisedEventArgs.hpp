#pragma once

#include <string>
#include <utility>

namespace Zyvo::Tools {

// One recognition result: the transcript and whether the service will still revise it.
struct WordsRecognisedEventArgs {
    std::string Text;
    bool IsFinal = false;

    WordsRecognisedEventArgs() = default;
    WordsRecognisedEventArgs(std::string text, bool final) : Text(std::move(text)), IsFinal(final) {}
};

}  // namespace Zyvo::Tools
