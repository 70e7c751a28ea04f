#pragma once

#include <exception>
#include <string>

namespace Zyvo::Simulator::Testing {

// The text of the error that f raises, or "no error".
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace Zyvo::Simulator::Testing
