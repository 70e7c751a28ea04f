#include "simulation/connectivity/messages/SimpleTypeDataMapper.hpp"

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/LookUpAdministration.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Messages {

const FieldMember* FindFieldMember(MessageFieldDefinition& definition,
                                   const BaseMessageDataStructure& record) {
    const FieldTable& table = record.GetFieldTable();
    const FieldMember* cached = definition.itsFI.load(std::memory_order_acquire);
    if (cached != nullptr && cached->owner == &table) return cached;
    const FieldMember* found = table.Find(definition.name);
    if (found != nullptr && cached == nullptr) {
        definition.isList.store(found->isList, std::memory_order_relaxed);
        definition.itsFI.compare_exchange_strong(cached, found, std::memory_order_acq_rel);
    }
    return found;
}

SimpleTypeDataMapper::SimpleTypeDataMapper(std::shared_ptr<IFormatedReaderWriter> reader,
                                           MessageFieldDefinition& definition)
    : reader(std::move(reader)), definition(&definition) {}

const FieldMember& SimpleTypeDataMapper::Field(const BaseMessageDataStructure& record) {
    const FieldTable& table = record.GetFieldTable();
    const FieldMember* cached = field.load(std::memory_order_acquire);
    if (cached != nullptr && cached->owner == &table) return *cached;
    const FieldMember* found = table.Find(definition->name);
    if (found == nullptr) {
        throw Zyvo::KeyNotFoundException("The record type " + table.TypeName() + " has no member " +
                                         definition->name + ".");
    }
    // The first thread to find the member caches it; the others use what they found.
    if (cached == nullptr && field.compare_exchange_strong(cached, found, std::memory_order_acq_rel)) {
        isList = found->isList;
        destination.store(&table, std::memory_order_relaxed);
    }
    return *found;
}

FieldValue SimpleTypeDataMapper::GetValue(const BaseMessageDataStructure& record, const FieldMember& member,
                                          int index) {
    if (member.holdsRecords) throw Zyvo::ArgumentException("The member " + member.name + " holds records.");
    if (member.isList) return member.getAt(record, static_cast<std::size_t>(index));
    return member.get(record);
}

void SimpleTypeDataMapper::SetValue(BaseMessageDataStructure& record, const FieldMember& member,
                                    const FieldValue& value) {
    if (member.holdsRecords) throw Zyvo::ArgumentException("The member " + member.name + " holds records.");
    if (member.isList) {
        member.set(record, value);
        return;
    }
    if (member.hidden) return;
    try {
        member.set(record, value);
    } catch (const std::exception& failure) {
        Zyvo::Simulator::KernelLog::ErrorLog(std::string("error setting value ") + failure.what());
    }
}

int SimpleTypeDataMapper::ReadValueIntoObjectOnce(std::span<const std::uint8_t> data, int offset,
                                                  BaseMessageDataStructure& record,
                                                  MessageFieldDefinition& def, int) {
    FieldValue value;
    int next = reader->Read(data, offset, value);
    const FieldMember& member = Field(record);
    // Read once and written once: the hot path only reads this shared flag.
    if (!isReadInitialized.load(std::memory_order_relaxed) && !isReadInitialized.exchange(true)) {
        source.store(static_cast<int>(value.GetKind()));
    }
    LookUpAdministration::instance().Add(def.name, value.GetAsDouble());
    SetValue(record, member, value);
    return next;
}

int SimpleTypeDataMapper::WriteValuesIntoDataOnce(std::span<std::uint8_t> data, int offset,
                                                  const BaseMessageDataStructure& record,
                                                  MessageFieldDefinition& def, int index) {
    const FieldMember& member = Field(record);
    if (!isWriteInitialized.load(std::memory_order_relaxed))
        isWriteInitialized.store(true, std::memory_order_relaxed);
    FieldValue value = GetValue(record, member, index);
    int next = reader->Write(data, offset, value);
    LookUpAdministration::instance().Add(def.name, value.GetAsDouble());
    return next;
}

}  // namespace Zyvo::Util::Messages
