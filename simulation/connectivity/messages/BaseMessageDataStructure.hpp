#pragma once

#include <chrono>
#include <memory>

namespace Zyvo::Util::Messages {

class FieldTable;
class MessageBuffer;
class MessageDispatcher;

// The base of every telegram record. Records are held by std::shared_ptr.
class BaseMessageDataStructure : public std::enable_shared_from_this<BaseMessageDataStructure> {
public:
    virtual ~BaseMessageDataStructure() = default;

    // Hands the record to its project's dispatcher; the base does nothing.
    virtual void Publish(MessageDispatcher& messageDispatcher, MessageBuffer& msgbuf);
    // The members that the class-data mapper reads and writes.
    virtual const FieldTable& GetFieldTable() const = 0;

    // Set by the receiver builder when it records a received record (local time).
    std::chrono::system_clock::time_point publishingTime{};
    // The record out of whose payload this one was parsed, or null.
    std::shared_ptr<BaseMessageDataStructure> parent;
};

using RecordPtr = std::shared_ptr<BaseMessageDataStructure>;

}  // namespace Zyvo::Util::Messages
