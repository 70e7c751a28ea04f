/*
 * Turns short texts into flags and seconds. ParseTime splits at colons, lets the number of parts
 * decide their meaning, and reads each part through Number.
 */
#include "simulation/connectivity/util/StringUtil.hpp"

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Utils {
namespace {
double Number(std::string_view part) { return Zyvo::ParseInt32(part).value_or(0); }
}  // namespace

bool StringUtil::ParseYesNoToBool(std::optional<std::string_view> text) {
    // Absent and empty texts give false; both must be ruled out before front() is called.
    return text && !text->empty() && (text->front() == 'Y' || text->front() == 'y');
}

bool StringUtil::ParseNumberToBool(std::optional<std::string_view> text) {
    return text && !text->empty() && text->front() != '0';
}

double StringUtil::ParseTime(std::string_view text) {
    std::vector<std::string> parts = Zyvo::Split(text, ':');
    switch (parts.size()) {
        case 1:
            return Number(parts[0]);
        case 2:
            return Number(parts[1]) + 60 * Number(parts[0]);
        case 3:
            break;
        default:
            throw Zyvo::ArgumentException("Wrong format for time");
    }
    double hours = Number(parts[0]);
    double minutes = Number(parts[1]);
    std::string_view seconds = parts[2];
    bool am = seconds.ends_with("AM");
    bool pm = seconds.ends_with("PM");
    if (am || pm) {
        seconds.remove_suffix(2);
        seconds = Zyvo::Trim(seconds);
        // Twelve is the exception on both sides: "12:30:00 AM" gives 1800 seconds, "12:30:00 PM"
        // keeps its hour and gives 45000, and "1:05:00 PM" becomes hour 13, 47100.
        if (am && hours == 12) hours = 0;
        if (pm && hours != 12) hours += 12;
    }
    return Number(seconds) + 60 * minutes + 3600 * hours;
}

}  // namespace Zyvo::Utils
