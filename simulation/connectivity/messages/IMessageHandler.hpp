#pragma once

#include <cstdint>
#include <span>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"

namespace Zyvo::Util::Messages {

// A validation formula did not give 1: the bytes are not this telegram.
class NotMessageException : public Zyvo::Exception {
public:
    NotMessageException() : Exception("") {}
};

class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    // Writes the record from offset 0; the number of bytes written.
    virtual int SendMessage(std::span<std::uint8_t> data, const BaseMessageDataStructure& record) = 0;
    // Reads a record from offset 0; the telegram's length, or 0 (and null) when the bytes do not hold one.
    virtual int GetMessage(std::span<const std::uint8_t> data, RecordPtr& record) = 0;
    // Whether the bytes begin a telegram of this type, complete or not.
    virtual bool IsPartialMessage(std::span<const std::uint8_t> data) = 0;
    // False only when IsPartialMessage(data) is false, told cheaply from the first bytes. A receiver skips
    // the bytes at which no handler can begin in one step, without asking IsPartialMessage; the default
    // has every byte asked.
    virtual bool CanBeginWith(std::span<const std::uint8_t> data) {
        (void)data;
        return true;
    }
};

}  // namespace Zyvo::Util::Messages
