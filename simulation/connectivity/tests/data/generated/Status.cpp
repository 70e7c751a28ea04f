// Generated from telegram definitions by zyvo-message-generator; edit the definitions instead.
#include "Status.hpp"

#include "DemoMessageDispatcher.hpp"
#include "Header.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"

namespace Zyvo::Messages::Demo {

const Zyvo::Util::Messages::FieldTable& Status::Table() {
    // Hide is listed like the other fields but carries the hidden mark in place of a display name.
    // In Temperature's description the backslashes are C++ escapes: the stored text holds plain
    // quotes and one backslash.
    static const auto table = Zyvo::Util::Messages::FieldTableBuilder<Status>("Zyvo.Messages.Demo.Status")
        .Member("Head", &Status::Head, Zyvo::Field::FieldDisplayName{"Head"})
        .Member("Temperature", &Status::Temperature, Zyvo::Field::FieldDisplayName{"Temperature"}, Zyvo::Field::FieldDescription{"Degrees_\"Celsius\"\\_tenths"})
        .Member("State", &Status::State, Zyvo::Field::FieldDisplayName{"State"})
        .Member("Label", &Status::Label, Zyvo::Field::FieldDisplayName{"Label"})
        .Member("Hide", &Status::Hide, Zyvo::Field::HiddenField{})
        .Build();
    return *table;
}

void Status::Publish(Zyvo::Util::Messages::MessageDispatcher& messageDispatcher, Zyvo::Util::Messages::MessageBuffer& msgbuf) {
    // The base class has no Status event, so the concrete dispatcher is looked up at run time; a
    // mismatch ends the call without an effect.
    if (auto* dispatcher = dynamic_cast<DemoMessageDispatcher*>(&messageDispatcher)) {
        dispatcher->PublishStatus(std::static_pointer_cast<Status>(shared_from_this()), msgbuf);
    }
}

}  // namespace Zyvo::Messages::Demo
