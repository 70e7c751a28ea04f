#pragma once

#include <ostream>

#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"

namespace Zyvo::Util::Messages {

// Appends one record to a recording as a complete stream of the binary object-graph format (MS-NRBF):
// header, library, the record's class with its members and their types, nested records and the parent
// inline, then the end marker. Members are those of the record's field table, then the base fields
// "BaseMessageDataStructure+publishingTime" (a local date-time) and "BaseMessageDataStructure+parent".
void WriteNrbfRecord(std::ostream& out, const BaseMessageDataStructure& record);

}  // namespace Zyvo::Util::Messages
