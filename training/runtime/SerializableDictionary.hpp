#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "training/runtime/DictionaryIdentity.hpp"
#include "training/runtime/KeyValuePair.hpp"

namespace Zyvo {

// A map kept as a list of pairs: the list is the stored form and the enumeration order; the lookup map is
// rebuilt from it when needed, the last pair of a key winning (earlier duplicates are dropped from the list,
// with a warning).
template <class TKey, class UValue>
class SerializableDictionary {
    using Identity = detail::DictionaryIdentity<TKey>;
    using Id = typename Identity::type;

public:
    using Pair = KeyValuePair<TKey, UValue>;
    using Map = std::unordered_map<Id, UValue, detail::DictionaryIdentityHash<Id>>;

    const Map& Dictionary() {
        if (_dictionary && !_dictionary->empty()) return *_dictionary;
        Map rebuilt;
        for (std::size_t i = _serializedValues.size(); i-- > 0;) {
            const Pair& pair = _serializedValues[i];
            if (rebuilt.contains(Identity::Of(pair._key))) {
                Engine::Console::LogWarning("Dropping the earlier pair of key '" + Identity::Text(pair._key) +
                                            "' at position " + ToText(static_cast<std::int64_t>(i)) +
                                            " of the stored pairs.");
                _serializedValues.erase(_serializedValues.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            rebuilt.emplace(Identity::Of(pair._key), pair._value);
        }
        _dictionary = std::move(rebuilt);
        return *_dictionary;
    }

    int Count() { return static_cast<int>(Dictionary().size()); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const Pair& pair : _serializedValues) keys.push_back(pair._key);
        return keys;
    }
    std::vector<UValue> Values() const {
        std::vector<UValue> values;
        for (const Pair& pair : _serializedValues) values.push_back(pair._value);
        return values;
    }

    // ArgumentException "Duplicate key has been found" for a key held already; nothing changes then.
    void Add(const TKey& key, const UValue& value) {
        Map& map = Mutable();
        if (map.contains(Identity::Of(key))) throw ArgumentException("Duplicate key has been found");
        map.emplace(Identity::Of(key), value);
        _serializedValues.emplace_back(key, value);
    }
    void Add(const Pair& pair) { Add(pair._key, pair._value); }

    void Remove(const TKey& key) {
        Mutable().erase(Identity::Of(key));
        for (auto it = _serializedValues.begin(); it != _serializedValues.end(); ++it) {
            if (Identity::Of(it->_key) == Identity::Of(key)) {
                _serializedValues.erase(it);
                break;
            }
        }
    }

    void Clear() {
        if (_dictionary) _dictionary->clear();
        _serializedValues.clear();
    }

    bool ContainsKey(const TKey& key) { return Dictionary().contains(Identity::Of(key)); }

    // KeyNotFoundException "Key '<key>' not found" for a key that is not held.
    const UValue& operator[](const TKey& key) { return Find(key)->second; }
    const UValue& Get(const TKey& key) { return Find(key)->second; }
    void Set(const TKey& key, UValue value) {
        auto found = Find(key);
        found->second = value;
        for (Pair& pair : _serializedValues) {
            if (Identity::Of(pair._key) == Identity::Of(key)) {
                pair._value = std::move(value);
                break;
            }
        }
    }

    auto begin() const { return _serializedValues.begin(); }
    auto end() const { return _serializedValues.end(); }
    const std::vector<Pair>& Pairs() const { return _serializedValues; }

    // The stored form; a change to it is seen at the next rebuild of an empty map.
    std::vector<Pair> _serializedValues;

private:
    Map& Mutable() {
        Dictionary();
        return *_dictionary;
    }
    typename Map::iterator Find(const TKey& key) {
        Map& map = Mutable();
        auto found = map.find(Identity::Of(key));
        if (found == map.end()) throw KeyNotFoundException("Key '" + Identity::Text(key) + "' not found");
        return found;
    }

    std::optional<Map> _dictionary;
};

}  // namespace Zyvo
