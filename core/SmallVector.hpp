#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Zyvo {

// A vector that keeps its first N elements inline, so short lists never allocate.
template <class T, std::size_t N>
class SmallVector {
public:
    SmallVector() = default;
    SmallVector(const SmallVector& other) { Append(other); }
    SmallVector(SmallVector&& other) noexcept { MoveFrom(std::move(other)); }
    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            clear();
            Append(other);
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept {
        if (this != &other) {
            clear();
            Release();
            MoveFrom(std::move(other));
        }
        return *this;
    }
    ~SmallVector() {
        clear();
        Release();
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* begin() { return _data; }
    T* end() { return _data + _size; }
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }
    T& operator[](std::size_t i) { return _data[i]; }
    const T& operator[](std::size_t i) const { return _data[i]; }
    T& back() { return _data[_size - 1]; }

    template <class... A>
    T& emplace_back(A&&... args) {
        if (_size == _capacity) Grow(_capacity * 2);
        T* slot = std::construct_at(_data + _size, std::forward<A>(args)...);
        ++_size;
        return *slot;
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    // Removes the element at index, keeping the order of the rest.
    void erase(std::size_t index) {
        for (std::size_t i = index + 1; i < _size; ++i) _data[i - 1] = std::move(_data[i]);
        pop_back();
    }
    void pop_back() { std::destroy_at(_data + --_size); }
    void clear() {
        std::destroy(_data, _data + _size);
        _size = 0;
    }

private:
    T* Inline() { return std::launder(reinterpret_cast<T*>(_inline)); }
    bool IsInline() const { return _data == reinterpret_cast<const T*>(_inline); }
    void Release() {
        if (!IsInline()) ::operator delete (_data, std::align_val_t{alignof(T)});
        _data = Inline();
        _capacity = N;
    }
    void Grow(std::size_t capacity) {
        T* fresh = static_cast<T*>(::operator new (capacity * sizeof(T), std::align_val_t{alignof(T)}));
        std::uninitialized_move(_data, _data + _size, fresh);
        std::destroy(_data, _data + _size);
        if (!IsInline()) ::operator delete (_data, std::align_val_t{alignof(T)});
        _data = fresh;
        _capacity = capacity;
    }
    void Append(const SmallVector& other) {
        for (const T& item : other) emplace_back(item);
    }
    void MoveFrom(SmallVector&& other) {
        if (other.IsInline()) {
            for (T& item : other) emplace_back(std::move(item));
            other.clear();
        } else {
            _data = other._data;
            _size = other._size;
            _capacity = other._capacity;
            other._data = other.Inline();
            other._size = 0;
            other._capacity = N;
        }
    }

    alignas(T) unsigned char _inline[sizeof(T) * N];
    T* _data = Inline();
    std::size_t _size = 0;
    std::size_t _capacity = N;
};

}  // namespace Zyvo
