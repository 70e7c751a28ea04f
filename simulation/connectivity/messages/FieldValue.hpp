#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zyvo::Util::Messages {

// A decimal number as record members carry it; held in double precision.
struct Decimal {
    double value = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

using ByteArray = std::vector<std::uint8_t>;

// The dynamically typed value that passes between codecs, record members and formulas.
class FieldValue {
public:
    enum class Kind { None, Int32, Int64, Byte, Char, Float, Double, Decimal, Text, Bytes };

    FieldValue() = default;
    FieldValue(std::int32_t v) : _v(v) {}
    FieldValue(std::int64_t v) : _v(v) {}
    FieldValue(std::uint8_t v) : _v(v) {}
    FieldValue(char16_t v) : _v(v) {}
    FieldValue(float v) : _v(v) {}
    FieldValue(double v) : _v(v) {}
    FieldValue(Decimal v) : _v(v) {}
    FieldValue(std::string v) : _v(std::move(v)) {}
    FieldValue(const char* v) : _v(std::string(v)) {}
    FieldValue(ByteArray v) : _v(std::move(v)) {}

    Kind GetKind() const { return static_cast<Kind>(_v.index()); }
    bool IsNone() const { return _v.index() == 0; }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_v);
    }
    template <class T>
    const T& As() const {
        return std::get<T>(_v);
    }
    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&_v);
    }

    // The number that formulas see: integers, doubles, decimals, bytes and characters give their value;
    // none, single-precision floats, texts and byte arrays give 0.
    double GetAsDouble() const;
    // The value's text form: numbers in the invariant shortest form, a character as itself, none as "".
    std::string ToString() const;

    friend bool operator==(const FieldValue&, const FieldValue&) = default;

private:
    std::variant<std::monostate, std::int32_t, std::int64_t, std::uint8_t, char16_t, float, double, Decimal,
                 std::string, ByteArray>
        _v;
};

// The name of a kind in error messages ("int", "string", ...).
const char* KindName(FieldValue::Kind kind);

// Text helpers shared by the text codecs and the generator.
std::string Utf8FromCodePoint(char32_t code);
// The length of a UTF-8 text in UTF-16 code units, the runtime's count of characters.
std::size_t Utf16Length(std::string_view text);
// One character per byte: each byte becomes the character of the same code.
std::string Latin1ToUtf8(const std::uint8_t* data, std::size_t count);

}  // namespace Zyvo::Util::Messages
