/*
 * Gives each way an activity-list request can fail its own exception class, so callers can catch
 * one kind or all of them through Exception.
 */
#pragma once

#include <exception>
#include <string>

#include "core/Exceptions.hpp"

namespace Zyvo::Portal {

// The classes of a failed activity-list request.
#define ZYVO_PORTAL_ACTIVITY_EXCEPTION(Name)                               \
    class Name : public Exception {                                        \
    public:                                                                \
        Name() : Exception("Exception of type '" #Name "' was thrown.") {} \
        explicit Name(const std::string& message) : Exception(message) {}  \
    };
// Without a message, the text names the class: "Exception of type 'NoPinException' was thrown."
ZYVO_PORTAL_ACTIVITY_EXCEPTION(NoPinException)
ZYVO_PORTAL_ACTIVITY_EXCEPTION(PortalURLNotFoundException)
ZYVO_PORTAL_ACTIVITY_EXCEPTION(WrongPinException)
ZYVO_PORTAL_ACTIVITY_EXCEPTION(ServerException)
ZYVO_PORTAL_ACTIVITY_EXCEPTION(ConnectionException)
ZYVO_PORTAL_ACTIVITY_EXCEPTION(UnknownException)
#undef ZYVO_PORTAL_ACTIVITY_EXCEPTION

// A reply that is not readable as statements; carries the parse failure.
class ActivityParsingException : public Exception {
public:
    // Takes a captured exception, such as std::current_exception() gives inside a catch block.
    explicit ActivityParsingException(std::exception_ptr inner)
        : Exception(""), InnerException(std::move(inner)) {}
    // Shares ownership of the original; std::rethrow_exception brings it back with its own type,
    // but must not be given null.
    const std::exception_ptr InnerException;
};

}  // namespace Zyvo::Portal
