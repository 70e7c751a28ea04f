#pragma once

#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Error.hpp"
#include "isa95/b2mml/generated/CoreComponents.hpp"

namespace Zyvo::Isa95::JobOrder {

struct Link {
    std::optional<std::string> href;
};

// The back end's reply to a job start: the job order's links and the identifier of its work directive.
class JobOrderStartDto {
public:
    // Link name -> link, names as the back end wrote them.
    std::map<std::string, Link> _links;
    std::optional<B2MML::v0600::IdentifierType> workDirectiveID;

    // The href of the link named "self": where the job order's current step is asked for.
    std::optional<std::string> QuaylinkUrl() const;
    std::optional<std::string> WorkDirectiveID() const;

    // Member names are matched exactly, else ignoring case; unknown members are skipped and null leaves a
    // member unset. A value of another shape than its member fails the whole read (InvalidInput), with a
    // message naming it.
    static std::expected<JobOrderStartDto, Error> Read(std::string_view body);
};

}  // namespace Zyvo::Isa95::JobOrder
