#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// One item of a choice member that takes items of any class (DataSetType.Items and the like). Built in code
// it holds an object of a class of the model; read from JSON, where the text does not name the class, it
// holds the item's JSON text as read (compact, double-quoted).
class AnyItem {
public:
    // An empty object, "{}".
    AnyItem() = default;
    template <class T>
    AnyItem(const T& object) : AnyItem(ClassOf<T>(), &object) {}
    // Copies an object of the given class.
    AnyItem(const ClassInfo& objectClass, const void* object);
    // An item known only by its JSON text, kept in compact form; FormatException when it is not one JSON
    // value.
    static AnyItem FromJson(std::string_view json);

    AnyItem(const AnyItem& other);
    AnyItem(AnyItem&& other) noexcept;
    AnyItem& operator=(const AnyItem& other);
    AnyItem& operator=(AnyItem&& other) noexcept;
    ~AnyItem();

    // The class of the held object; null for an item known only by its JSON text.
    const ClassInfo* Class() const noexcept { return _class; }
    const void* Object() const noexcept { return _object; }
    template <class T>
    const T* As() const noexcept {
        return _class == &ClassOf<T>() ? static_cast<const T*>(_object) : nullptr;
    }
    // The JSON text of an untyped item.
    const std::string& Json() const noexcept { return _json; }

    friend bool operator==(const AnyItem& a, const AnyItem& b);

private:
    const ClassInfo* _class = nullptr;
    void* _object = nullptr;
    std::string _json = "{}";
};

}  // namespace Zyvo::Isa95::B2MML::v0600
