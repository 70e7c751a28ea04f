#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "portal/XapiStatementFactory.hpp"

namespace Zyvo::Work {

// The work session's statements: a user's note on a model part, with or without a photo.
class TrekorerXapiStatementFactory : public Portal::XapiStatementFactory {
public:
    using Portal::XapiStatementFactory::XapiStatementFactory;

    // The note as a "commented" statement on the part's material activity.
    Portal::Xapi::Statement CreateAnnotationStatementBuilder(std::string_view partName,
                                                             std::string_view noteText) const;
    Portal::Xapi::Statement CreateAnnotationStatement(std::string_view partName,
                                                      std::string_view noteText) const;
    // The same with the photo as a supporting-media attachment, and the photo's SHA-256 text.
    std::pair<Portal::Xapi::Statement, std::string> CreateAnnotationWithImageStatement(
        std::string_view partName, std::string_view noteText, std::span<const std::uint8_t> imageBytes) const;
    // 64 lower-case hexadecimal digits.
    static std::string ComputeSha256Hash(std::span<const std::uint8_t> bytes);
};

}  // namespace Zyvo::Work
