/*
 * Gives an item two states: with a class, it owns a deep copy of an object that is cloned,
 * compared and deleted through that class's Ops; without one, it carries only JSON text. The
 * destructor and assignments test _class to tell whether there is an object to delete.
 */
#include "isa95/b2mml/AnyItem.hpp"

#include "core/Exceptions.hpp"
#include "isa95/b2mml/detail/JsonText.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

AnyItem::AnyItem(const ClassInfo& objectClass, const void* object)
    : _class(&objectClass), _object(objectClass.Ops->Clone(object)), _json() {}

AnyItem AnyItem::FromJson(std::string_view json) {
    auto canonical = JsonText::Canonical(json);
    if (!canonical) throw FormatException("Not a JSON value: " + canonical.error().ToString());
    AnyItem item;
    item._json = std::move(*canonical);
    return item;
}

AnyItem::AnyItem(const AnyItem& other)
    : _class(other._class),
      _object(other._class ? other._class->Ops->Clone(other._object) : nullptr),
      _json(other._json) {}

AnyItem::AnyItem(AnyItem&& other) noexcept
    : _class(std::exchange(other._class, nullptr)),
      _object(std::exchange(other._object, nullptr)),
      _json(std::move(other._json)) {
    // Leaves the source equal to a default item, since a moved-from string has no specified
    // content.
    other._json = "{}";
}

AnyItem& AnyItem::operator=(const AnyItem& other) {
    // The copy is made first, so a clone that throws leaves this item unchanged.
    if (this != &other) *this = AnyItem(other);
    return *this;
}

AnyItem& AnyItem::operator=(AnyItem&& other) noexcept {
    if (this != &other) {
        if (_class) _class->Ops->Delete(_object);
        _class = std::exchange(other._class, nullptr);
        _object = std::exchange(other._object, nullptr);
        _json = std::move(other._json);
        other._json = "{}";
    }
    return *this;
}

AnyItem::~AnyItem() {
    if (_class) _class->Ops->Delete(_object);
}

bool operator==(const AnyItem& a, const AnyItem& b) {
    // An object never equals an item known only by its text.
    if (a._class != b._class) return false;
    if (a._class) return a._class->Ops->Equal(a._object, b._object);
    return a._json == b._json;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
