#include "portal/xapi/Timestamp.hpp"

#include <cctype>
#include <cstdio>

namespace Zyvo::Portal::Xapi {

std::string FormatTimestamp(WallClock::TimePoint utc, std::chrono::minutes offset) {
    using namespace std::chrono;
    auto local = time_point_cast<milliseconds>(utc) + offset;
    auto day = floor<days>(local);
    year_month_day date{day};
    hh_mm_ss time{local - day};
    char text[40];
    int n =
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    std::string out(text, static_cast<std::size_t>(n));
    if (offset.count() == 0) return out + "Z";
    long total = offset.count();
    char sign = total < 0 ? '-' : '+';
    if (total < 0) total = -total;
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", sign, total / 60, total % 60);
    return out + text;
}

std::string NowTimestamp(const WallClock& clock) {
    auto now = clock.Now();
    return FormatTimestamp(now, clock.UtcOffset(now));
}

bool IsTimestamp(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&](std::size_t count) {
        for (std::size_t k = 0; k < count; ++k, ++i)
            if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        return true;
    };
    auto literal = [&](char c) { return i < text.size() && text[i++] == c; };
    if (!digits(4) || !literal('-') || !digits(2) || !literal('-') || !digits(2)) return false;
    if (i >= text.size() || (text[i] != 'T' && text[i] != 't')) return false;
    ++i;
    if (!digits(2) || !literal(':') || !digits(2) || !literal(':') || !digits(2)) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == start) return false;
    }
    if (i == text.size()) return true;
    if (text[i] == 'Z' || text[i] == 'z') return i + 1 == text.size();
    if (text[i] != '+' && text[i] != '-') return false;
    ++i;
    if (!digits(2)) return false;
    if (i == text.size()) return true;
    if (text[i] == ':') ++i;
    return digits(2) && i == text.size();
}

}  // namespace Zyvo::Portal::Xapi
