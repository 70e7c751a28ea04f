#include "simulation/connectivity/messages/TextCodecs.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/connectivity/messages/CodecSelfTest.hpp"

namespace Zyvo::Util::Messages {
namespace {
constexpr const char* BadFormat = "Input string was not in a correct format.";

std::string AsciiText(std::span<const std::uint8_t> data, std::size_t from, std::size_t to) {
    std::string text;
    text.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) text += data[i] < 0x80 ? static_cast<char>(data[i]) : '?';
    return text;
}

std::string Latin1Text(std::span<const std::uint8_t> data, std::size_t from, std::size_t to) {
    return Latin1ToUtf8(data.data() + from, to - from);
}

void Put(std::span<std::uint8_t> data, int offset, const std::string& bytes) {
    CheckRange(data.size(), offset, static_cast<long long>(bytes.size()));
    std::memcpy(data.data() + offset, bytes.data(), bytes.size());
}

// The index of the first separator byte at or after offset; running off the end means that the field
// is not complete yet.
std::size_t FindSeparator(std::span<const std::uint8_t> data, int offset, char separator) {
    CheckRange(data.size(), offset, 0);
    for (std::size_t i = static_cast<std::size_t>(offset); i < data.size(); ++i) {
        if (data[i] == static_cast<std::uint8_t>(separator)) return i;
    }
    throw Zyvo::Util::IndexOutOfRangeException("No separator before the end of the data.");
}

// Digits of value rounded half away from zero to the decimals, the integer part zero-filled to intDigits.
// The float's shortest round-trip digits are what gets rounded, as the value was written.
std::string FormatFixed(float value, int intDigits, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[96];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
        }
    }
    whole = digits.substr(0, digits.size() - decimals);
    fraction = digits.substr(digits.size() - decimals);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (static_cast<int>(whole.size()) < intDigits) whole.insert(0, intDigits - whole.size(), '0');
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string result;
    if (value < 0 && !zero) result += '-';
    result += whole;
    if (decimals > 0) result += "." + fraction;
    return result;
}
}  // namespace

int FixedSizedInt::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _size);
    auto parsed = Zyvo::ParseInt32(AsciiText(data, offset, offset + _size));
    value = parsed.value_or(0);
    return offset + _size;
}

int FixedSizedInt::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    const std::int32_t* number = value.TryAs<std::int32_t>();
    if (number == nullptr) throw Zyvo::Util::InvalidCastException();
    std::string digits = std::to_string(std::abs(static_cast<long long>(*number)));
    if (static_cast<int>(digits.size()) < _size) digits.insert(0, _size - digits.size(), '0');
    std::string text;
    if (*number < 0) text += '-';
    text += digits;
    if (static_cast<int>(text.size()) != _size) {
        throw Zyvo::InvalidOperationException("Error encoding " + text + " length different fro size " +
                                              std::to_string(_size));
    }
    Put(data, offset, text);
    return offset + _size;
}

bool FixedSizedInt::Test() { return RoundTrips(*this, 20, {1478, 11}); }

FixedSizedFloat::FixedSizedFloat(int size, int decimals) : _size(size), _decimals(decimals) {
    int zeros = std::max(0, size - 1);
    int point = std::clamp(zeros - decimals, 0, zeros);
    _pattern.append(static_cast<std::size_t>(point), '0');
    _pattern.push_back('.');
    _pattern.append(static_cast<std::size_t>(zeros - point), '0');
}

int FixedSizedFloat::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _size);
    auto parsed = Zyvo::ParseFloat(AsciiText(data, offset, offset + _size));
    if (parsed) {
        value = *parsed;
    } else {
        value = std::int32_t{0};
    }
    return offset + _size;
}

int FixedSizedFloat::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    const float* number = value.TryAs<float>();
    if (number == nullptr) throw Zyvo::Util::InvalidCastException();
    std::string text = FormatFixed(*number, _size - _decimals - 1, _decimals);
    if (static_cast<int>(text.size()) != _size) {
        throw Zyvo::InvalidOperationException("Error encoding " + text + " length " +
                                              std::to_string(text.size()) + " different from size " +
                                              std::to_string(_size));
    }
    Put(data, offset, text);
    return offset + _size;
}

bool FixedSizedFloat::Test() { return RoundTrips(*this, 15, {147.8f, 113.567f}); }

int FixedSizedString::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _size);
    value = Latin1Text(data, offset, offset + _size);
    return offset + _size;
}

int FixedSizedString::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    std::string text = value.ToString();
    if (static_cast<int>(text.size()) > _size) {
        throw Zyvo::InvalidOperationException("Error encoding " + text + " length " +
                                              std::to_string(text.size()) + " longer than size " +
                                              std::to_string(_size));
    }
    CheckRange(data.size(), offset, _size);
    std::fill_n(data.begin() + offset, _size, std::uint8_t{' '});
    std::memcpy(data.data() + offset, text.data(), text.size());
    return offset + _size;
}

int FixedSizedPaddedString::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, _size);
    std::size_t from = static_cast<std::size_t>(offset);
    std::size_t to = from + static_cast<std::size_t>(_size);
    if (_rightpadded) {
        while (from < to && data[from] == _padding) ++from;
    } else {
        while (to > from && data[to - 1] == _padding) --to;
    }
    value = Latin1Text(data, from, to);
    return offset + _size;
}

int FixedSizedPaddedString::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    std::string text = value.ToString();
    if (static_cast<int>(text.size()) > _size) {
        throw Zyvo::InvalidOperationException("Error encoding " + text + " length " +
                                              std::to_string(text.size()) + " longer than size " +
                                              std::to_string(_size));
    }
    CheckRange(data.size(), offset, _size);
    std::fill_n(data.begin() + offset, _size, _padding);
    std::size_t start = static_cast<std::size_t>(offset) + (_rightpadded ? _size - text.size() : 0);
    std::memcpy(data.data() + start, text.data(), text.size());
    return offset + _size;
}

int StringToTheEnd::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, 0);
    value = Latin1Text(data, offset, data.size());
    return static_cast<int>(data.size());
}

int StringToTheEnd::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    std::string text = value.ToString();
    Put(data, offset, text);
    return offset + static_cast<int>(text.size());
}

int PaddedStringToInt::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    CheckRange(data.size(), offset, 0);
    auto padding = static_cast<std::uint8_t>(_paddingChar);
    std::size_t from = static_cast<std::size_t>(offset);
    while (from < data.size() && data[from] == padding) ++from;
    std::size_t to = from;
    while (to < data.size() && data[to] != padding) ++to;
    auto parsed = Zyvo::ParseInt32(AsciiText(data, from, to));
    if (!parsed) throw Zyvo::FormatException(BadFormat);
    value = *parsed;
    return static_cast<int>(to);
}

int PaddedStringToInt::Write(std::span<std::uint8_t>, int, const FieldValue&) {
    throw Zyvo::Util::NotImplementedException();
}

int IntBeforeSeparator::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    std::size_t separator = FindSeparator(data, offset, _separator);
    auto parsed = Zyvo::ParseInt32(AsciiText(data, offset, separator));
    if (!parsed) throw Zyvo::FormatException(BadFormat);
    value = *parsed;
    return static_cast<int>(separator) + 1;
}

int IntBeforeSeparator::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    std::string text = std::to_string(GetAsInt(value)) + _separator;
    Put(data, offset, text);
    return offset + static_cast<int>(text.size());
}

bool IntBeforeSeparator::Test() { return RoundTrips(*this, 10, {124, 11}); }

int StringBeforeSeparator::Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) {
    std::size_t separator = FindSeparator(data, offset, _separator);
    value = AsciiText(data, offset, separator);
    return static_cast<int>(separator) + 1;
}

int StringBeforeSeparator::Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) {
    std::string text = value.ToString();
    bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string bytes = ascii ? text + _separator : std::string(Utf16Length(text) + 1, '\0');
    Put(data, offset, bytes);
    return offset + static_cast<int>(bytes.size());
}

bool StringBeforeSeparator::Test() {
    SetSeparator('.');
    try {
        for (const char* sample : {"ghij", "G7--,Adf"}) {
            std::vector<std::uint8_t> data(10);
            int written = Write(data, 0, FieldValue(sample));
            FieldValue back;
            int read = Read(data, 0, back);
            if (back != FieldValue(sample) || read != written ||
                read != static_cast<int>(std::strlen(sample)) + 1) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Zyvo::Util::Messages
