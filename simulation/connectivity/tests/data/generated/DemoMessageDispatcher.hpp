// Generated from telegram definitions by zyvo-message-generator; edit the definitions instead.
#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/connectivity/messages/MessageBuffer.hpp"
#include "simulation/connectivity/messages/MessageDispatcher.hpp"

namespace Zyvo::Messages::Demo {

// The messages are only passed along as shared pointers, so this header needs no message
// definitions; handlers that read fields include them.
class Header;
class Status;
class Command;

// Offers one event per message type. A message's Publish casts the dispatcher to this class and
// calls the matching method, which raises the event for its subscribers.
class DemoMessageDispatcher : public Zyvo::Util::Messages::MessageDispatcher {
public:
    void PublishHeader(std::shared_ptr<Header> aMsg, Zyvo::Util::Messages::MessageBuffer& msgbuf) {
        // The pointer is moved on, while the buffer goes by reference, so handlers work on the
        // caller's own buffer.
        MessageHeader.Raise(std::move(aMsg), msgbuf);
    }
    Zyvo::Event<std::shared_ptr<Header>, Zyvo::Util::Messages::MessageBuffer&> MessageHeader;

    void PublishStatus(std::shared_ptr<Status> aMsg, Zyvo::Util::Messages::MessageBuffer& msgbuf) {
        MessageStatus.Raise(std::move(aMsg), msgbuf);
    }
    Zyvo::Event<std::shared_ptr<Status>, Zyvo::Util::Messages::MessageBuffer&> MessageStatus;

    void PublishCommand(std::shared_ptr<Command> aMsg, Zyvo::Util::Messages::MessageBuffer& msgbuf) {
        MessageCommand.Raise(std::move(aMsg), msgbuf);
    }
    Zyvo::Event<std::shared_ptr<Command>, Zyvo::Util::Messages::MessageBuffer&> MessageCommand;
};

}  // namespace Zyvo::Messages::Demo
