#pragma once

#include <initializer_list>
#include <vector>

#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// Writes each sample into a scratch array of the given size, reads it back and compares; any error is a
// failed test.
inline bool RoundTrips(IFormatedReaderWriter& codec, std::size_t scratch,
                       std::initializer_list<FieldValue> samples) {
    try {
        for (const FieldValue& sample : samples) {
            std::vector<std::uint8_t> data(scratch);
            codec.Write(data, 0, sample);
            FieldValue back;
            codec.Read(data, 0, back);
            if (!(back == sample)) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Zyvo::Util::Messages
