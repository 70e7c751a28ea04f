#pragma once

#include "core/Error.hpp"

namespace Zyvo::Portal {

// The error that the portal client hands to its callbacks: the code base's error record, whose Message is a
// fixed text and whose Exception, when set, is the failure behind it.
using ErrorMessage = Zyvo::Error;

}  // namespace Zyvo::Portal
