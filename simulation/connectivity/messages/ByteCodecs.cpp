#include "simulation/connectivity/messages/ByteCodecs.hpp"

#include <algorithm>

namespace Zyvo::Util::Messages {
namespace {
const ByteArray& BytesOf(const FieldValue& value) {
    const ByteArray* bytes = value.TryAs<ByteArray>();
    if (bytes == nullptr) throw Zyvo::Util::InvalidCastException();
    return *bytes;
}

ByteArray Copy(std::span<const std::uint8_t> data, long long from, long long count) {
    CheckRange(data.size(), from, count);
    auto begin = data.begin() + static_cast<std::ptrdiff_t>(from);
    return ByteArray(begin, begin + static_cast<std::ptrdiff_t>(count));
}

int Put(std::span<std::uint8_t> data, long long offset, const ByteArray& bytes) {
    CheckRange(data.size(), offset, static_cast<long long>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    return static_cast<int>(offset + static_cast<long long>(bytes.size()));
}
}  // namespace

int BytesToTheEnd::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    value = Copy(data, offset, static_cast<long long>(data.size()) - offset);
    return static_cast<int>(data.size());
}

int BytesToTheEnd::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    return Put(data, offset, BytesOf(value));
}

int VABytesToTheEnd::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    value = Copy(data, static_cast<long long>(offset) + 2, static_cast<long long>(data.size()) - offset - 4);
    return static_cast<int>(data.size());
}

int VABytesToTheEnd::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    const ByteArray& payload = BytesOf(value);
    CheckRange(data.size(), offset, static_cast<long long>(payload.size()) + 4);
    static const ByteArray Marker{'V', 'A'};
    int at = Put(data, offset, Marker);
    at = Put(data, at, payload);
    return Put(data, at, Marker);
}

int FixedByteArray::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    value = Copy(data, offset, _size);
    return offset + _size;
}

int FixedByteArray::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    Put(data, offset, BytesOf(value));
    return offset + _size;
}

int FixedSizeIgnore::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _size);
    value = std::int32_t{0};
    return offset + _size;
}

int FixedSizeIgnore::Write(std::span<std::uint8_t> data, int offset, const FieldValue&) {
    CheckRange(data.size(), offset, _size);
    return offset + _size;
}

}  // namespace Zyvo::Util::Messages
