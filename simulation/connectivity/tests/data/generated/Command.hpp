// Generated from telegram definitions by zyvo-message-generator; edit the definitions instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"

namespace Zyvo::Messages::Demo {

// A forward declaration is enough, as a shared_ptr member may point to an incomplete type. Code
// that looks inside Head must include Header.hpp.
class Header;

class Command : public Zyvo::Util::Messages::BaseMessageDataStructure {
public:
    // Null until assigned, so a default Command has no header and readers must allow for that.
    std::shared_ptr<Header> Head{};
    std::int32_t Code{};
    std::string Text{};

    static const Zyvo::Util::Messages::FieldTable& Table();
    const Zyvo::Util::Messages::FieldTable& GetFieldTable() const override { return Table(); }
    void Publish(Zyvo::Util::Messages::MessageDispatcher& messageDispatcher, Zyvo::Util::Messages::MessageBuffer& msgbuf) override;
};

}  // namespace Zyvo::Messages::Demo
