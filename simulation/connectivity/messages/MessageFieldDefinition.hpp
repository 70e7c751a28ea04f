#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Zyvo::Util::Messages {

class BaseObjectDataMapper;
class DynamicFormula;
struct FieldMember;

// One field of a telegram, as a definition file gives it. Shared by reference between the definition
// handler, the mapper registry and every mapper built from it, so what a mapper caches here is seen by all.
class MessageFieldDefinition {
public:
    MessageFieldDefinition() = default;
    MessageFieldDefinition(std::string name, std::string repeat, std::string type,
                           std::string validation = "1", std::string alias = {}, std::string description = {})
        : name(std::move(name)),
          type(std::move(type)),
          repeat(std::move(repeat)),
          validation(std::move(validation)),
          description(std::move(description)),
          alias(std::move(alias)) {}
    MessageFieldDefinition(const MessageFieldDefinition&) = delete;
    MessageFieldDefinition& operator=(const MessageFieldDefinition&) = delete;

    std::string name;
    // A codec keyword, or "class:" and the type name of a nested record.
    std::string type;
    std::string repeat = "1";
    std::string validation = "1";
    std::string description;
    std::string alias;

    // Working state of the mappers, set when one is built.
    std::shared_ptr<BaseObjectDataMapper> parsedType() const;
    std::shared_ptr<DynamicFormula> itsRep() const;
    std::shared_ptr<DynamicFormula> itsVal() const;
    void SetWorkingState(std::shared_ptr<BaseObjectDataMapper> mapper, std::shared_ptr<DynamicFormula> rep,
                         std::shared_ptr<DynamicFormula> val);

    // The member of the record type found on first use, and whether it is a list.
    std::atomic<const FieldMember*> itsFI{nullptr};
    std::atomic<bool> isList{false};

private:
    mutable std::mutex _stateLock;
    std::shared_ptr<BaseObjectDataMapper> _parsedType;
    std::shared_ptr<DynamicFormula> _itsRep;
    std::shared_ptr<DynamicFormula> _itsVal;
};

using FieldDefinitionList = std::vector<std::shared_ptr<MessageFieldDefinition>>;

}  // namespace Zyvo::Util::Messages
