#include "simulation/connectivity/messages/MessageFieldDefinition.hpp"

namespace Zyvo::Util::Messages {

std::shared_ptr<BaseObjectDataMapper> MessageFieldDefinition::parsedType() const {
    std::lock_guard guard(_stateLock);
    return _parsedType;
}

std::shared_ptr<DynamicFormula> MessageFieldDefinition::itsRep() const {
    std::lock_guard guard(_stateLock);
    return _itsRep;
}

std::shared_ptr<DynamicFormula> MessageFieldDefinition::itsVal() const {
    std::lock_guard guard(_stateLock);
    return _itsVal;
}

void MessageFieldDefinition::SetWorkingState(std::shared_ptr<BaseObjectDataMapper> mapper,
                                             std::shared_ptr<DynamicFormula> rep,
                                             std::shared_ptr<DynamicFormula> val) {
    std::lock_guard guard(_stateLock);
    _parsedType = std::move(mapper);
    _itsRep = std::move(rep);
    _itsVal = std::move(val);
}

}  // namespace Zyvo::Util::Messages
