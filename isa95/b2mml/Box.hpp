#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"
#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// The holders below keep their value on the heap: a class may then hold members of its own class, and a
// header declaring a class needs only a declaration of its member classes, which keeps the model's many
// headers cheap to compile. They copy deeply and compare by value.
//
// A Box keeps an object of a class derived from its declared one whole: it remembers the object's class and
// copies, compares and deletes it through that class's description. So do the lists of the classes that
// others derive from (HasDerivedClasses), which hold each such item on its own. Only the classes of the model
// can be held this way.
//
// Trees built in code may nest deeper than the stack allows to recurse: copying, comparing and destroying go
// a bounded number of levels deep at a time and leave the deeper work to the outermost holder of the thread.

namespace detail {

// The work a holder hands to the functions below, with the function that does it.
using DeleteFunction = void (*)(void* object);
using CopyFunction = void (*)(void* to, const void* from);  // fills the empty holder `to` from `from`
using EqualFunction = bool (*)(const void* a, const void* b);

void DeleteHeld(void* object, DeleteFunction destroy) noexcept;
// After an exception `to` may be partly filled; the caller empties it.
void CopyHeld(void* to, const void* from, CopyFunction copy);
bool EqualHeld(const void* a, const void* b, EqualFunction equal) noexcept;

// The part of class `target` of an object of class `objectClass`, which derives from it.
inline void* BasePart(const ClassInfo& objectClass, const ClassInfo& target, void* object) noexcept {
    for (const ClassInfo* level = &objectClass; level != &target; level = level->Base) {
        object = level->ToBase(object);
    }
    return object;
}

template <class T>
void DeleteAs(void* object) {
    delete static_cast<T*>(object);
}

template <class T>
bool EqualAs(const void* a, const void* b) {
    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}

}  // namespace detail

// What a Box holds, read by the JSON codec without knowing the type: the whole object, null when absent, and
// its class when that is derived from the declared one.
struct HeldBox {
    void* _held = nullptr;
    const ClassInfo* _class = nullptr;
};

inline const void* HeldObject(const void* box) noexcept { return static_cast<const HeldBox*>(box)->_held; }
// The class of what a Box holds; null when it is the declared class.
inline const ClassInfo* HeldClass(const void* box) noexcept {
    return static_cast<const HeldBox*>(box)->_class;
}

// What a List holds: its items, null when absent.
struct HeldList {
    void* _held = nullptr;
};

inline bool ListPresent(const void* list) noexcept {
    return static_cast<const HeldList*>(list)->_held != nullptr;
}

// An optional object member: absent, or one owned object. Used like std::optional.
template <class T>
class Box : private HeldBox {
public:
    Box() noexcept = default;
    Box(const T& value) { _held = new T(value); }
    Box(T&& value) { _held = new T(std::move(value)); }
    // An object of a class of the model derived from T, kept with all its members.
    template <class D>
    requires(std::derived_from<std::remove_cvref_t<D>, T> && !std::same_as<std::remove_cvref_t<D>, T>)
        Box(D&& value) {
        using Derived = std::remove_cvref_t<D>;
        _held = static_cast<void*>(new Derived(std::forward<D>(value)));
        _class = &ClassOf<Derived>();
    }
    Box(std::nullopt_t) noexcept {}
    Box(const Box& other) {
        if (!other._held) return;
        try {
            detail::CopyHeld(this, &other, &CopyInto);
        } catch (...) {
            reset();
            throw;
        }
    }
    Box(Box&& other) noexcept : HeldBox(std::exchange(static_cast<HeldBox&>(other), HeldBox())) {}
    Box& operator=(const Box& other) {
        if (this != &other) *this = Box(other);
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        if (this != &other) {
            reset();
            static_cast<HeldBox&>(*this) = std::exchange(static_cast<HeldBox&>(other), HeldBox());
        }
        return *this;
    }
    Box& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~Box() { reset(); }

    bool has_value() const noexcept { return _held != nullptr; }
    explicit operator bool() const noexcept { return _held != nullptr; }

    T& operator*() { return *get(); }
    const T& operator*() const { return *get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }
    // The declared part of the held object.
    T* get() noexcept { return static_cast<T*>(Part()); }
    const T* get() const noexcept { return static_cast<const T*>(Part()); }

    T& value() {
        if (!_held) throw InvalidOperationException("Nullable object must have a value.");
        return *get();
    }
    const T& value() const {
        if (!_held) throw InvalidOperationException("Nullable object must have a value.");
        return *get();
    }

    // A new object of the declared class.
    template <class... Args>
    T& emplace(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        reset();
        _held = object;
        return *object;
    }
    void reset() noexcept {
        if (!_held) return;
        void* held = std::exchange(_held, nullptr);
        const ClassInfo* heldClass = std::exchange(_class, nullptr);
        detail::DeleteHeld(held, heldClass ? heldClass->Ops->Delete : &detail::DeleteAs<T>);
    }

    friend bool operator==(const Box& a, const Box& b) {
        if (!a._held || !b._held) return !a._held && !b._held;
        if (a._class != b._class) return false;
        return detail::EqualHeld(a._held, b._held, a._class ? a._class->Ops->Equal : &detail::EqualAs<T>);
    }

private:
    void* Part() const noexcept { return _class ? detail::BasePart(*_class, ClassOf<T>(), _held) : _held; }

    static void CopyInto(void* to, const void* from) {
        auto& target = *static_cast<Box*>(to);
        const auto& source = *static_cast<const Box*>(from);
        if (source._class) {
            target._held = source._class->Ops->Clone(source._held);
        } else {
            target._held = new T(*static_cast<const T*>(source._held));
        }
        target._class = source._class;
    }
};

// The items of a list of a class that others derive from: like std::vector<T>, but each item is held on its
// own, so that one of a derived class keeps all its members.
template <class T>
class HeldItems {
    template <bool Const>
    class Iterator {
        using Base = std::conditional_t<Const, typename std::vector<Box<T>>::const_iterator,
                                        typename std::vector<Box<T>>::iterator>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        Iterator() = default;
        explicit Iterator(Base at) : _at(at) {}
        operator Iterator<true>() const { return Iterator<true>(_at); }

        reference operator*() const { return **_at; }
        pointer operator->() const { return _at->get(); }
        reference operator[](difference_type n) const { return *_at[n]; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_at++); }
        Iterator& operator--() {
            --_at;
            return *this;
        }
        Iterator operator--(int) { return Iterator(_at--); }
        Iterator& operator+=(difference_type n) {
            _at += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            _at -= n;
            return *this;
        }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a._at - b._at; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._at == b._at; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a._at <=> b._at; }

        Base _at{};
    };

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    HeldItems() = default;
    HeldItems(std::vector<T> items) {
        _items.reserve(items.size());
        for (T& item : items) _items.emplace_back(std::move(item));
    }
    HeldItems(std::initializer_list<T> items) : HeldItems(std::vector<T>(items)) {}

    std::size_t size() const noexcept { return _items.size(); }
    bool empty() const noexcept { return _items.empty(); }
    void reserve(std::size_t count) { _items.reserve(count); }
    void clear() noexcept { _items.clear(); }

    T& operator[](std::size_t index) { return *_items[index]; }
    const T& operator[](std::size_t index) const { return *_items[index]; }
    T& at(std::size_t index) { return *_items.at(index); }
    const T& at(std::size_t index) const { return *_items.at(index); }
    T& front() { return *_items.front(); }
    const T& front() const { return *_items.front(); }
    T& back() { return *_items.back(); }
    const T& back() const { return *_items.back(); }

    iterator begin() noexcept { return iterator(_items.begin()); }
    iterator end() noexcept { return iterator(_items.end()); }
    const_iterator begin() const noexcept { return const_iterator(_items.begin()); }
    const_iterator end() const noexcept { return const_iterator(_items.end()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    // A T, or an object of a class of the model derived from T.
    template <class U>
    requires std::derived_from<std::remove_cvref_t<U>, T>
    void push_back(U&& item) { _items.emplace_back(std::forward<U>(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        Box<T> item;
        T& object = item.emplace(std::forward<Args>(args)...);
        _items.push_back(std::move(item));
        return object;
    }
    void pop_back() { _items.pop_back(); }
    iterator erase(const_iterator at) { return iterator(_items.erase(at._at)); }
    iterator erase(const_iterator first, const_iterator last) {
        return iterator(_items.erase(first._at, last._at));
    }

    // Each item held as the box it lives in: what the JSON codec reads.
    const Box<T>& Holder(std::size_t index) const { return _items[index]; }

    friend bool operator==(const HeldItems& a, const HeldItems& b) = default;

private:
    std::vector<Box<T>> _items;
};

// A list member: absent, or present with its items in document order, possibly none. Used like
// std::optional<std::vector<T>>: `if (list) for (auto& item : *list)`, `list->size()`, `list.emplace()`.
template <class T>
class List : private HeldList {
public:
    using Items = std::conditional_t<HasDerivedClasses<T>, HeldItems<T>, std::vector<T>>;

    List() noexcept = default;
    List(Items items) { _held = new Items(std::move(items)); }
    template <class U = T>
    requires(std::same_as<U, T> && !std::same_as<Items, std::vector<U>>) List(std::vector<U> items) {
        _held = new Items(std::move(items));
    }
    List(std::nullopt_t) noexcept {}
    List(const List& other) {
        if (!other._held) return;
        try {
            detail::CopyHeld(this, &other, &CopyInto);
        } catch (...) {
            reset();
            throw;
        }
    }
    List(List&& other) noexcept { _held = std::exchange(other._held, nullptr); }
    List& operator=(const List& other) {
        if (this != &other) *this = List(other);
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            reset();
            _held = std::exchange(other._held, nullptr);
        }
        return *this;
    }
    List& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~List() { reset(); }

    bool has_value() const noexcept { return _held != nullptr; }
    explicit operator bool() const noexcept { return _held != nullptr; }

    Items& operator*() { return *get(); }
    const Items& operator*() const { return *get(); }
    Items* operator->() { return get(); }
    const Items* operator->() const { return get(); }

    Items& value() {
        if (!_held) throw InvalidOperationException("Nullable object must have a value.");
        return *get();
    }
    const Items& value() const {
        if (!_held) throw InvalidOperationException("Nullable object must have a value.");
        return *get();
    }

    // Makes the list present and empty.
    Items& emplace() {
        auto* items = new Items();
        reset();
        _held = items;
        return *items;
    }
    void reset() noexcept {
        if (_held) detail::DeleteHeld(std::exchange(_held, nullptr), &detail::DeleteAs<Items>);
    }

    friend bool operator==(const List& a, const List& b) {
        if (!a._held || !b._held) return !a._held && !b._held;
        return detail::EqualHeld(a._held, b._held, &detail::EqualAs<Items>);
    }

private:
    Items* get() noexcept { return static_cast<Items*>(_held); }
    const Items* get() const noexcept { return static_cast<const Items*>(_held); }

    static void CopyInto(void* to, const void* from) {
        static_cast<List*>(to)->_held = new Items(*static_cast<const List*>(from)->get());
    }
};

}  // namespace Zyvo::Isa95::B2MML::v0600
