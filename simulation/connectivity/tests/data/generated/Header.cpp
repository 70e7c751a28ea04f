// Generated from telegram definitions by zyvo-message-generator; edit the definitions instead.
#include "Header.hpp"

#include "DemoMessageDispatcher.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"

namespace Zyvo::Messages::Demo {

const Zyvo::Util::Messages::FieldTable& Header::Table() {
    // The table lives as long as the program's statics, so the returned reference can be kept by
    // callers.
    static const auto table = Zyvo::Util::Messages::FieldTableBuilder<Header>("Zyvo.Messages.Demo.Header")
        .Member("Kind", &Header::Kind, Zyvo::Field::FieldDisplayName{"Kind"})
        .Member("Size", &Header::Size, Zyvo::Field::FieldDisplayName{"Size"})
        .Build();
    return *table;
}

void Header::Publish(Zyvo::Util::Messages::MessageDispatcher& messageDispatcher, Zyvo::Util::Messages::MessageBuffer& msgbuf) {
    // Only a DemoMessageDispatcher has an event for this type; any other dispatcher is passed over
    // silently.
    if (auto* dispatcher = dynamic_cast<DemoMessageDispatcher*>(&messageDispatcher)) {
        // Subscribers receive shared ownership of this very object, not a copy, so it must have
        // been created under a shared_ptr.
        dispatcher->PublishHeader(std::static_pointer_cast<Header>(shared_from_this()), msgbuf);
    }
}

}  // namespace Zyvo::Messages::Demo
