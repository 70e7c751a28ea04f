#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Util::Collections {

// A hash map that enumerates in insertion order. Stored files and weighted choices walk their entries in
// that order, so it must not depend on the hash.
template <class TKey, class TValue>
class OrderedMap {
public:
    using value_type = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    // Fails with an argument error when the key is present.
    void Add(const TKey& key, TValue value) {
        if (_index.contains(key)) {
            throw ArgumentException("An item with the same key has already been added. Key: " + KeyText(key));
        }
        _index.emplace(key, _items.size());
        _items.emplace_back(key, std::move(value));
    }
    // Replaces the value of a present key in its place, or adds it at the end.
    void Set(const TKey& key, TValue value) {
        if (TValue* present = Find(key)) {
            *present = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }
    bool Remove(const TKey& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(found->second));
        _index.clear();
        for (std::size_t i = 0; i < _items.size(); ++i) _index.emplace(_items[i].first, i);
        return true;
    }
    void Clear() {
        _items.clear();
        _index.clear();
    }

    bool ContainsKey(const TKey& key) const { return _index.contains(key); }
    const TValue* Find(const TKey& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_items[found->second].second;
    }
    TValue* Find(const TKey& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_items[found->second].second;
    }
    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }

    // The text form of a key in error messages.
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return std::string(key);
        } else if constexpr (std::is_floating_point_v<TKey>) {
            return ToText(static_cast<double>(key));
        } else if constexpr (std::is_same_v<TKey, bool>) {
            return ToText(key);
        } else if constexpr (std::is_pointer_v<TKey>) {
            return ToText(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(key)));
        } else {
            return ToText(static_cast<std::int64_t>(key));
        }
    }

private:
    std::vector<value_type> _items;
    std::unordered_map<TKey, std::size_t> _index;
};

}  // namespace Zyvo::Util::Collections
