#include "simulation/connectivity/messages/ClassDataMapper.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/LookUpAdministration.hpp"
#include "simulation/connectivity/messages/SimpleTypeDataMapper.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Messages {
namespace {
std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, MessageClassAndDefinition>& Registry() {
    static std::map<std::string, MessageClassAndDefinition> itsClassAndDefinition;
    return itsClassAndDefinition;
}

// The types whose mappers the calling thread is building: a type that contains itself would never finish.
std::vector<std::string>& TypesBeingBuilt() {
    thread_local std::vector<std::string> types;
    return types;
}

std::atomic<std::uint64_t> NextMapperId{1};

// A formula's value as a count or a flag: truncated toward zero, not-a-number as 0.
int Truncated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Further repeats of a field that consumed nothing would only repeat the same empty value.
void CheckAdvanced(int before, int after, int index, int count, const std::string& name) {
    if (after == before && index + 1 < count) {
        throw Zyvo::FormatException("The field " + name + " repeats without taking any bytes.");
    }
}
}  // namespace

std::recursive_mutex& ClassDataMapper::commlock() {
    static std::recursive_mutex lock;
    return lock;
}

void ClassDataMapper::Add(const MessageClassAndDefinition& entry) {
    if (!entry.DataStructure) return;
    std::lock_guard guard(RegistryLock());
    Registry().try_emplace(entry.DataStructure->GetFieldTable().TypeName(), entry);
}

void ClassDataMapper::Clear() {
    std::lock_guard guard(RegistryLock());
    Registry().clear();
}

std::shared_ptr<ClassDataMapper> ClassDataMapper::CreateClassDefinition(
    const std::string& typeName, std::shared_ptr<IFormatedReaderWriterFactory> factory) {
    MessageClassAndDefinition entry;
    {
        std::lock_guard guard(RegistryLock());
        auto found = Registry().find(typeName);
        if (found == Registry().end()) return nullptr;
        entry = found->second;
    }
    if (!entry.DataStructure) return nullptr;
    const FieldTable& table = entry.DataStructure->GetFieldTable();
    // The way of making records is tried once.
    try {
        if (!table.Create()) return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    std::vector<std::string>& building = TypesBeingBuilt();
    if (std::find(building.begin(), building.end(), typeName) != building.end()) {
        throw Zyvo::ArgumentException("The record type " + typeName + " contains itself.");
    }
    building.push_back(typeName);
    struct Done {
        std::vector<std::string>& building;
        ~Done() { building.pop_back(); }
    } done{building};
    RecordPtr templateRecord = entry.DataStructure;
    return std::make_shared<ClassDataMapper>(entry.Definition, std::move(factory), [templateRecord] {
        return templateRecord->GetFieldTable().Create();
    });
}

ClassDataMapper::ClassDataMapper(const FieldDefinitionList& definitions,
                                 std::shared_ptr<IFormatedReaderWriterFactory> factory,
                                 std::function<RecordPtr()> objectConstructor)
    : itsObjectConstructor(std::move(objectConstructor)),
      itsReaderFactory(std::move(factory)),
      _id(NextMapperId.fetch_add(1)) {
    for (const std::shared_ptr<MessageFieldDefinition>& definition : definitions) {
        if (!definition) continue;
        Field field;
        field.definition = definition;
        field.rep = std::make_shared<DynamicFormula>(DynamicFormula::Parse(definition->repeat));
        std::string validation = definition->validation.empty() ? "1" : definition->validation;
        field.val = std::make_shared<DynamicFormula>(DynamicFormula::Parse(validation));
        if (definition->type.starts_with("class")) {
            std::string nested = definition->type.size() > 6 ? definition->type.substr(6) : std::string();
            field.nested = CreateClassDefinition(nested, itsReaderFactory);
            field.mapper = field.nested;
        } else {
            std::shared_ptr<IFormatedReaderWriter> reader =
                itsReaderFactory ? itsReaderFactory->CreateReader(definition->type) : nullptr;
            if (!reader) throw Zyvo::ArgumentException("Could not create reader for " + definition->type);
            field.fixedLength = std::max(reader->FixedLength(), 0);
            field.mapper = std::make_shared<SimpleTypeDataMapper>(std::move(reader), *definition);
        }
        definition->SetWorkingState(field.mapper, field.rep, field.val);
        if (field.mapper) _fields.push_back(std::move(field));
    }
}

RecordPtr ClassDataMapper::NewRecord() const {
    RecordPtr record = itsObjectConstructor ? itsObjectConstructor() : nullptr;
    if (!record) throw Zyvo::InvalidOperationException("The mapper cannot make records of its type.");
    return record;
}

namespace {
// The last record of each of the mappers a thread used most recently. Kept per thread so that telegram
// work on several threads shares nothing.
struct LastObject {
    std::uint64_t mapper = 0;
    RecordPtr record;
};
std::array<LastObject, 8>& LastObjects() {
    thread_local std::array<LastObject, 8> slots;
    return slots;
}
}  // namespace

void ClassDataMapper::SetObject(RecordPtr record) const {
    std::array<LastObject, 8>& slots = LastObjects();
    std::size_t at = 0;
    while (at + 1 < slots.size() && slots[at].mapper != _id) ++at;
    // The slot found (or the oldest) moves to the front.
    for (; at > 0; --at) std::swap(slots[at], slots[at - 1]);
    slots[0].mapper = _id;
    slots[0].record = std::move(record);
}

RecordPtr ClassDataMapper::itsObject() const {
    for (const LastObject& slot : LastObjects()) {
        if (slot.mapper == _id) return slot.record;
    }
    return nullptr;
}

FieldDefinitionList ClassDataMapper::itsDefinitions() const {
    FieldDefinitionList list;
    for (const Field& field : _fields) list.push_back(field.definition);
    return list;
}

int ClassDataMapper::GetMessage(std::span<const std::uint8_t> data, RecordPtr& record) {
    record = nullptr;
    try {
        RecordPtr fresh = NewRecord();
        SetObject(fresh);
        ScopedLookUpEnvironment environment;
        LookUpAdministration::instance().Add("Length", static_cast<double>(data.size()));
        int length = 0;
        if (TryReadValues(data, length, *fresh) != Outcome::Complete) return 0;
        record = std::move(fresh);
        return length;
    } catch (const std::exception&) {
        return 0;
    }
}

bool ClassDataMapper::IsPartialMessage(std::span<const std::uint8_t> data) {
    try {
        RecordPtr fresh = NewRecord();
        ScopedLookUpEnvironment environment;
        LookUpAdministration::instance().Add("Length", static_cast<double>(data.size()));
        int offset = 0;
        return TryReadValues(data, offset, *fresh) != Outcome::NotMessage;
    } catch (const NotMessageException&) {
        return false;
    } catch (const Zyvo::Util::IndexOutOfRangeException&) {
        return true;
    } catch (const Zyvo::FormatException&) {
        return false;
    } catch (const std::exception& failure) {
        Zyvo::Simulator::KernelLog::ErrorLog(std::string("IsPartialMessage error ") + failure.what());
        return false;
    }
}

bool ClassDataMapper::CanBeginWith(std::span<const std::uint8_t> data) {
    std::call_once(_firstBytesOnce, [this] { _ruledOutAfter = FirstBytes(); });
    if (data.empty()) return true;
    std::uint32_t after = _ruledOutAfter[data[0]];
    return after == 0 || data.size() < after;
}

// What the first byte alone tells: the names whose values it decides (a name published again later is no
// longer one), and how many bytes the fields read so far take.
struct ClassDataMapper::Prefix {
    std::vector<std::string> known;
    // Whether the first byte has been read.
    bool read = false;
    std::uint32_t offset = 0;

    bool Knows(const DynamicFormula& formula) const {
        for (const std::string& name : formula.Names()) {
            if (std::find(known.begin(), known.end(), name) == known.end()) return false;
        }
        return true;
    }
    void Forget(const std::vector<std::string>& names) {
        std::erase_if(known, [&](const std::string& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        });
    }
};

std::array<std::uint32_t, 256> ClassDataMapper::FirstBytes() {
    std::array<std::uint32_t, 256> after{};
    for (int first = 0; first < 256; ++first) {
        try {
            ScopedLookUpEnvironment environment;
            Prefix prefix;
            if (ProbeFirstByte(static_cast<std::uint8_t>(first), prefix) == Probe::RuledOut)
                after[static_cast<std::size_t>(first)] = std::max<std::uint32_t>(prefix.offset, 1);
        } catch (const std::exception&) {
            // Whatever fails here is left to the read itself.
        }
    }
    return after;
}

ClassDataMapper::Probe ClassDataMapper::ProbeFirstByte(std::uint8_t first, Prefix& prefix) {
    for (Field& field : _fields) {
        MessageFieldDefinition& definition = *field.definition;
        bool counted = prefix.Knows(*field.rep);
        int count = counted ? Truncated(field.rep->Get()) : 0;
        if (!prefix.read) {
            // Until the first byte is read, every step must be known.
            if (!counted) return Probe::Undecided;
            if (count <= 0) continue;
            if (count != 1) return Probe::Undecided;
            if (field.nested) {
                Probe nested = field.nested->ProbeFirstByte(first, prefix);
                if (nested != Probe::Continue) return nested;
            } else {
                if (field.fixedLength != 1) return Probe::Undecided;
                auto* simple = static_cast<SimpleTypeDataMapper*>(field.mapper.get());
                FieldValue value;
                const std::uint8_t bytes[1] = {first};
                simple->Reader()->Read(bytes, 0, value);
                LookUpAdministration::instance().Add(definition.name, value.GetAsDouble());
                prefix.Forget({definition.name});
                prefix.known.push_back(definition.name);
                prefix.read = true;
                prefix.offset = 1;
            }
        } else {
            // Later fields read later bytes: their values are not known. A validation after them is
            // reached by data long enough only when they take a fixed number of bytes.
            std::vector<std::string> published;
            if (field.nested) {
                field.nested->AddPublishedNames(published);
            } else {
                published.push_back(definition.name);
            }
            prefix.Forget(published);
            if (!counted) return Probe::Undecided;
            if (count <= 0) continue;
            int length = field.nested ? field.nested->FixedSize() : field.fixedLength;
            if (length <= 0 || count > (1 << 20) / length) return Probe::Undecided;
            prefix.offset += static_cast<std::uint32_t>(count * length);
        }
        if (prefix.Knows(*field.val) && Truncated(field.val->Get()) != 1) return Probe::RuledOut;
    }
    return Probe::Continue;
}

int ClassDataMapper::FixedSize() const {
    long long size = 0;
    for (const Field& field : _fields) {
        if (!field.rep->Names().empty()) return 0;
        int count = Truncated(field.rep->Get());
        if (count <= 0) continue;
        int length = field.nested ? field.nested->FixedSize() : field.fixedLength;
        if (length <= 0) return 0;
        size += static_cast<long long>(count) * length;
        if (size > (1 << 20)) return 0;
    }
    return static_cast<int>(size);
}

void ClassDataMapper::AddPublishedNames(std::vector<std::string>& names) const {
    for (const Field& field : _fields) {
        if (field.nested) {
            field.nested->AddPublishedNames(names);
        } else {
            names.push_back(field.definition->name);
        }
    }
}

int ClassDataMapper::SendMessage(std::span<std::uint8_t> data, const BaseMessageDataStructure& record) {
    ScopedLookUpEnvironment environment;
    int written = WriteValuesIntoData(data, 0, &record);
    SetObject(std::const_pointer_cast<BaseMessageDataStructure>(record.weak_from_this().lock()));
    return written;
}

void ClassDataMapper::Check(Outcome outcome) {
    if (outcome == Outcome::NotMessage) throw NotMessageException();
    if (outcome == Outcome::Partial) throw Zyvo::Util::IndexOutOfRangeException();
}

int ClassDataMapper::ReadValuesIntoObject(std::span<const std::uint8_t> data, int offset,
                                          BaseMessageDataStructure& record) {
    Check(TryReadValues(data, offset, record));
    return offset;
}

ClassDataMapper::Outcome ClassDataMapper::TryReadValues(std::span<const std::uint8_t> data, int& offset,
                                                        BaseMessageDataStructure& record) {
    for (Field& field : _fields) {
        int count = Truncated(field.rep->Get());
        if (count <= 0) continue;
        for (int index = 0; index < count; ++index) {
            int before = offset;
            if (field.nested) {
                Outcome nested = field.nested->TryReadNested(data, offset, record, *field.definition);
                if (nested != Outcome::Complete) return nested;
            } else {
                if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(field.fixedLength) >
                    data.size())
                    return Outcome::Partial;
                offset =
                    field.mapper->ReadValueIntoObjectOnce(data, offset, record, *field.definition, index);
            }
            CheckAdvanced(before, offset, index, count, field.definition->name);
        }
        if (Truncated(field.val->Get()) != 1) return Outcome::NotMessage;
    }
    return Outcome::Complete;
}

int ClassDataMapper::WriteValuesIntoData(std::span<std::uint8_t> data, int offset,
                                         const BaseMessageDataStructure* record) {
    try {
        if (record == nullptr) throw Zyvo::ArgumentNullException::For("record");
        for (Field& field : _fields) {
            int count = Truncated(field.rep->Get());
            for (int index = 0; index < count; ++index) {
                int before = offset;
                offset =
                    field.mapper->WriteValuesIntoDataOnce(data, offset, *record, *field.definition, index);
                CheckAdvanced(before, offset, index, count, field.definition->name);
            }
        }
    } catch (const std::exception& failure) {
        Zyvo::Simulator::KernelLog::ErrorLog(std::string("WriteValuesIntoData error ") + failure.what());
    }
    return offset;
}

bool ClassDataMapper::CheckFieldInObject(MessageFieldDefinition& definition,
                                         const BaseMessageDataStructure& record) {
    return FindFieldMember(definition, record) != nullptr;
}

int ClassDataMapper::ReadValueIntoObjectOnce(std::span<const std::uint8_t> data, int offset,
                                             BaseMessageDataStructure& record,
                                             MessageFieldDefinition& definition, int) {
    Check(TryReadNested(data, offset, record, definition));
    return offset;
}

ClassDataMapper::Outcome ClassDataMapper::TryReadNested(std::span<const std::uint8_t> data, int& offset,
                                                        BaseMessageDataStructure& record,
                                                        MessageFieldDefinition& definition) {
    RecordPtr nested = NewRecord();
    Outcome outcome = TryReadValues(data, offset, *nested);
    if (outcome != Outcome::Complete) return outcome;
    if (const FieldMember* member = FindFieldMember(definition, record)) {
        if (!member->holdsRecords) {
            throw Zyvo::ArgumentException("The member " + member->name + " does not hold records.");
        }
        member->putRecord(record, std::move(nested));
    }
    return outcome;
}

int ClassDataMapper::WriteValuesIntoDataOnce(std::span<std::uint8_t> data, int offset,
                                             const BaseMessageDataStructure& record,
                                             MessageFieldDefinition& definition, int index) {
    const FieldMember* member = FindFieldMember(definition, record);
    if (member == nullptr) return offset;
    if (!member->holdsRecords)
        throw Zyvo::ArgumentException("The member " + member->name + " does not hold records.");
    RecordPtr nested = member->getRecord(record, static_cast<std::size_t>(index));
    return WriteValuesIntoData(data, offset, nested.get());
}

}  // namespace Zyvo::Util::Messages
