#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/SaveDataVisitor.hpp"

// The fields of the save records, each bound once: its stored name, its text form, and how it is taken from
// the component on capture and put back on restore. The text walks a class's fields in ordinal order of their
// names; capture and restore walk them in the order they are bound, which is the restore order.

namespace Zyvo::Training {

template <>
struct SaveDataEnum<TrashType> {
    static constexpr std::array<EnumName, 3> Members{{{"None", 0}, {"PMD", 1}, {"Rest", 2}}};
};
template <>
struct SaveDataEnum<JointProjectionMode> {
    static constexpr std::array<EnumName, 3> Members{
        {{"None", 0}, {"PositionAndRotation", 1}, {"PositionOnly", 2}}};
};
template <>
struct SaveDataEnum<RotationDriveMode> {
    static constexpr std::array<EnumName, 2> Members{{{"XYAndZ", 0}, {"Slerp", 1}}};
};
template <>
struct SaveDataEnum<LightShape> {
    static constexpr std::array<EnumName, 3> Members{{{"Cone", 0}, {"Pyramid", 1}, {"Box", 2}}};
};
template <>
struct SaveDataEnum<Engine::LightType> {
    static constexpr std::array<EnumName, 3> Members{{{"Spot", 0}, {"Directional", 1}, {"Point", 2}}};
};
template <>
struct SaveDataEnum<Engine::ConfigurableJointMotion> {
    static constexpr std::array<EnumName, 3> Members{{{"Locked", 0}, {"Limited", 1}, {"Free", 2}}};
};

namespace detail {

// The text form of a member of type T.
template <class T>
using TextForm = void (*)(SaveDataVisitor&, const char*, T&);

// The text form each member type has unless its field names another.
inline void VisitField(SaveDataVisitor& v, const char* name, bool& value) { v.Bool(name, value); }
inline void VisitField(SaveDataVisitor& v, const char* name, float& value) { v.Float(name, value); }
inline void VisitField(SaveDataVisitor& v, const char* name, int& value) { v.Int(name, value); }
inline void VisitField(SaveDataVisitor& v, const char* name, std::uint8_t& value) { v.Byte(name, value); }
inline void VisitField(SaveDataVisitor& v, const char* name, std::optional<std::string>& value) {
    v.String(name, value);
}
inline void VisitField(SaveDataVisitor& v, const char* name, std::vector<std::optional<std::string>>& value) {
    v.StringList(name, value);
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::Vector3& value) {
    VisitVector3(v, name, value);
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::Quaternion& value) {
    VisitQuaternion(v, name, value);
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::Color& value) {
    VisitColor(v, name, value);
}
template <class E>
requires std::is_enum_v<E>
void VisitField(SaveDataVisitor& v, const char* name, E& value) { VisitEnum(v, name, value); }
inline void VisitField(SaveDataVisitor& v, const char* name, SoftJointLimitSpring& value) {
    v.Struct(name, [&value](SaveDataVisitor& m) {
        m.Float("damper", value.damper);
        m.Float("spring", value.spring);
    });
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::SoftJointLimit& value) {
    v.Struct(name, [&value](SaveDataVisitor& m) {
        m.Float("bounciness", value.bounciness);
        m.Float("contactDistance", value.contactDistance);
        m.Float("limit", value.limit);
    });
}
inline void VisitField(SaveDataVisitor& v, const char* name, JointDrive& value) {
    v.Struct(name, [&value](SaveDataVisitor& m) {
        m.Float("maximumForce", value.maximumForce);
        m.Float("positionDamper", value.positionDamper);
        m.Float("positionSpring", value.positionSpring);
    });
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::JointLimits& value) {
    v.Struct(name, [&value](SaveDataVisitor& m) {
        m.Float("bounceMinVelocity", value.bounceMinVelocity);
        m.Float("bounciness", value.bounciness);
        m.Float("contactDistance", value.contactDistance);
        m.Float("max", value.max);
        m.Float("min", value.min);
    });
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::JointMotor& value) {
    v.Struct(name, [&value](SaveDataVisitor& m) {
        m.Float("force", value.force);
        m.Bool("freeSpin", value.freeSpin);
        m.Float("targetVelocity", value.targetVelocity);
    });
}
inline void VisitField(SaveDataVisitor& v, const char* name, Engine::JointSpring& value) {
    v.Struct(name, [&value](SaveDataVisitor& m) {
        m.Float("damper", value.damper);
        m.Float("spring", value.spring);
        m.Float("targetPosition", value.targetPosition);
    });
}
// A number that the format writes by the name of an enumeration member it stands for.
template <const auto& Names>
void VisitNumberByName(SaveDataVisitor& v, const char* name, int& value) {
    v.Enum(name, value, Names);
}

// What copying a field may use besides the record and the component.
struct RecordContext {
    ActivityPartSaveData& parent;
    ObjectReferenceStructure& structure;
};

// The target of a record whose component copies the record itself, or that has no component.
struct NoComponent {};

template <class Record, class Target>
struct RecordField {
    using Save = std::function<void(Record&, Target&, RecordContext)>;
    using Load = std::function<void(const Record&, Target&, RecordContext)>;

    const char* name;
    std::function<void(Record&, SaveDataVisitor&)> text;
    Save save;  // empty: not taken from the component
    Load load;  // empty: not put back on the component

    // Sets or replaces how the field is taken from the component.
    RecordField Saving(Save rule) && {
        save = std::move(rule);
        return std::move(*this);
    }
    // Sets or replaces how the field is put back on the component.
    RecordField Loading(Load rule) && {
        load = std::move(rule);
        return std::move(*this);
    }
};

// The ways to bind a field of Record to its component Target.
template <class Record, class Target = NoComponent>
struct Bind {
    using Field = RecordField<Record, Target>;

    // Kept in the record only: the component copies it itself, or nothing does.
    template <class T>
    static Field Stored(const char* name, T Record::*member, TextForm<T> form = &VisitField) {
        return Field{
            name, [name, member, form](Record& r, SaveDataVisitor& v) { form(v, name, r.*member); }, {}, {}};
    }
    // Copied as is both ways through a public member of the component.
    template <class T, class F>
    static Field Member(const char* name, T Record::*member, F field) {
        return Stored(name, member)
            .Saving(
                [member, field](Record& r, Target& t, RecordContext) { r.*member = std::invoke(field, t); })
            .Loading([member, field](const Record& r, Target& t, RecordContext) {
                std::invoke(field, t) = r.*member;
            });
    }
    // Copied as is both ways through the component's getter and setter.
    template <class T, class Get, class Set>
    static Field Property(const char* name, T Record::*member, Get get, Set set) {
        return Stored(name, member)
            .Saving([member, get](Record& r, Target& t, RecordContext) { r.*member = std::invoke(get, t); })
            .Loading(
                [member, set](const Record& r, Target& t, RecordContext) { std::invoke(set, t, r.*member); });
    }
    // Taken from the component's getter or public member; put back by a rule of its own, or not at all.
    template <class T, class Get>
    static Field Saved(const char* name, T Record::*member, Get get) {
        return Stored(name, member).Saving([member, get](Record& r, Target& t, RecordContext) {
            r.*member = std::invoke(get, t);
        });
    }
    // Written with a fixed value that peers expect; nothing on the component to take it from or put it on.
    template <class T>
    static Field Written(const char* name, T Record::*member, std::type_identity_t<T> value) {
        return Stored(name, member).Saving([member, value](Record& r, Target&, RecordContext) {
            r.*member = value;
        });
    }
};

// The own fields of one record class. Binding a name twice is a programming error, found when the table is
// made.
template <class Record, class Target = NoComponent>
class RecordFields {
public:
    using Field = RecordField<Record, Target>;

    RecordFields(std::initializer_list<Field> fields) : _fields(fields) {
        for (std::size_t i = 0; i < _fields.size(); ++i) _byName.push_back(i);
        std::ranges::sort(_byName, {}, [this](std::size_t i) { return std::string_view(_fields[i].name); });
        auto twice = std::ranges::adjacent_find(
            _byName, {}, [this](std::size_t i) { return std::string_view(_fields[i].name); });
        if (twice != _byName.end()) {
            throw std::logic_error(std::string(Record::StaticClassName) + " binds " + _fields[*twice].name +
                                   " twice");
        }
    }

    // The class's own members in their stored order.
    void Visit(Record& record, SaveDataVisitor& visitor) const {
        visitor.BeginClass(Record::StaticClassName);
        for (std::size_t i : _byName) _fields[i].text(record, visitor);
    }
    // A component of another kind than the record's is std::bad_cast.
    void Save(Record& record, Engine::Component& component, RecordContext context) const {
        auto& target = dynamic_cast<Target&>(component);
        for (const Field& field : _fields) {
            if (field.save) field.save(record, target, context);
        }
    }
    void Load(const Record& record, Engine::Component& component, RecordContext context) const {
        auto& target = dynamic_cast<Target&>(component);
        for (const Field& field : _fields) {
            if (field.load) field.load(record, target, context);
        }
    }

private:
    std::vector<Field> _fields;
    std::vector<std::size_t> _byName;
};

template <class Base, class Record>
void SaveBase(Record& record, Engine::Component& component, RecordContext context) {
    if constexpr (!std::is_same_v<Base, ZyvoComponentSaveData>) {
        record.Base::SaveStageTypeData(component, context.parent, context.structure);
    }
}

template <class Base, class Record>
void LoadBase(Record& record, Engine::Component*& component, RecordContext context) {
    if constexpr (!std::is_same_v<Base, ZyvoComponentSaveData>) {
        record.Base::LoadStageTypeData(component, context.parent, context.structure);
    }
}

}  // namespace detail
}  // namespace Zyvo::Training

// A record's member walk: its base's members, then its own fields.
#define ZYVO_RECORD_MEMBERS(Record, Base, fields)         \
    static_assert(std::is_base_of_v<Base, Record>);       \
    void Record::VisitMembers(SaveDataVisitor& visitor) { \
        Base::VisitMembers(visitor);                      \
        fields.Visit(*this, visitor);                     \
    }

// A record's capture and restore: its base's fields, then its own.
#define ZYVO_RECORD_COPIES(Record, Base, fields)                                                \
    void Record::SaveStageTypeData(Engine::Component& component, ActivityPartSaveData& parent,  \
                                   ObjectReferenceStructure& structure) {                       \
        detail::SaveBase<Base>(*this, component, {parent, structure});                          \
        fields.Save(*this, component, {parent, structure});                                     \
    }                                                                                           \
    void Record::LoadStageTypeData(Engine::Component*& component, ActivityPartSaveData& parent, \
                                   ObjectReferenceStructure& structure) {                       \
        detail::LoadBase<Base>(*this, component, {parent, structure});                          \
        fields.Load(*this, *component, {parent, structure});                                    \
    }
