#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/ConnectivityErrors.hpp"
#include "simulation/connectivity/util/BitVector.hpp"
#include "simulation/connectivity/util/DateExtension.hpp"
#include "simulation/connectivity/util/GeoCoordinates.hpp"

using namespace std::chrono;
using Zyvo::Util::Data::BitVector;
using Zyvo::Util::Data::GeoCoordinates;
using Zyvo::Util::Date::DateExtension;
namespace fs = std::filesystem;

namespace {
DateExtension::DateTime At(int y, unsigned m, unsigned d, int hour = 0) {
    return DateExtension::DateTime(sys_days(year(y) / month(m) / day(d)) + hours(hour));
}
}  // namespace

TEST(DateExtensionTest, WeeksOfTheInvariantCulture) {
    EXPECT_EQ(DateExtension::GetWeekNumber(At(2014, 12, 29)), 53);
    EXPECT_EQ(DateExtension::GetWeekNumber(At(2015, 1, 1)), 1);
    EXPECT_EQ(DateExtension::GetWeekNumber(At(2016, 1, 1)), 53);    // the last week of 2015
    EXPECT_EQ(DateExtension::GetWeekNumber(At(2019, 12, 31)), 53);  // ISO would say week 1 of 2020
    // Wednesday 2024-05-15 10:00: the week starts on Sunday the 12th.
    EXPECT_EQ(DateExtension::StartOfWeek(At(2024, 5, 15, 10)), At(2024, 5, 12));
    EXPECT_EQ(DateExtension::DayNoOfWeek(At(2024, 5, 15, 10)), 4);
    EXPECT_EQ(DateExtension::DayNoOfWeek(At(2024, 5, 12)), 1);
    // 2024 began on a Monday: its first Sunday-week holds six days of the year.
    EXPECT_EQ(DateExtension::FirstDateOfWeek(2024, 1), At(2023, 12, 31));
    EXPECT_EQ(DateExtension::FirstDateOfWeek(2024, 2), At(2024, 1, 7));
    // 2022 began on a Saturday: its first week holds one day and counts as the last of 2021.
    EXPECT_EQ(DateExtension::FirstDateOfWeek(2022, 1), At(2022, 1, 2));
}

TEST(DateExtensionTest, IsDate) {
    for (const char* text : {"2024-05-15", "2024-05-15 10:30", "2024-05-15T10:30:15.25", "05/15/2024",
                             "05/15/2024 23:59:59", "0001-01-01 00:00:01", "9999-12-31 23:59:59"}) {
        EXPECT_TRUE(DateExtension::IsDate(text)) << text;
    }
    for (const char* text :
         {"", "2024-02-30", "2024-13-01", "15/05/2024", "2024-05-15 24:00", "2024-05-15x", "0001-01-01",
          "0001-01-01 00:00:00", "9999-12-31 23:59:59.9999999", "0000-01-01", "now"}) {
        EXPECT_FALSE(DateExtension::IsDate(text)) << text;
    }
}

TEST(BitVectorTest, BitsBytesAndCounts) {
    BitVector eight(8);
    EXPECT_EQ(eight.Bytes().size(), 2u);
    testing::internal::CaptureStdout();
    eight.SetAll(true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "In SetAll bits[1] is 0 result TrueTrueTrueTrueTrueTrueTrueTrue\n");
    EXPECT_EQ(eight.Count(), 8);
    EXPECT_TRUE(eight.Get(7));
    EXPECT_FALSE(eight.Get(8));
    eight.Set(0);
    EXPECT_EQ(eight.Count(), 8);

    BitVector ten(10);
    testing::internal::CaptureStdout();
    ten.SetAll(true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ten.Bytes().back(), 0x03);
    EXPECT_EQ(BitVector(10).NOT().Count(), 10);
    try {
        ten.Set(10);
        FAIL();
    } catch (const Zyvo::Util::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "In Set of BitVector with bit 10 >= 10");
    }
    EXPECT_FALSE(ten.Get(15));
    EXPECT_THROW(ten.Get(16), Zyvo::Util::IndexOutOfRangeException);
    EXPECT_THROW(ten.Get(-1), Zyvo::Util::IndexOutOfRangeException);
    try {
        ten.OR(BitVector(11));
        FAIL();
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "In Or(BitVector bv) bv does not have the same size");
    }
    EXPECT_THROW(ten.AND(BitVector(11)), Zyvo::ArgumentException);
    EXPECT_THROW(ten.XOR(BitVector(11)), Zyvo::ArgumentException);

    BitVector three(3);
    three.Set(1);
    EXPECT_EQ(three.PrintValues(), "FalseTrueFalse");
    BitVector other(3);
    other.Set(2);
    EXPECT_EQ(three.OR(other).PrintValues(), "FalseTrueTrue");
    EXPECT_EQ(three.AND(other).Count(), 0);
    EXPECT_EQ(three.XOR(three).Count(), 0);
    EXPECT_TRUE(three.NOT().Equals(BitVector(3).XOR(three).NOT()));
    three.Clear(1);
    EXPECT_EQ(three.Count(), 0);
}

TEST(BitVectorTest, FileFormRoundTripsAndShortFilesAreRefused) {
    fs::path folder = fs::temp_directory_path() / ("zyvo-bits-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    BitVector bits(20);
    bits.Set(0);
    bits.Set(19);
    bits.Write(folder, "bits.bin");
    EXPECT_EQ(fs::file_size(folder / "bits.bin"), 8u + 3u);
    BitVector back(folder, "bits.bin");
    EXPECT_TRUE(back.Equals(bits));
    EXPECT_EQ(back.Count(), 2);

    // A stored count that lies is recounted; a file too short or too long for its size is refused.
    std::ofstream(folder / "liar.bin", std::ios::binary)
        .write("\x08\x00\x00\x00\x63\x00\x00\x00\x81\x00", 10);
    EXPECT_EQ(BitVector(folder, "liar.bin").Count(), 2);
    std::ofstream(folder / "short.bin", std::ios::binary).write("\x40\x00\x00\x00\x00\x00\x00\x00\x01", 9);
    EXPECT_THROW(BitVector(folder, "short.bin"), Zyvo::IOException);
    std::ofstream(folder / "long.bin", std::ios::binary)
        .write("\x01\x00\x00\x00\x00\x00\x00\x00\x01\x02", 10);
    EXPECT_THROW(BitVector(folder, "long.bin"), Zyvo::IOException);
    // A size of 2^31 - 1 bits in a file of nine bytes is refused before 256 MiB are set aside for it.
    std::ofstream(folder / "huge.bin", std::ios::binary).write("\xFF\xFF\xFF\x7F\x00\x00\x00\x00\x01", 9);
    EXPECT_THROW(BitVector(folder, "huge.bin"), Zyvo::IOException);
    std::ofstream(folder / "cut.bin", std::ios::binary).write("\x01\x00", 2);
    EXPECT_THROW(BitVector(folder, "cut.bin"), Zyvo::IOException);
    EXPECT_THROW(BitVector(folder, "missing.bin"), Zyvo::IOException);
    fs::remove_all(folder);
}

TEST(GeoCoordinatesTest, TextsBothWays) {
    GeoCoordinates vancouver(49.274166666666666, -123.18533333333333);
    EXPECT_EQ(vancouver.ToString(GeoCoordinates::NMEA0183), "4916.4500 N, 12311.1200 W");
    EXPECT_EQ(GeoCoordinates().ToString("NMEA0183"), "0000.0000 S, 00000.0000 W");
    EXPECT_EQ(GeoCoordinates(1.5, -0.25).ToString("WGS84"), "1.5, -0.25");
    EXPECT_THROW(vancouver.ToString("D"), Zyvo::ArgumentOutOfRangeException);

    GeoCoordinates read = GeoCoordinates::FromNMEA0183("4916.45N, 12311.12W");
    EXPECT_NEAR(read.Latitude(), 49.274167, 1e-6);
    EXPECT_NEAR(read.Longitude(), -123.185333, 1e-6);
    GeoCoordinates zero = GeoCoordinates::FromNMEA0183("0000.0000 S, 00000.0000 W");
    EXPECT_EQ(zero.Latitude(), 0);
    EXPECT_EQ(zero.Longitude(), 0);

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"9100.00N, 00000.00E", "Invalid degrees format in latitude."},
        {"9000.01N, 00000.00E", "Invalid minutes format in latitude."},
        {"4960.00N, 00000.00E", "Invalid minutes format in latitude."},
        {"4916.45X, 00000.00E", "Latitude coordinate not found."},
        {"49N, 00000.00E", "Invalid latitude format."},
        {"491N, 00000.00E", "Invalid minutes format in latitude."},
        {"-116.45N, 00000.00E", "Invalid degrees format in latitude."},
        {"4916.45N, 18100.00E", "Invalid degrees format in longitude."},
        {"4916.45N, 001E", "Invalid longitude format."},
        {"4916.45N, 00000.00Q", "Longitude coordinate not found."},
        {"4916.45N, 001xxE", "Invalid minutes format in longitude."},
    };
    for (const Case& c : cases) {
        try {
            GeoCoordinates::FromNMEA0183(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Zyvo::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.error) << c.text;
        }
    }
    EXPECT_THROW(GeoCoordinates::FromNMEA0183(""), Zyvo::ArgumentNullException);
    EXPECT_THROW(GeoCoordinates::FromNMEA0183("4916.45N"), Zyvo::ArgumentException);
    EXPECT_THROW(GeoCoordinates(90.5, 0), Zyvo::ArgumentOutOfRangeException);
    EXPECT_NO_THROW(GeoCoordinates(-90, 180));
    try {
        GeoCoordinates().SetLongitude(-180.5);
    } catch (const Zyvo::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Longitude must be between -180.0 and 180.0.");
    }
}

TEST(GeoCoordinatesTest, Distances) {
    EXPECT_NEAR(GeoCoordinates::Distance(10, 20, 11, 20), 60 * 1.1515 * 1.609344, 1e-9);
    // Identical points: rounding must not take arccos out of its domain.
    EXPECT_EQ(GeoCoordinates::Distance(48.1372, 11.5756, 48.1372, 11.5756), 0);
    GeoCoordinates a(0, 0);
    GeoCoordinates b(0, 180);
    EXPECT_NEAR(GeoCoordinates::DistanceBetween(a, b), 180 * 60 * 1.1515 * 1.609344, 1e-6);
}
