#include "simulation/connectivity/messages/BinaryIntCodecs.hpp"

#include "simulation/connectivity/messages/CodecSelfTest.hpp"

namespace Zyvo::Util::Messages {

ShiftedIntCodec::ShiftedIntCodec(std::initializer_list<int> shifts) {
    for (int shift : shifts) _shifts[static_cast<std::size_t>(_width++)] = shift;
}

int ShiftedIntCodec::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _width);
    std::uint32_t bits = 0;
    for (int i = 0; i < _width; ++i) {
        bits |= static_cast<std::uint32_t>(data[static_cast<std::size_t>(offset + i)]) << _shifts[i];
    }
    value = static_cast<std::int32_t>(bits);
    return offset + _width;
}

int ShiftedIntCodec::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    auto bits = static_cast<std::uint32_t>(GetAsInt(value));
    CheckRange(data.size(), offset, _width);
    for (int i = 0; i < _width; ++i) {
        data[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(bits >> _shifts[i]);
    }
    return offset + _width;
}

bool DWORDToInt::Test() { return RoundTrips(*this, 4, {25687412, 63200, 2}); }
bool FourByteToInt::Test() { return RoundTrips(*this, 4, {25687412, 63200, 2}); }
bool TwoByteToInt::Test() { return RoundTrips(*this, 2, {255, 11}); }

int OneByteToChar::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, 1);
    value = static_cast<char16_t>(data[static_cast<std::size_t>(offset)]);
    return offset + 1;
}

int OneByteToChar::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    const char16_t* c = value.TryAs<char16_t>();
    if (c == nullptr) throw Zyvo::Util::InvalidCastException();
    CheckRange(data.size(), offset, 1);
    data[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(*c);
    return offset + 1;
}

}  // namespace Zyvo::Util::Messages
