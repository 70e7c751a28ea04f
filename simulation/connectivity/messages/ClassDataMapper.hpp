#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulation/connectivity/messages/BaseObjectDataMapper.hpp"
#include "simulation/connectivity/messages/DynamicFormula.hpp"
#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"
#include "simulation/connectivity/messages/IMessageHandler.hpp"
#include "simulation/connectivity/messages/MessageClassAndDefinition.hpp"

namespace Zyvo::Util::Messages {

// Applies the definition of one telegram type to bytes and records: reads bytes into a fresh record field
// after field, writes a record's members back, and answers whether buffered bytes begin a telegram of its
// type. Also the mapper of nested record fields ("class:" types).
//
// Each telegram operation works in a lookup environment of its own, on the calling thread: telegrams may
// be read and written on several threads at once, with one mapper or many.
class ClassDataMapper : public BaseObjectDataMapper, public IMessageHandler {
public:
    // Builds the field mappers. A codec keyword that the factory does not know is an ArgumentException
    // "Could not create reader for " + type; a nested type that is not registered drops its field.
    ClassDataMapper(const FieldDefinitionList& definitions,
                    std::shared_ptr<IFormatedReaderWriterFactory> factory,
                    std::function<RecordPtr()> objectConstructor = {});

    // The registry of record types, for the life of the process. Add keeps the first entry of a name.
    static void Add(const MessageClassAndDefinition& entry);
    static void Clear();
    // A new mapper for a registered type; null when the name is not registered, the entry has no record or
    // the type cannot make fresh records.
    static std::shared_ptr<ClassDataMapper> CreateClassDefinition(
        const std::string& typeName, std::shared_ptr<IFormatedReaderWriterFactory> factory);
    // The process-wide re-entrant lock of the telegram codec. Telegram operations no longer need it; it
    // stays for callers that serialise their own sequences of telegram work.
    static std::recursive_mutex& commlock();

    int SendMessage(std::span<std::uint8_t> data, const BaseMessageDataStructure& record) override;
    int GetMessage(std::span<const std::uint8_t> data, RecordPtr& record) override;
    // True when the bytes read as a whole telegram or run out before one is complete; false when a
    // validation fails or the bytes cannot be this telegram. Failures of the mapper itself (a record type
    // without a member the definition names) are logged and answer false too, so a receiver drops the
    // bytes instead of waiting for ever.
    bool IsPartialMessage(std::span<const std::uint8_t> data) override;
    // Worked out once from the definition: a first byte is ruled out when the values read from it alone (a
    // one-byte first field, nested or not, with a fixed repeat) fail a validation that reads nothing else,
    // and only fields of fixed length and repeat come before that validation, so that data at least as
    // long as those fields never runs out before it. Definitions that begin otherwise, or whose formulas
    // read "Length", rule out nothing.
    bool CanBeginWith(std::span<const std::uint8_t> data) override;

    int ReadValuesIntoObject(std::span<const std::uint8_t> data, int offset,
                             BaseMessageDataStructure& record);
    // Failures are logged as "WriteValuesIntoData error " and the message; the offset reached is returned.
    int WriteValuesIntoData(std::span<std::uint8_t> data, int offset, const BaseMessageDataStructure* record);

    int WriteValuesIntoDataOnce(std::span<std::uint8_t> data, int offset,
                                const BaseMessageDataStructure& record, MessageFieldDefinition& definition,
                                int index) override;
    int ReadValueIntoObjectOnce(std::span<const std::uint8_t> data, int offset,
                                BaseMessageDataStructure& record, MessageFieldDefinition& definition,
                                int index) override;

    // Whether the record's type has a member of the definition's name (cached in the definition).
    static bool CheckFieldInObject(MessageFieldDefinition& definition,
                                   const BaseMessageDataStructure& record);

    // The field definitions handled, in wire order.
    FieldDefinitionList itsDefinitions() const;
    // The last record read or written by this mapper on the calling thread.
    RecordPtr itsObject() const;

private:
    struct Field {
        std::shared_ptr<MessageFieldDefinition> definition;
        std::shared_ptr<BaseObjectDataMapper> mapper;
        // The same mapper, for a nested record field.
        std::shared_ptr<ClassDataMapper> nested;
        std::shared_ptr<DynamicFormula> rep;
        std::shared_ptr<DynamicFormula> val;
        // The codec's fixed length, 0 when it varies or for a nested field.
        int fixedLength = 0;
    };
    // How a read of buffered bytes ended.
    enum class Outcome { Complete, NotMessage, Partial };
    // What the first byte alone tells while the fields are gone through for CanBeginWith.
    struct Prefix;
    enum class Probe { RuledOut, Undecided, Continue };

    RecordPtr NewRecord() const;
    void SetObject(RecordPtr record) const;
    // Reads as ReadValuesIntoObject does, but a failed validation and data that end before a fixed-length
    // field are outcomes, not errors; other failures still throw. Moves offset on.
    Outcome TryReadValues(std::span<const std::uint8_t> data, int& offset, BaseMessageDataStructure& record);
    // One nested record at offset into the record's member.
    Outcome TryReadNested(std::span<const std::uint8_t> data, int& offset, BaseMessageDataStructure& record,
                          MessageFieldDefinition& definition);
    static void Check(Outcome outcome);
    // Per first byte, the bytes after which a telegram beginning with it is ruled out; 0 when never.
    std::array<std::uint32_t, 256> FirstBytes();
    Probe ProbeFirstByte(std::uint8_t first, Prefix& prefix);
    // The bytes every record of this type takes, 0 when that varies.
    int FixedSize() const;
    // The names that reading the fields publishes to the formulas, nested ones included.
    void AddPublishedNames(std::vector<std::string>& names) const;

    std::vector<Field> _fields;
    std::function<RecordPtr()> itsObjectConstructor;
    std::shared_ptr<IFormatedReaderWriterFactory> itsReaderFactory;
    std::uint64_t _id;
    std::once_flag _firstBytesOnce;
    std::array<std::uint32_t, 256> _ruledOutAfter{};
};

}  // namespace Zyvo::Util::Messages
