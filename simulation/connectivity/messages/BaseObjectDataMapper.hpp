#pragma once

#include <cstdint>
#include <span>

#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"
#include "simulation/connectivity/messages/MessageFieldDefinition.hpp"

namespace Zyvo::Util::Messages {

// The mapper of one field: a codec, or a nested record type.
class BaseObjectDataMapper {
public:
    virtual ~BaseObjectDataMapper() = default;

    // Writes the index-th value of the field; the offset behind it.
    virtual int WriteValuesIntoDataOnce(std::span<std::uint8_t> data, int offset,
                                        const BaseMessageDataStructure& record,
                                        MessageFieldDefinition& definition, int index) = 0;
    // Reads one value of the field into the record; the offset behind it.
    virtual int ReadValueIntoObjectOnce(std::span<const std::uint8_t> data, int offset,
                                        BaseMessageDataStructure& record, MessageFieldDefinition& definition,
                                        int index) = 0;

    bool isList = false;
};

}  // namespace Zyvo::Util::Messages
