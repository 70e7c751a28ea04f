#pragma once

#include <string>

#include "core/Exceptions.hpp"

// Error kinds of the connectivity library that the shared base does not have.
namespace Zyvo::Util {

// An index or offset outside an array: the codecs raise it when a field runs past the end of the data.
class IndexOutOfRangeException : public Zyvo::Exception {
public:
    explicit IndexOutOfRangeException(
        const std::string& message = "Index was outside the bounds of the array.")
        : Exception(message) {}
};

class NotImplementedException : public Zyvo::Exception {
public:
    explicit NotImplementedException(const std::string& message = "not implemented") : Exception(message) {}
};

// A value of the wrong kind for a codec that takes one kind only.
class InvalidCastException : public Zyvo::Exception {
public:
    explicit InvalidCastException(const std::string& message = "Specified cast is not valid.")
        : Exception(message) {}
};

class OverflowException : public Zyvo::Exception {
public:
    explicit OverflowException(
        const std::string& message = "Value was either too large or too small for an Int32.")
        : Exception(message) {}
};

}  // namespace Zyvo::Util
