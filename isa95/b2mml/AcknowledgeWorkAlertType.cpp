#include "isa95/b2mml/generated/WorkAlert.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// The action code of the first response criterion of the acknowledgement, when every step of the way is
// there.
std::optional<std::string> AcknowledgeWorkAlertType::actionCode() const {
    if (!DataArea || !DataArea->Acknowledge || !DataArea->Acknowledge->ResponseCriteria) return std::nullopt;
    const auto& criteria = *DataArea->Acknowledge->ResponseCriteria;
    if (criteria.empty() || !criteria.front().ResponseExpression) return std::nullopt;
    return criteria.front().ResponseExpression->actionCode;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
