#pragma once

#include <cstdint>

#include "simulation/connectivity/messages/FieldValue.hpp"

namespace Zyvo::Util::Messages {

// The conversion that the integer codecs apply to what they are asked to write.
class BaseToInt {
public:
    virtual ~BaseToInt() = default;
    // Integers, bytes and characters give their value, doubles and decimals their integer part (outside the
    // int range an OverflowException), texts their decimal reading (a FormatException otherwise); none,
    // floats and byte arrays are not implemented.
    static std::int32_t GetAsInt(const FieldValue& value);
};

class BaseToFloat {
public:
    virtual ~BaseToFloat() = default;
    // Numbers give their float value, texts their invariant reading; the other kinds are not implemented.
    static float GetAsFloat(const FieldValue& value);
};

}  // namespace Zyvo::Util::Messages
