#pragma once

#include <stdexcept>
#include <string>

namespace Zyvo {

// The error kinds of the system. Each carries its fixed English text as what().
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : Exception(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName,
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, paramName) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& paramName,
                                         const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, paramName) {}
};

class InvalidOperationException : public Exception {
public:
    explicit InvalidOperationException(const std::string& message) : Exception(message) {}
};

class KeyNotFoundException : public Exception {
public:
    explicit KeyNotFoundException(const std::string& message) : Exception(message) {}
};

class NotSupportedException : public Exception {
public:
    explicit NotSupportedException(const std::string& message) : Exception(message) {}
};

class FormatException : public Exception {
public:
    explicit FormatException(const std::string& message) : Exception(message) {}
};

class IOException : public Exception {
public:
    explicit IOException(const std::string& message) : Exception(message) {}
};

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(const std::string& message) : InvalidOperationException(message) {}
};

class TimeoutException : public Exception {
public:
    explicit TimeoutException(const std::string& message) : Exception(message) {}
};

}  // namespace Zyvo
