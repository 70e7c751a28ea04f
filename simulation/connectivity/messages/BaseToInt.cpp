#include "simulation/connectivity/messages/BaseToInt.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/connectivity/ConnectivityErrors.hpp"

namespace Zyvo::Util::Messages {
namespace {
constexpr const char* BadFormat = "Input string was not in a correct format.";

std::int32_t Truncate(double d) {
    // The int range, exclusive of the next integer on either side.
    if (!(d > -2147483649.0 && d < 2147483648.0)) throw Zyvo::Util::OverflowException();
    return static_cast<std::int32_t>(std::trunc(d));
}
}  // namespace

std::int32_t BaseToInt::GetAsInt(const FieldValue& value) {
    using Kind = FieldValue::Kind;
    switch (value.GetKind()) {
        case Kind::Int32:
            return value.As<std::int32_t>();
        case Kind::Double:
            return Truncate(value.As<double>());
        case Kind::Decimal:
            return Truncate(value.As<Decimal>().value);
        case Kind::Byte:
            return value.As<std::uint8_t>();
        case Kind::Int64:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.As<std::int64_t>()));
        case Kind::Char:
            return value.As<char16_t>();
        case Kind::Text: {
            auto parsed = Zyvo::ParseInt32(value.As<std::string>());
            if (!parsed) throw Zyvo::FormatException(BadFormat);
            return *parsed;
        }
        default:
            throw Zyvo::Util::NotImplementedException();
    }
}

float BaseToFloat::GetAsFloat(const FieldValue& value) {
    using Kind = FieldValue::Kind;
    switch (value.GetKind()) {
        case Kind::Int32:
            return static_cast<float>(value.As<std::int32_t>());
        case Kind::Float:
            return value.As<float>();
        case Kind::Double:
            return static_cast<float>(value.As<double>());
        case Kind::Decimal:
            return static_cast<float>(value.As<Decimal>().value);
        case Kind::Byte:
            return value.As<std::uint8_t>();
        case Kind::Int64:
            return static_cast<float>(value.As<std::int64_t>());
        case Kind::Text: {
            auto parsed = Zyvo::ParseFloat(value.As<std::string>());
            if (!parsed) throw Zyvo::FormatException(BadFormat);
            return *parsed;
        }
        default:
            throw Zyvo::Util::NotImplementedException();
    }
}

}  // namespace Zyvo::Util::Messages
