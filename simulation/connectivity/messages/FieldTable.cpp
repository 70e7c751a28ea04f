#include "simulation/connectivity/messages/FieldTable.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Util::Messages {

void BaseMessageDataStructure::Publish(MessageDispatcher&, MessageBuffer&) {}

FieldTable::FieldTable(std::string typeName, std::function<RecordPtr()> create,
                       std::vector<FieldMember> members)
    : _typeName(std::move(typeName)), _create(std::move(create)), _members(std::move(members)) {
    for (FieldMember& member : _members) member.owner = this;
}

const FieldMember* FieldTable::Find(std::string_view name) const {
    for (const FieldMember& member : _members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

namespace detail {
void ThrowCannotConvert(FieldValue::Kind from, FieldValue::Kind to, const std::string& member) {
    throw Zyvo::ArgumentException(std::string("Object of kind ") + KindName(from) +
                                  " cannot be converted to the " + KindName(to) + " member " + member + ".");
}
void ThrowIndexOutOfRange() {
    throw Zyvo::ArgumentOutOfRangeException::For(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}
void ThrowWrongRecord(const std::string& member) {
    throw Zyvo::ArgumentException("The record given is not of the type of member " + member + ".");
}
}  // namespace detail

}  // namespace Zyvo::Util::Messages
