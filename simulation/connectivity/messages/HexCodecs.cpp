#include "simulation/connectivity/messages/HexCodecs.hpp"

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/CodecSelfTest.hpp"

namespace Zyvo::Util::Messages {
namespace {
int HexValue(std::uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw Zyvo::FormatException("Could not find any recognizable digits.");
}
}  // namespace

int HexDigitsCodec::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _digits);
    std::int32_t result = 0;
    for (int i = 0; i < _digits; ++i)
        result = result * 16 + HexValue(data[static_cast<std::size_t>(offset + i)]);
    value = result;
    return offset + _digits;
}

int HexDigitsCodec::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    std::int32_t number = GetAsInt(value);
    const std::int32_t limit = 1 << (4 * _digits);
    if (number < 0 || number >= limit) {
        throw Zyvo::ArgumentOutOfRangeException::For(
            "value", "The value " + std::to_string(number) + " does not fit in " + std::to_string(_digits) +
                         " hexadecimal digits.");
    }
    CheckRange(data.size(), offset, _digits);
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (int i = _digits - 1; i >= 0; --i) {
        data[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(Digits[number & 0xF]);
        number >>= 4;
    }
    return offset + _digits;
}

bool TwoHexByteToInt::Test() { return RoundTrips(*this, 2, {255, 11}); }
bool ThreeHexByteToInt::Test() { return RoundTrips(*this, 3, {4095, 217}); }
bool FourHexByteToInt::Test() { return RoundTrips(*this, 4, {65535, 217}); }

}  // namespace Zyvo::Util::Messages
