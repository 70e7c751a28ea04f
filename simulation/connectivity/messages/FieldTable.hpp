#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"
#include "simulation/connectivity/messages/FieldAnnotations.hpp"
#include "simulation/connectivity/messages/FieldValue.hpp"

namespace Zyvo::Util::Messages {

// One member of a record type, as the class-data mapper reads and writes it.
struct FieldMember {
    std::string name;
    // The table the member belongs to: its accessors are only ever given records of that table.
    const FieldTable* owner = nullptr;
    // A list of values or of records (a byte-array member is a single value).
    bool isList = false;
    // Carries Zyvo.Field.HiddenField.
    bool hidden = false;
    // Holds nested records rather than values.
    bool holdsRecords = false;
    // The kind of the value, or of each element of a list of values.
    FieldValue::Kind kind = FieldValue::Kind::None;
    std::string displayName;
    std::string description;

    // Values. A single member is read with get and stored with set; a list is read with count and getAt,
    // and set appends.
    std::function<FieldValue(const BaseMessageDataStructure&)> get;
    std::function<void(BaseMessageDataStructure&, const FieldValue&)> set;
    std::function<std::size_t(const BaseMessageDataStructure&)> count;
    std::function<FieldValue(const BaseMessageDataStructure&, std::size_t)> getAt;
    // Records. getRecord gives the member (single) or its index-th element (list), null when there is none;
    // putRecord stores (single) or appends (list).
    std::function<RecordPtr(const BaseMessageDataStructure&, std::size_t)> getRecord;
    std::function<void(BaseMessageDataStructure&, RecordPtr)> putRecord;
};

// What the mapper needs to know of a record type: its name, how to make a fresh record, and its members.
class FieldTable {
public:
    FieldTable(std::string typeName, std::function<RecordPtr()> create, std::vector<FieldMember> members);
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    // The namespace-qualified class name, with "." between the parts.
    const std::string& TypeName() const { return _typeName; }
    // A fresh record with default members, or null for a type that cannot make one.
    RecordPtr Create() const { return _create ? _create() : nullptr; }
    const FieldMember* Find(std::string_view name) const;
    const std::vector<FieldMember>& Members() const { return _members; }

private:
    std::string _typeName;
    std::function<RecordPtr()> _create;
    std::vector<FieldMember> _members;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};

template <class T>
constexpr FieldValue::Kind KindOf() {
    using K = FieldValue::Kind;
    if constexpr (std::is_same_v<T, std::int32_t>)
        return K::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return K::Int64;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return K::Byte;
    else if constexpr (std::is_same_v<T, char16_t>)
        return K::Char;
    else if constexpr (std::is_same_v<T, float>)
        return K::Float;
    else if constexpr (std::is_same_v<T, double>)
        return K::Double;
    else if constexpr (std::is_same_v<T, Decimal>)
        return K::Decimal;
    else if constexpr (std::is_same_v<T, std::string>)
        return K::Text;
    else if constexpr (std::is_same_v<T, ByteArray>)
        return K::Bytes;
    else
        return K::None;
}

// Stores a value into a member the way the runtime's field setter does: the member's own kind, or a
// narrower number that widens to it without loss; anything else is an argument error.
template <class T>
T Convert(const FieldValue& value, const std::string& member);

[[noreturn]] void ThrowCannotConvert(FieldValue::Kind from, FieldValue::Kind to, const std::string& member);
[[noreturn]] void ThrowIndexOutOfRange();
[[noreturn]] void ThrowWrongRecord(const std::string& member);
}  // namespace detail

// Declares the field table of a record type R, member by member:
//     static const FieldTable& Table() {
//         static const auto table = FieldTableBuilder<Status>("Zyvo.Messages.Demo.Status")
//             .Member("Count", &Status::Count).Member("Hide", &Status::Hide, Zyvo::Field::HiddenField{})
//             .Build();
//         return *table;
//     }
// Members may be numbers, texts, byte arrays, std::shared_ptr of a nested record type, or std::vector of
// any of these but bytes.
template <class R>
class FieldTableBuilder {
public:
    explicit FieldTableBuilder(std::string typeName) : _typeName(std::move(typeName)) {
        if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>) {
            _create = [] { return std::make_shared<R>(); };
        }
    }

    template <class M, class... Marks>
    FieldTableBuilder& Member(std::string name, M R::*pointer, Marks&&... marks) {
        FieldMember member;
        member.name = std::move(name);
        (Mark(member, std::forward<Marks>(marks)), ...);
        Bind<M>(member, pointer);
        _members.push_back(std::move(member));
        return *this;
    }

    // Tables stay where they are built: their members point back at them.
    std::unique_ptr<const FieldTable> Build() {
        return std::make_unique<FieldTable>(_typeName, std::move(_create), std::move(_members));
    }

private:
    static void Mark(FieldMember& m, const Zyvo::Field::HiddenField&) { m.hidden = true; }
    static void Mark(FieldMember& m, Zyvo::Field::FieldDisplayName d) { m.displayName = std::move(d.name); }
    static void Mark(FieldMember& m, Zyvo::Field::FieldDescription d) { m.description = std::move(d.text); }

    static R& Self(BaseMessageDataStructure& record) { return static_cast<R&>(record); }
    static const R& Self(const BaseMessageDataStructure& record) { return static_cast<const R&>(record); }

    template <class M>
    static void Bind(FieldMember& m, M R::*p) {
        if constexpr (detail::KindOf<M>() != FieldValue::Kind::None) {
            m.kind = detail::KindOf<M>();
            m.get = [p](const BaseMessageDataStructure& r) { return FieldValue(Self(r).*p); };
            m.set = [p, name = m.name](BaseMessageDataStructure& r, const FieldValue& v) {
                Self(r).*p = detail::Convert<M>(v, name);
            };
        } else if constexpr (detail::IsShared<M>::value) {
            using E = typename detail::IsShared<M>::Element;
            static_assert(std::is_base_of_v<BaseMessageDataStructure, E>, "a nested member holds records");
            m.holdsRecords = true;
            m.getRecord = [p](const BaseMessageDataStructure& r, std::size_t) -> RecordPtr {
                return Self(r).*p;
            };
            m.putRecord = [p, name = m.name](BaseMessageDataStructure& r, RecordPtr nested) {
                auto typed = std::dynamic_pointer_cast<E>(nested);
                if (nested && !typed) detail::ThrowWrongRecord(name);
                Self(r).*p = std::move(typed);
            };
        } else if constexpr (detail::IsVector<M>::value) {
            using E = typename detail::IsVector<M>::Element;
            m.isList = true;
            m.count = [p](const BaseMessageDataStructure& r) { return (Self(r).*p).size(); };
            if constexpr (detail::IsShared<E>::value) {
                using N = typename detail::IsShared<E>::Element;
                static_assert(std::is_base_of_v<BaseMessageDataStructure, N>,
                              "a nested member holds records");
                m.holdsRecords = true;
                m.getRecord = [p](const BaseMessageDataStructure& r, std::size_t i) -> RecordPtr {
                    const auto& list = Self(r).*p;
                    if (i >= list.size()) detail::ThrowIndexOutOfRange();
                    return list[i];
                };
                m.putRecord = [p, name = m.name](BaseMessageDataStructure& r, RecordPtr nested) {
                    auto typed = std::dynamic_pointer_cast<N>(nested);
                    if (nested && !typed) detail::ThrowWrongRecord(name);
                    (Self(r).*p).push_back(std::move(typed));
                };
            } else {
                static_assert(detail::KindOf<E>() != FieldValue::Kind::None, "unsupported list element type");
                m.kind = detail::KindOf<E>();
                m.getAt = [p](const BaseMessageDataStructure& r, std::size_t i) {
                    const auto& list = Self(r).*p;
                    if (i >= list.size()) detail::ThrowIndexOutOfRange();
                    return FieldValue(list[i]);
                };
                m.set = [p, name = m.name](BaseMessageDataStructure& r, const FieldValue& v) {
                    (Self(r).*p).push_back(detail::Convert<E>(v, name));
                };
            }
        } else {
            static_assert(detail::IsVector<M>::value, "unsupported member type");
        }
    }

    std::string _typeName;
    std::function<RecordPtr()> _create;
    std::vector<FieldMember> _members;
};

template <class T>
T detail::Convert(const FieldValue& value, const std::string& member) {
    using K = FieldValue::Kind;
    constexpr K target = KindOf<T>();
    const K from = value.GetKind();
    if (from == target) return value.As<T>();
    if (from == K::None) return T{};
    if constexpr (std::is_arithmetic_v<T>) {
        auto widens = [&] {
            switch (target) {
                case K::Int32:
                    return from == K::Byte || from == K::Char;
                case K::Int64:
                    return from == K::Int32 || from == K::Byte || from == K::Char;
                case K::Char:
                    return from == K::Byte;
                case K::Float:
                    return from == K::Int32 || from == K::Int64 || from == K::Byte || from == K::Char;
                case K::Double:
                    return from == K::Float || from == K::Int32 || from == K::Int64 || from == K::Byte ||
                           from == K::Char;
                default:
                    return false;
            }
        };
        if (widens()) {
            switch (from) {
                case K::Int32:
                    return static_cast<T>(value.As<std::int32_t>());
                case K::Int64:
                    return static_cast<T>(value.As<std::int64_t>());
                case K::Byte:
                    return static_cast<T>(value.As<std::uint8_t>());
                case K::Char:
                    return static_cast<T>(value.As<char16_t>());
                case K::Float:
                    return static_cast<T>(value.As<float>());
                default:
                    break;
            }
        }
    }
    ThrowCannotConvert(from, target, member);
}

}  // namespace Zyvo::Util::Messages
