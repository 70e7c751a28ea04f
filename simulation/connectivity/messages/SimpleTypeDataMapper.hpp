#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "simulation/connectivity/messages/BaseObjectDataMapper.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// Maps one field through its codec, and publishes every value read or written to the formulas under the
// field's name.
class SimpleTypeDataMapper : public BaseObjectDataMapper {
public:
    SimpleTypeDataMapper(std::shared_ptr<IFormatedReaderWriter> reader, MessageFieldDefinition& definition);

    int WriteValuesIntoDataOnce(std::span<std::uint8_t> data, int offset,
                                const BaseMessageDataStructure& record, MessageFieldDefinition& definition,
                                int index) override;
    int ReadValueIntoObjectOnce(std::span<const std::uint8_t> data, int offset,
                                BaseMessageDataStructure& record, MessageFieldDefinition& definition,
                                int index) override;

    // The member's value; for a list, its index-th element.
    static FieldValue GetValue(const BaseMessageDataStructure& record, const FieldMember& member, int index);
    // Appends to a list member; stores into any other member unless it is hidden. A failure to store is
    // logged as "error setting value " and the message, and the read goes on.
    static void SetValue(BaseMessageDataStructure& record, const FieldMember& member,
                         const FieldValue& value);

    const std::shared_ptr<IFormatedReaderWriter>& Reader() const { return reader; }
    // The kind of the first value read, or None before any.
    FieldValue::Kind Source() const { return static_cast<FieldValue::Kind>(source.load()); }

private:
    const FieldMember& Field(const BaseMessageDataStructure& record);

    std::atomic<const FieldMember*> field{nullptr};
    std::shared_ptr<IFormatedReaderWriter> reader;
    std::atomic<bool> isReadInitialized{false};
    std::atomic<bool> isWriteInitialized{false};
    std::atomic<int> source{0};
    std::atomic<const FieldTable*> destination{nullptr};
    MessageFieldDefinition* definition;
};

// The member of a field definition's name in the record's type, cached in the definition on first use;
// null when the type has none.
const FieldMember* FindFieldMember(MessageFieldDefinition& definition,
                                   const BaseMessageDataStructure& record);

}  // namespace Zyvo::Util::Messages
