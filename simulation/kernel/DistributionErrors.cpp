/*
 * Builds the error texts for distributions; RangeError returns its exception for the caller to
 * throw, whereas ThrowNoStream throws by itself and does not return.
 */
#include "simulation/kernel/DistributionErrors.hpp"

#include "core/TextForm.hpp"
#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

ArgumentOutOfRangeException RangeError(const std::string& parameter, double value, const std::string& text) {
    return ArgumentOutOfRangeException::For(
        parameter, text + " (Parameter '" + parameter + "')\nActual value was " + ToText(value) + ".");
}

void ThrowNoStream(const char* owner) {
    throw InvalidOperationException(std::string(owner) + " has no stream to draw from; set its Stream first");
}

}  // namespace Zyvo::Util::Distributions
