// Generated from telegram definitions by zyvo-message-generator; edit the definitions instead.
#include "Command.hpp"

#include "DemoMessageDispatcher.hpp"
#include "Header.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"

namespace Zyvo::Messages::Demo {

const Zyvo::Util::Messages::FieldTable& Command::Table() {
    // Built on the first call and shared by all Command objects afterwards.
    static const auto table = Zyvo::Util::Messages::FieldTableBuilder<Command>("Zyvo.Messages.Demo.Command")
        .Member("Head", &Command::Head, Zyvo::Field::FieldDisplayName{"Head"})
        .Member("Code", &Command::Code, Zyvo::Field::FieldDisplayName{"Code"})
        .Member("Text", &Command::Text, Zyvo::Field::FieldDisplayName{"Text"})
        .Build();
    return *table;
}

// Double dispatch: the message finds its own event on the dispatcher. With a dispatcher of another
// type the cast gives null and nothing is published.
void Command::Publish(Zyvo::Util::Messages::MessageDispatcher& messageDispatcher, Zyvo::Util::Messages::MessageBuffer& msgbuf) {
    if (auto* dispatcher = dynamic_cast<DemoMessageDispatcher*>(&messageDispatcher)) {
        // shared_from_this needs the message to be owned by a shared_ptr already; otherwise it
        // throws std::bad_weak_ptr.
        dispatcher->PublishCommand(std::static_pointer_cast<Command>(shared_from_this()), msgbuf);
    }
}

}  // namespace Zyvo::Messages::Demo
