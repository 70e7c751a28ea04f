#include "simulation/connectivity/messages/FieldValue.hpp"

#include "core/TextForm.hpp"
#include "core/Utf8.hpp"

namespace Zyvo::Util::Messages {

double FieldValue::GetAsDouble() const {
    switch (GetKind()) {
        case Kind::Int32:
            return As<std::int32_t>();
        case Kind::Int64:
            return static_cast<double>(As<std::int64_t>());
        case Kind::Byte:
            return As<std::uint8_t>();
        case Kind::Char:
            return As<char16_t>();
        case Kind::Double:
            return As<double>();
        case Kind::Decimal:
            return As<Decimal>().value;
        default:
            return 0;
    }
}

std::string FieldValue::ToString() const {
    switch (GetKind()) {
        case Kind::None:
            return {};
        case Kind::Int32:
            return Zyvo::ToText(static_cast<std::int64_t>(As<std::int32_t>()));
        case Kind::Int64:
            return Zyvo::ToText(As<std::int64_t>());
        case Kind::Byte:
            return Zyvo::ToText(static_cast<std::int64_t>(As<std::uint8_t>()));
        case Kind::Char:
            return Utf8FromCodePoint(As<char16_t>());
        case Kind::Float:
            return Zyvo::ToText(As<float>());
        case Kind::Double:
            return Zyvo::ToText(As<double>());
        case Kind::Decimal:
            return Zyvo::ToText(As<Decimal>().value);
        case Kind::Text:
            return As<std::string>();
        case Kind::Bytes:
            return "System.Byte[]";
    }
    return {};
}

const char* KindName(FieldValue::Kind kind) {
    switch (kind) {
        case FieldValue::Kind::None:
            return "none";
        case FieldValue::Kind::Int32:
            return "int";
        case FieldValue::Kind::Int64:
            return "long";
        case FieldValue::Kind::Byte:
            return "byte";
        case FieldValue::Kind::Char:
            return "char";
        case FieldValue::Kind::Float:
            return "float";
        case FieldValue::Kind::Double:
            return "double";
        case FieldValue::Kind::Decimal:
            return "decimal";
        case FieldValue::Kind::Text:
            return "string";
        case FieldValue::Kind::Bytes:
            return "byte[]";
    }
    return "?";
}

std::string Utf8FromCodePoint(char32_t code) {
    std::string out;
    Zyvo::AppendUtf8(code, out);
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (char c : text) {
        auto b = static_cast<std::uint8_t>(c);
        if ((b & 0xC0) == 0x80) continue;
        units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string Latin1ToUtf8(const std::uint8_t* data, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t b = data[i];
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

}  // namespace Zyvo::Util::Messages
