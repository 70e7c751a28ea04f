#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// Both holders below keep their value on the heap: a class may then hold members of its own class, and a
// header declaring a class needs only a declaration of its member classes, which keeps the model's many
// headers cheap to compile. They copy deeply and compare by value.

// The one pointer that Box and List hold, null when absent; the JSON codec reads it without knowing the type.
struct HeldPointer {
    void* _held = nullptr;
};

inline const void* HeldObject(const void* holder) noexcept { return static_cast<const HeldPointer*>(holder)->_held; }

// An optional object member: absent, or one owned object. Used like std::optional.
template <class T>
class Box : private HeldPointer {
public:
    Box() noexcept = default;
    Box(const T& value) { _held = new T(value); }
    Box(T&& value) { _held = new T(std::move(value)); }
    Box(std::nullopt_t) noexcept {}
    Box(const Box& other) { _held = other ? new T(*other) : nullptr; }
    Box(Box&& other) noexcept { _held = std::exchange(other._held, nullptr); }
    Box& operator=(const Box& other) {
        if (this != &other) Replace(other ? new T(*other) : nullptr);
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        if (this != &other) Replace(static_cast<T*>(std::exchange(other._held, nullptr)));
        return *this;
    }
    Box& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~Box() { delete get(); }

    bool has_value() const noexcept { return _held != nullptr; }
    explicit operator bool() const noexcept { return _held != nullptr; }

    T& operator*() { return *get(); }
    const T& operator*() const { return *get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }
    T* get() noexcept { return static_cast<T*>(_held); }
    const T* get() const noexcept { return static_cast<const T*>(_held); }

    T& value() {
        if (!_held) throw InvalidOperationException("Nullable object must have a value.");
        return *get();
    }
    const T& value() const {
        if (!_held) throw InvalidOperationException("Nullable object must have a value.");
        return *get();
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        Replace(new T(std::forward<Args>(args)...));
        return *get();
    }
    void reset() noexcept { Replace(nullptr); }

    friend bool operator==(const Box& a, const Box& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }

private:
    void Replace(T* value) noexcept {
        delete get();
        _held = value;
    }
};

// A list member: absent, or present with its items in document order, possibly none. Used like
// std::optional<std::vector<T>>: `if (list) for (auto& item : *list)`, `list->size()`, `list.emplace()`.
template <class T>
class List : private HeldPointer {
public:
    using Items = std::vector<T>;

    List() noexcept = default;
    List(Items items) { _held = new Items(std::move(items)); }
    List(std::nullopt_t) noexcept {}
    List(const List& other) { _held = other ? new Items(*other) : nullptr; }
    List(List&& other) noexcept { _held = std::exchange(other._held, nullptr); }
    List& operator=(const List& other) {
        if (this != &other) Replace(other ? new Items(*other) : nullptr);
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) Replace(static_cast<Items*>(std::exchange(other._held, nullptr)));
        return *this;
    }
    List& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~List() { delete get(); }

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
        Replace(new Items());
        return *get();
    }
    void reset() noexcept { Replace(nullptr); }

    friend bool operator==(const List& a, const List& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }

private:
    Items* get() noexcept { return static_cast<Items*>(_held); }
    const Items* get() const noexcept { return static_cast<const Items*>(_held); }
    void Replace(Items* items) noexcept {
        delete get();
        _held = items;
    }
};

}  // namespace Zyvo::Isa95::B2MML::v0600
