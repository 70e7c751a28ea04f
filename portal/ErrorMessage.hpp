#pragma once

#include <exception>
#include <string>

namespace Zyvo::Portal {

// The error that the portal client hands to its callbacks: a fixed text and, optionally, the failure.
struct ErrorMessage {
    ErrorMessage(std::string message, std::exception_ptr exception = nullptr)
        : Message(std::move(message)), Exception(std::move(exception)) {}

    std::string Message;
    std::exception_ptr Exception;  // null when there is none

    std::string ToString() const { return Message; }
};

}  // namespace Zyvo::Portal
