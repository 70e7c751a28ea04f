/*
 * Turns the lines of two text files into paths and control points and keeps both in maps sorted by
 * key. The file reader passes lines to a handler, which splits them into fields, parses the
 * numbers and creates the object. A control point looks its path up by name, so the paths have to
 * exist before the control points are read. Lines that lack fields or a usable length are skipped,
 * while a name used twice throws.
 */
#include "simulation/flow/MovementPathFactory.hpp"

#include <cctype>
#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/FileReader.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Simulator::PathMovement {

namespace {

std::string_view TrimView(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool StripPrefix(std::string_view& text, std::string_view part) {
    if (!text.starts_with(part)) return false;
    text.remove_prefix(part.size());
    return true;
}

bool StripSuffix(std::string_view& text, std::string_view part) {
    if (!text.ends_with(part)) return false;
    text.remove_suffix(part.size());
    return true;
}

}  // namespace

// Starts with one empty field and opens another at each separator, so n separators give n + 1
// fields: "A;;5" gives "A", "" and "5", and an empty line gives one empty field. Blanks around a
// field are kept.
std::vector<std::string> MovementPathFactory::Split(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == splitchar[0] || c == splitchar[1]) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Peels the decoration off from the outside in, then leaves the bare digits to ParseDouble.
// "(1,234.5)" sets negative, loses its parentheses, then its comma, and returns -1234.5. Zero also
// stands for unreadable text, so a caller can't tell the two apart.
double MovementPathFactory::ParseAnyNumber(const std::string& text) {
    static constexpr std::string_view currency = "\xC2\xA4";
    std::string_view t = TrimView(text);
    bool negative = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        t = TrimView(t.substr(1, t.size() - 2));
    }
    // The view is trimmed again because blanks between the currency sign and the number would hide
    // a sign from the next test.
    if (StripPrefix(t, currency) || StripSuffix(t, currency)) t = TrimView(t);
    bool sign = false;
    if (StripPrefix(t, "-") || StripSuffix(t, "-")) {
        sign = negative = !negative;
    } else if (StripPrefix(t, "+") || StripSuffix(t, "+")) {
        sign = true;
    }
    if (sign && (StripPrefix(t, currency) || StripSuffix(t, currency))) t = TrimView(t);
    // Thousands separators stand between digits of the whole part only.
    std::string plain;
    // Without a point or exponent this is npos, which lets commas stand anywhere between digits.
    // Group sizes aren't checked: "1,5" reads as 15.
    std::size_t point = t.find_first_of(".eE");
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ',') {
            // The casts matter: isdigit is undefined for a negative char, which bytes outside
            // ASCII can be.
            if (i >= point || i == 0 || i + 1 >= t.size() ||
                !std::isdigit(static_cast<unsigned char>(t[i - 1])) ||
                !std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
                return 0;
            }
            continue;
        }
        // The outer sign is gone by now, so one that remains is valid only straight after the
        // exponent letter, as in "1e-5"; "--5" gives 0.
        if (t[i] == '+' || t[i] == '-') {
            if (i == 0 || (t[i - 1] != 'e' && t[i - 1] != 'E')) return 0;
        }
        plain += t[i];
    }
    // Demanding a digit or point in front keeps words such as "inf" or "nan" away from the parser.
    if (plain.empty() || !(std::isdigit(static_cast<unsigned char>(plain[0])) || plain[0] == '.')) return 0;
    std::optional<double> value = Zyvo::ParseDouble(plain);
    if (!value || !std::isfinite(*value)) return 0;
    return negative ? -*value : *value;
}

std::shared_ptr<MovementPath> MovementPathFactory::Create(const std::string& pathname, double length) {
    if (_context == nullptr) throw Zyvo::ArgumentException("In PathFactory.Create: Provide context first ");
    // Checked before anything is built, since emplace would silently keep the old entry.
    if (_allpaths.contains(pathname)) {
        throw Zyvo::ArgumentException("An item with the same key has already been added. Key: " + pathname);
    }
    auto path = std::make_shared<MovementPath>(_context, pathname, length);
    _allpaths.emplace(pathname, path);
    return path;
}

// A length that is zero, negative or unreadable creates nothing, so a heading such as
// "name;length" drops out here. "belt;12.5" creates the path "belt" with length 12.5.
void MovementPathFactory::HandlePathLine(const std::string& line) {
    if (line.empty()) return;
    std::vector<std::string> fields = Split(line);
    if (fields.size() < 2) return;
    double length = ParseAnyNumber(fields[1]);
    if (length > 0) Create(fields[0], length);
}

// Needs seven fields and ignores further ones. A distance or coordinate that is unreadable or not
// finite becomes 0, as does an unreadable index, and the point is still created.
void MovementPathFactory::HandleControlPointLine(const std::string& line) {
    if (line.empty()) return;
    std::vector<std::string> fields = Split(line);
    if (fields.size() < 7) return;
    auto real = [&](std::size_t i) {
        std::optional<double> value = Zyvo::ParseDouble(fields[i]);
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    int index = Zyvo::ParseInt32(fields[2]).value_or(0);
    double distance = real(3);
    Mathematics::Vector3 position(real(4), real(5), real(6));
    if (fields[0].empty()) return;
    auto path = _allpaths.find(fields[0]);
    if (path == _allpaths.end()) {
        if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) {
            env->ErrorLog("Could not find path  " + fields[0] + " creation of controlpoint " + fields[1] +
                          " is ignored");
        }
        return;
    }
    auto point = PathControlPoint::Create(_context, path->second.get(), distance);
    point->SetPosition(position);
    point->Index = index;
    // GetPathControlPoint joins its two names in the same way, so both places have to change
    // together.
    std::string key = fields[0] + "___" + fields[1];
    if (_allpathcontrolpoints.contains(key)) {
        throw Zyvo::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    _allpathcontrolpoints.emplace(key, point);
}

// The result is the reader's own. The handlers return nothing, so skipped lines don't show in it.
bool MovementPathFactory::ReadPathFile(const std::string& filename) {
    return Util::IO::FileReader::instance()->ReadFile(
        filename, [this](const std::string& line) { HandlePathLine(line); });
}

bool MovementPathFactory::ReadPathControlPoints(const std::string& filename) {
    return Util::IO::FileReader::instance()->ReadFile(
        filename, [this](const std::string& line) { HandleControlPointLine(line); });
}

// Needs the exact name as it stood in the file; an unknown one gives null.
std::shared_ptr<MovementPath> MovementPathFactory::GetMovementPath(const std::string& pathname) const {
    auto found = _allpaths.find(pathname);
    return found != _allpaths.end() ? found->second : nullptr;
}

std::shared_ptr<PathControlPoint> MovementPathFactory::GetPathControlPoint(const std::string& pathname,
                                                                           const std::string& cpname) const {
    auto found = _allpathcontrolpoints.find(pathname + "___" + cpname);
    return found != _allpathcontrolpoints.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<MovementPath>> MovementPathFactory::MovementPaths() const {
    std::vector<std::shared_ptr<MovementPath>> paths;
    for (const auto& [name, path] : _allpaths) paths.push_back(path);
    return paths;
}

// The order is that of the key text, not of Index or distance: on one path "p10" comes before
// "p2".
std::vector<std::shared_ptr<PathControlPoint>> MovementPathFactory::PathControlPoints() const {
    std::vector<std::shared_ptr<PathControlPoint>> points;
    for (const auto& [key, point] : _allpathcontrolpoints) points.push_back(point);
    return points;
}

}  // namespace Zyvo::Simulator::PathMovement
