#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// Both holders below keep their value on the heap: a class may then hold members of its own class, and a
// header declaring a class needs only a declaration of its member classes, which keeps the model's many
// headers cheap to compile. They copy deeply and compare by value.

// An optional object member: absent, or one owned object. Used like std::optional.
template <class T>
class Box {
public:
    Box() noexcept = default;
    Box(const T& value) : _value(new T(value)) {}
    Box(T&& value) : _value(new T(std::move(value))) {}
    Box(std::nullopt_t) noexcept {}
    Box(const Box& other) : _value(other._value ? new T(*other._value) : nullptr) {}
    Box(Box&& other) noexcept : _value(std::exchange(other._value, nullptr)) {}
    Box& operator=(const Box& other) {
        if (this != &other) {
            T* copy = other._value ? new T(*other._value) : nullptr;
            delete _value;
            _value = copy;
        }
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        if (this != &other) {
            delete _value;
            _value = std::exchange(other._value, nullptr);
        }
        return *this;
    }
    Box& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~Box() { delete _value; }

    bool has_value() const noexcept { return _value != nullptr; }
    explicit operator bool() const noexcept { return _value != nullptr; }

    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return _value; }
    const T* operator->() const { return _value; }
    T* get() noexcept { return _value; }
    const T* get() const noexcept { return _value; }

    T& value() {
        if (!_value) throw InvalidOperationException("Nullable object must have a value.");
        return *_value;
    }
    const T& value() const {
        if (!_value) throw InvalidOperationException("Nullable object must have a value.");
        return *_value;
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        T* fresh = new T(std::forward<Args>(args)...);
        delete _value;
        _value = fresh;
        return *_value;
    }
    void reset() noexcept {
        delete _value;
        _value = nullptr;
    }

    friend bool operator==(const Box& a, const Box& b) {
        if (!a._value || !b._value) return !a._value && !b._value;
        return *a._value == *b._value;
    }

private:
    T* _value = nullptr;
};

// A list member: absent, or present with its items in document order, possibly none. Used like
// std::optional<std::vector<T>>: `if (list) for (auto& item : *list)`, `list->size()`, `list.emplace()`.
template <class T>
class List {
public:
    using Items = std::vector<T>;

    List() noexcept = default;
    List(Items items) : _items(new Items(std::move(items))) {}
    List(std::nullopt_t) noexcept {}
    List(const List& other) : _items(other._items ? new Items(*other._items) : nullptr) {}
    List(List&& other) noexcept : _items(std::exchange(other._items, nullptr)) {}
    List& operator=(const List& other) {
        if (this != &other) {
            Items* copy = other._items ? new Items(*other._items) : nullptr;
            delete _items;
            _items = copy;
        }
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            delete _items;
            _items = std::exchange(other._items, nullptr);
        }
        return *this;
    }
    List& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~List() { delete _items; }

    bool has_value() const noexcept { return _items != nullptr; }
    explicit operator bool() const noexcept { return _items != nullptr; }

    Items& operator*() { return *_items; }
    const Items& operator*() const { return *_items; }
    Items* operator->() { return _items; }
    const Items* operator->() const { return _items; }

    Items& value() {
        if (!_items) throw InvalidOperationException("Nullable object must have a value.");
        return *_items;
    }
    const Items& value() const {
        if (!_items) throw InvalidOperationException("Nullable object must have a value.");
        return *_items;
    }

    // Makes the list present and empty.
    Items& emplace() {
        Items* fresh = new Items();
        delete _items;
        _items = fresh;
        return *_items;
    }
    void reset() noexcept {
        delete _items;
        _items = nullptr;
    }

    friend bool operator==(const List& a, const List& b) {
        if (!a._items || !b._items) return !a._items && !b._items;
        return *a._items == *b._items;
    }

private:
    Items* _items = nullptr;
};

}  // namespace Zyvo::Isa95::B2MML::v0600
