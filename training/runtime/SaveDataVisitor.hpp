#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Training {

// A member of an enumeration as the save format writes it.
using EnumName = std::pair<std::string_view, int>;

// Walks the members of a save-data record in their stored order: base class first, then each derived class,
// each class's own members in ordinal order of their names. Writers read the references, readers set them.
class SaveDataVisitor {
public:
    virtual ~SaveDataVisitor() = default;
    // The start of the own members of a record class.
    virtual void BeginClass(std::string_view className) { (void)className; }
    virtual void Bool(const char* name, bool& value) = 0;
    virtual void Float(const char* name, float& value) = 0;
    virtual void Int(const char* name, int& value) = 0;
    virtual void Byte(const char* name, std::uint8_t& value) = 0;
    // A text that may be null.
    virtual void String(const char* name, std::optional<std::string>& value) = 0;
    virtual void StringList(const char* name, std::vector<std::optional<std::string>>& value) = 0;
    // Written by member name.
    virtual void Enum(const char* name, int& value, std::span<const EnumName> members) = 0;
    // An engine value type: its public members, in the engine's contract namespace.
    virtual void Struct(const char* name, const std::function<void(SaveDataVisitor&)>& members) = 0;
};

// The member names of the enumerations the records hold.
template <class E>
struct SaveDataEnum;

template <class E>
void VisitEnum(SaveDataVisitor& visitor, const char* name, E& value) {
    int number = static_cast<int>(value);
    visitor.Enum(name, number, SaveDataEnum<E>::Members);
    value = static_cast<E>(number);
}

inline void VisitVector3(SaveDataVisitor& visitor, const char* name, Engine::Vector3& value) {
    visitor.Struct(name, [&value](SaveDataVisitor& members) {
        members.Float("x", value.x);
        members.Float("y", value.y);
        members.Float("z", value.z);
    });
}

// The Euler angles are written for readers; reading takes w, x, y and z.
inline void VisitQuaternion(SaveDataVisitor& visitor, const char* name, Engine::Quaternion& value) {
    visitor.Struct(name, [&value](SaveDataVisitor& members) {
        // Adding zero turns a negative zero into zero.
        Engine::Vector3 euler = value.EulerAngles() + Engine::Vector3(0, 0, 0);
        VisitVector3(members, "eulerAngles", euler);
        members.Float("w", value.w);
        members.Float("x", value.x);
        members.Float("y", value.y);
        members.Float("z", value.z);
    });
}

inline void VisitColor(SaveDataVisitor& visitor, const char* name, Engine::Color& value) {
    visitor.Struct(name, [&value](SaveDataVisitor& members) {
        members.Float("a", value.a);
        members.Float("b", value.b);
        members.Float("g", value.g);
        members.Float("r", value.r);
    });
}

}  // namespace Zyvo::Training
