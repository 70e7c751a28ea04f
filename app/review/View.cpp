/*
 * Converts a View to and from a flat JSON object. Both directions walk the same member table, so a
 * field added there is written and read alike.
 */
#include "app/review/View.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Tools {

namespace {
struct Member {
    const char* name;
    float View::*field;
};
constexpr Member Members[] = {{"px", &View::px}, {"py", &View::py}, {"pz", &View::pz}, {"rx", &View::rx},
                              {"ry", &View::ry}, {"rz", &View::rz}, {"rw", &View::rw}};
}  // namespace

std::string View::ToJson() const {
    std::string text = "{";
    for (const Member& m : Members) {
        // The text starts as "{", so a length above 1 means a member has already been written and
        // a comma is due.
        if (text.size() > 1) text += ',';
        text += '"';
        text += m.name;
        text += "\":";
        text += ToText(this->*m.field);
    }
    return text + "}";
}

View View::FromJson(std::string_view text) {
    // With exceptions turned off, bad text gives a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw FormatException("a view is a JSON object");
    View view;
    for (const Member& m : Members) {
        auto found = json.find(m.name);
        // A missing member keeps the default of View.
        if (found == json.end()) continue;
        if (!found->is_number())
            throw FormatException(std::string("the view member \"") + m.name + "\" is not a number");
        const double value = found->get<double>();
        // Past a float's range the view would hold infinities.
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
            throw FormatException(std::string("the view member \"") + m.name +
                                  "\" is outside a float's range");
        }
        view.*m.field = static_cast<float>(value);
    }
    return view;
}

}  // namespace Zyvo::Tools
