#pragma once

#include <exception>
#include <expected>
#include <string>
#include <utility>

namespace Zyvo {

// What failed, for callers that branch on it; the text is for people and the log, never for branching.
enum class ErrorKind {
    Unknown,
    InvalidInput,  // outside input that is malformed or out of bounds: a file, token, payload, setting
    NotFound,      // what was asked for is not there: an address, a key, a file
    Refused,       // the other side said no: a rejected PIN or token, a full room
    Connection,    // the other side could not be reached, or the link dropped
    Server,        // the other side answered with a failure
    IO,            // a file or folder could not be read or written
    State,         // the call does not fit the current state: not connected, not in a room
};

// The one error record of the code base: what can fail on outside input returns std::expected<T, Error> and
// callbacks receive the same (std::expected<void, Error> where there is no value). Exceptions stay for
// programming errors. Message is the fixed text a person or the log sees; Exception is what caused it, null
// when nothing did; it is written to the log where the failure is shown.
struct Error {
    ErrorKind Kind = ErrorKind::Unknown;
    std::string Message;
    std::exception_ptr Exception;

    Error() = default;
    // Implicit, so a text alone reads as an error of unknown kind.
    Error(std::string message, std::exception_ptr cause = nullptr)
        : Message(std::move(message)), Exception(std::move(cause)) {}
    Error(ErrorKind kind, std::string message, std::exception_ptr cause = nullptr)
        : Kind(kind), Message(std::move(message)), Exception(std::move(cause)) {}

    // An error whose cause is `cause` and whose text is the cause's what().
    template <class E>
    static Error Of(ErrorKind kind, E cause) {
        std::string message = cause.what();
        return Error(kind, std::move(message), std::make_exception_ptr(std::move(cause)));
    }

    // The cause is of class E (or derives from it).
    template <class E>
    bool Holds() const {
        if (!Exception) return false;
        try {
            std::rethrow_exception(Exception);
        } catch (const E&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    const std::string& ToString() const { return Message; }
};

// `return Fail(ErrorKind::NotFound, "...");` from a function returning std::expected<T, Error>.
inline std::unexpected<Error> Fail(ErrorKind kind, std::string message, std::exception_ptr cause = nullptr) {
    return std::unexpected(Error(kind, std::move(message), std::move(cause)));
}
inline std::unexpected<Error> Fail(Error error) { return std::unexpected(std::move(error)); }

}  // namespace Zyvo
