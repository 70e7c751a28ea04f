#pragma once

#include <string>

#include "core/Exceptions.hpp"

namespace Zyvo::Util::Collections {

// A sorted collection was asked for an element that it does not hold.
class NoSuchItemException : public Zyvo::Exception {
public:
    NoSuchItemException() : Zyvo::Exception("No such item") {}
    explicit NoSuchItemException(const std::string& message) : Zyvo::Exception(message) {}
    NoSuchItemException(const std::string& message, const std::exception& inner)
        : Zyvo::Exception(message), InnerMessage(inner.what()) {}

    std::string InnerMessage;
};

// An index that no arithmetic on the collection can reach.
class ArithmeticException : public Zyvo::Exception {
public:
    explicit ArithmeticException(const std::string& message) : Zyvo::Exception(message) {}
};

}  // namespace Zyvo::Util::Collections
