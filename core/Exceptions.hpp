#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Zyvo {

// The error kinds of the system. Each carries its fixed English text as what().
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Argument errors carry a parameter name beside the text. Those that name one are made by For(paramName,
// message), always in that order; the constructors that take both are not public.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message) : Exception(message) {}
    static ArgumentException For(std::string paramName, const std::string& message) {
        return ArgumentException(message, std::move(paramName));
    }
    const std::string& ParamName() const { return _paramName; }

protected:
    ArgumentException(const std::string& message, std::string paramName)
        : Exception(message), _paramName(std::move(paramName)) {}

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    static constexpr const char* DefaultMessage = "Value cannot be null.";
    static ArgumentNullException For(std::string paramName, const std::string& message = DefaultMessage) {
        return ArgumentNullException(message, std::move(paramName));
    }

private:
    ArgumentNullException(const std::string& message, std::string paramName)
        : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    static constexpr const char* DefaultMessage = "Specified argument was out of the range of valid values.";
    static ArgumentOutOfRangeException For(std::string paramName,
                                           const std::string& message = DefaultMessage) {
        return ArgumentOutOfRangeException(message, std::move(paramName));
    }

private:
    ArgumentOutOfRangeException(const std::string& message, std::string paramName)
        : ArgumentException(message, std::move(paramName)) {}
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
