#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Util::Data {

// A latitude and longitude in degrees, with the NMEA 0183 degree-minute text ("4916.4500 N, 12311.1200 W"),
// a plain decimal text ("WGS84") and the great-circle distance in kilometres.
class GeoCoordinates {
public:
    static constexpr const char* NMEA0183 = "NMEA0183";
    static constexpr const char* WGS84 = "WGS84";

    GeoCoordinates() = default;
    // Each value must lie within its bounds (ArgumentOutOfRangeException).
    GeoCoordinates(double latitude, double longitude);

    double Latitude() const { return _latitude; }
    void SetLatitude(double value);
    double Longitude() const { return _longitude; }
    void SetLongitude(double value);

    // "NMEA0183" or "WGS84"; any other format is an ArgumentOutOfRangeException naming it.
    std::string ToString(std::string_view format) const;
    // The WGS84 form.
    std::string ToString() const { return ToString(WGS84); }

    // Reads "ddmm.mmmm[N|S], dddmm.mmmm[E|W]"; failures are argument errors that say what was wrong.
    static GeoCoordinates FromNMEA0183(std::string_view degrees);

    // Spherical law of cosines, in kilometres; identical points give 0.
    static double Distance(double lat1, double lon1, double lat2, double lon2);
    static double DistanceBetween(const GeoCoordinates& c1, const GeoCoordinates& c2);

private:
    double _latitude = 0;
    double _longitude = 0;
};

}  // namespace Zyvo::Util::Data
