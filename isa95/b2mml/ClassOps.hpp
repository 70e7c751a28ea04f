/*
 * Gives code that holds only untyped pointers and a class description a way to create, copy,
 * compare and fill objects of a class T. Each function casts its pointer back to T, Box<T> or
 * List<T> and does one step, and the constant tables at the end gather the functions by what they
 * work on. The casts are unchecked, so a pointer must address the very type its table was made
 * for.
 */
#pragma once

#include "isa95/b2mml/Box.hpp"
#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// The operations of ClassInfo for one class; used by the generated descriptions, where the class is complete.
template <class T>
struct ClassOpsOf {
    static void* New() { return new T(); }
    static void Delete(void* object) { delete static_cast<T*>(object); }
    static void* Clone(const void* object) { return new T(*static_cast<const T*>(object)); }
    static bool Equal(const void* a, const void* b) {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    }

    static const void* BoxValue(const void* box) { return static_cast<const Box<T>*>(box)->get(); }
    static void* BoxEmplace(void* box) { return &static_cast<Box<T>*>(box)->emplace(); }
    static void BoxReset(void* box) { static_cast<Box<T>*>(box)->reset(); }

    static bool ListPresent(const void* list) { return static_cast<const List<T>*>(list)->has_value(); }
    // An absent list and an empty one both count 0; ListPresent tells them apart.
    static std::size_t ListSize(const void* list) {
        const auto& items = *static_cast<const List<T>*>(list);
        return items ? items->size() : 0;
    }
    // The list must be present and the index below ListSize, because the optional is dereferenced
    // without a check.
    static HeldRef ListItem(const void* list, std::size_t index) {
        const auto& items = **static_cast<const List<T>*>(list);
        // Where T has derived classes, the item's own class is looked up through its holder;
        // otherwise the class is left null.
        if constexpr (HasDerivedClasses<T>) {
            const Box<T>& holder = items.Holder(index);
            return {HeldObject(&holder), HeldClass(&holder)};
        } else {
            return {&items[index], nullptr};
        }
    }
    static void ListAssignEmpty(void* list) { static_cast<List<T>*>(list)->emplace(); }
    // Creates an absent list first, so no ListAssignEmpty is needed before it.
    static void* ListAppend(void* list) {
        auto& items = *static_cast<List<T>*>(list);
        if (!items) items.emplace();
        return &items->emplace_back();
    }
    static void ListReset(void* list) { static_cast<List<T>*>(list)->reset(); }
};

template <class T>
inline constexpr ObjectOps ObjectOpsFor{&ClassOpsOf<T>::New, &ClassOpsOf<T>::Delete, &ClassOpsOf<T>::Clone,
                                        &ClassOpsOf<T>::Equal};

template <class T>
inline constexpr BoxOps BoxOpsFor{&ClassOpsOf<T>::BoxValue, &ClassOpsOf<T>::BoxEmplace,
                                  &ClassOpsOf<T>::BoxReset};

template <class T>
inline constexpr ListOps ListOpsFor{&ClassOpsOf<T>::ListPresent, &ClassOpsOf<T>::ListSize,
                                    &ClassOpsOf<T>::ListItem,    &ClassOpsOf<T>::ListAssignEmpty,
                                    &ClassOpsOf<T>::ListAppend,  &ClassOpsOf<T>::ListReset};

}  // namespace Zyvo::Isa95::B2MML::v0600
