/*
 * Holds a checked latitude and longitude, converts the pair to and from text, and measures
 * distances on a sphere. Writing in degree-minute form goes through DegreesMinutes, which works on
 * decimal digits in integers so that binary fractions don't disturb the rounding. Reading goes the
 * other way: FromNMEA0183 splits the pair, ReadPiece checks and converts each half, and the
 * constructor passes the results through the range-checking setters.
 */
#include "simulation/connectivity/util/GeoCoordinates.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Util::Data {
namespace {
// __extension__ keeps GCC and Clang from warning about the non-standard type in pedantic builds.
__extension__ using Int128 = __int128;

// The largest power that fits is 10^38.
Int128 Pow10(int n) {
    Int128 value = 1;
    while (n-- > 0) value *= 10;
    return value;
}

// Pads with zeros on the left but never cuts: 5 with three digits gives "005", while 1234 stays
// whole.
std::string Padded(long long value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

// Degrees and minutes of |v|, the value first rounded to 15 significant digits as a decimal number, then
// the minutes to four decimals, half away from zero.
std::string DegreesMinutes(double v, int degreeDigits) {
    // The sign is dropped here because the caller shows it as a hemisphere letter.
    v = std::fabs(v);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", v);
    // d.dddddddddddddde±XX: fifteen digits and a decimal exponent.
    std::string text(buffer);
    std::size_t e = text.find('e');
    // Skips the decimal point at index 1, leaving the fifteen digits as one integer.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1));
    int scale = 14 - exponent;  // the number is digits / 10^scale
    Int128 mantissa = 0;
    for (char c : digits) mantissa = mantissa * 10 + (c - '0');
    long long whole = 0;
    Int128 minutes4 = 0;  // minutes in units of 1/10000
    if (scale <= 0) {
        // The number has no decimal places left here, so the minutes stay 0.
        whole = static_cast<long long>(mantissa * Pow10(-scale));
    } else if (scale <= 32) {
        // For 49.2741666666667 the scale is 13: whole is 49, the remainder times 60 is
        // 164500000000020, and dividing by the step 10^9 gives 164500, written as "16.4500".
        Int128 unit = Pow10(scale);
        whole = static_cast<long long>(mantissa / unit);
        Int128 scaledMinutes = (mantissa % unit) * 60;  // in units of 10^-scale
        if (scale > 4) {
            Int128 step = Pow10(scale - 4);
            minutes4 = scaledMinutes / step + ((scaledMinutes % step) * 2 >= step ? 1 : 0);
        } else {
            minutes4 = scaledMinutes * Pow10(4 - scale);
        }
    }
    auto m = static_cast<long long>(minutes4);
    return Padded(whole, degreeDigits) + Padded(m / 10000, 2) + "." + Padded(m % 10000, 4);
}

double ReadPiece(std::string_view piece, bool latitude) {
    const char* what = latitude ? "latitude" : "longitude";
    char positive = latitude ? 'N' : 'E';
    char negative = latitude ? 'S' : 'W';
    std::size_t degreeDigits = latitude ? 2 : 3;
    char hemisphere =
        piece.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(piece.back())));
    if (hemisphere != positive && hemisphere != negative) {
        throw Zyvo::ArgumentException(latitude ? "Latitude coordinate not found."
                                               : "Longitude coordinate not found.");
    }
    // At least one character must stand between the degrees and the hemisphere letter; this also
    // keeps the substr calls below within the text.
    if (piece.size() <= degreeDigits + 1) {
        throw Zyvo::ArgumentException(std::string("Invalid ") + what + " format.");
    }
    std::string_view degreeText = piece.substr(0, degreeDigits);
    // Tested apart from the parse so that a sign, as in "-4", is refused whatever ParseInt32
    // accepts.
    bool allDigits =
        std::all_of(degreeText.begin(), degreeText.end(), [](char c) { return c >= '0' && c <= '9'; });
    auto degrees = Zyvo::ParseInt32(degreeText);
    int limit = latitude ? 90 : 180;
    if (!allDigits || !degrees || *degrees > limit) {
        throw Zyvo::ArgumentException(std::string("Invalid degrees format in ") + what + ".");
    }
    static const std::regex MinutesPattern(R"((\d+).(\d+))");
    std::string rest(piece.substr(degreeDigits));
    std::smatch match;
    std::optional<double> minutes;
    // A search, not a full match, so the hemisphere letter still at the end of rest does no harm.
    if (std::regex_search(rest, match, MinutesPattern)) minutes = Zyvo::ParseDouble(match.str());
    // At the limit itself only zero minutes pass: "9000.0000 N" is accepted, "9000.0001 N" is not.
    if (!minutes || !(*minutes < 60) || (*degrees == limit && *minutes != 0)) {
        throw Zyvo::ArgumentException(std::string("Invalid minutes format in ") + what + ".");
    }
    // "4916.4500 N" gives 49 + 16.45 / 60, about 49.27417.
    double value = *degrees + *minutes / 60;
    return hemisphere == negative ? -value : value;
}
}  // namespace

GeoCoordinates::GeoCoordinates(double latitude, double longitude) {
    SetLatitude(latitude);
    SetLongitude(longitude);
}

void GeoCoordinates::SetLatitude(double value) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The field is assigned only after the test, so a refused value leaves the old one in place.
    if (!(value >= -90.0 && value <= 90.0)) {
        throw Zyvo::ArgumentOutOfRangeException::For("Latitude", "Latitude must be between -90.0 and 90.0.");
    }
    _latitude = value;
}

void GeoCoordinates::SetLongitude(double value) {
    if (!(value >= -180.0 && value <= 180.0)) {
        throw Zyvo::ArgumentOutOfRangeException::For("Longitude",
                                                     "Longitude must be between -180.0 and 180.0.");
    }
    _longitude = value;
}

std::string GeoCoordinates::ToString(std::string_view format) const {
    if (format == WGS84) return Zyvo::ToText(_latitude) + ", " + Zyvo::ToText(_longitude);
    if (format == NMEA0183) {
        return DegreesMinutes(_latitude, 2) + (_latitude > 0 ? " N" : " S") + ", " +
               DegreesMinutes(_longitude, 3) + (_longitude > 0 ? " E" : " W");
    }
    throw Zyvo::ArgumentOutOfRangeException::For("format",
                                                 "The format " + std::string(format) + " is not supported.");
}

GeoCoordinates GeoCoordinates::FromNMEA0183(std::string_view degrees) {
    if (degrees.empty()) throw Zyvo::ArgumentNullException::For("degrees");
    std::vector<std::string> pieces;
    for (std::string& piece : Zyvo::Split(degrees, ',')) {
        // Empty pieces are skipped, so doubled commas do no harm, and pieces after the second are
        // ignored. A piece of blanks is kept and fails in ReadPiece for want of a hemisphere
        // letter.
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    if (pieces.size() < 2)
        throw Zyvo::ArgumentException::For("degrees", "Not a coordinate pair: " + std::string(degrees));
    // The returned view points into the string in pieces, which must outlive its use.
    auto trimmed = [](const std::string& piece) {
        std::string_view view = piece;
        while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
        while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
        return view;
    };
    double latitude = ReadPiece(trimmed(pieces[0]), true);
    double longitude = ReadPiece(trimmed(pieces[1]), false);
    return GeoCoordinates(latitude, longitude);
}

double GeoCoordinates::Distance(double lat1, double lon1, double lat2, double lon2) {
    constexpr double Pi = 3.141592653589793;
    auto r = [](double x) { return x * Pi / 180; };
    double c = std::sin(r(lat1)) * std::sin(r(lat2)) +
               std::cos(r(lat1)) * std::cos(r(lat2)) * std::cos(r(lon1 - lon2));
    // Rounding can take nearly identical points a little past 1, where arccos is not defined.
    c = std::clamp(c, -1.0, 1.0);
    // The angle in degrees is scaled to kilometres: one degree of arc gives about 111.19.
    return std::acos(c) / Pi * 180 * 60 * 1.1515 * 1.609344;
}

double GeoCoordinates::DistanceBetween(const GeoCoordinates& c1, const GeoCoordinates& c2) {
    return Distance(c1._latitude, c1._longitude, c2._latitude, c2._longitude);
}

}  // namespace Zyvo::Util::Data
