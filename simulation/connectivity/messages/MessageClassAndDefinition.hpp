#pragma once

#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"
#include "simulation/connectivity/messages/MessageFieldDefinition.hpp"

namespace Zyvo::Util::Messages {

// One entry of the mapper registry: a template record of the type and its field definitions.
struct MessageClassAndDefinition {
    RecordPtr DataStructure;
    FieldDefinitionList Definition;
};

}  // namespace Zyvo::Util::Messages
