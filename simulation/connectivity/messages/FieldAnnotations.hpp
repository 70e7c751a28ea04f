#pragma once

#include <string>

// Marks that a record type puts on its members when it declares its field table.
namespace Zyvo::Field {

// The member takes no value from a telegram; reading consumes its bytes and publishes the value to
// formulas only.
struct HiddenField {
    static constexpr const char* FullName = "Zyvo.Field.HiddenField";
};

struct FieldDisplayName {
    std::string name;
};

struct FieldDescription {
    std::string text;
};

}  // namespace Zyvo::Field
