/*
 * Looks pairs up in both directions through two hash maps that are built from one list of pairs.
 * Lookups, Add, Remove and Set first go through Ensure, which rebuilds the maps from the list when
 * either is empty, so a freshly filled list needs no separate setup call. Add, Remove and Set then
 * change both maps and the list together, so that a later rebuild gives the same contents. Both
 * maps are keyed by what DictionaryIdentity makes of a key or value, while the mapped side holds
 * the real value or key.
 */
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

// A one-to-one map kept as a list of pairs, with a reverse map from value to key. Keys and values are each
// unique; on a rebuild the last pair wins for either, and a pair with a null key or value is reported and
// left out of the maps (it stays in the list).
template <class TKey, class UValue>
class SerializableTwoWayDictionary {
    using KeyIdentity = detail::DictionaryIdentity<TKey>;
    using ValueIdentity = detail::DictionaryIdentity<UValue>;
    using KeyId = typename KeyIdentity::type;
    using ValueId = typename ValueIdentity::type;

public:
    using Pair = KeyValuePair<TKey, UValue>;
    using Map = std::unordered_map<KeyId, UValue, detail::DictionaryIdentityHash<KeyId>>;
    using ReverseMap = std::unordered_map<ValueId, TKey, detail::DictionaryIdentityHash<ValueId>>;

    const Map& Dictionary() {
        Ensure();
        return _dictionary;
    }
    const ReverseMap& ReverseDictionary() {
        Ensure();
        return _reverseDictionary;
    }
    // Counts the forward map, not the list: three stored pairs of which one has a null key give 2.
    int Count() { return static_cast<int>(Dictionary().size()); }

    // Both checks come before the first insertion, so a refused pair leaves the maps and the list
    // as they were. With (a, 1) held, adding (a, 2) fails on the key and (b, 1) fails on the
    // value.
    void Add(const TKey& key, const UValue& value) {
        Ensure();
        if (_dictionary.contains(KeyIdentity::Of(key)))
            throw ArgumentException("Duplicate key has been found");
        if (_reverseDictionary.contains(ValueIdentity::Of(value))) {
            throw ArgumentException("Duplicate value has been found");
        }
        _dictionary.emplace(KeyIdentity::Of(key), value);
        _reverseDictionary.emplace(ValueIdentity::Of(value), key);
        _serializedValues.emplace_back(key, value);
    }

    void Remove(const TKey& key) {
        Ensure();
        auto forward = _dictionary.find(KeyIdentity::Of(key));
        if (forward == _dictionary.end()) {
            throw KeyNotFoundException("Key " + KeyIdentity::Text(key) +
                                       " could not be removed because it was not found.");
        }
        // The reverse entry is looked up before anything is erased: forward->second is needed to
        // find it, and a throw here must leave both maps unchanged.
        auto reverse = _reverseDictionary.find(ValueIdentity::Of(forward->second));
        if (reverse == _reverseDictionary.end()) {
            throw KeyNotFoundException("Value " + ValueIdentity::Text(forward->second) +
                                       " could not be removed because it was not found.");
        }
        _reverseDictionary.erase(reverse);
        _dictionary.erase(forward);
        for (auto it = _serializedValues.begin(); it != _serializedValues.end(); ++it) {
            if (KeyIdentity::Of(it->_key) == KeyIdentity::Of(key)) {
                // Erasing invalidates the iterator, so the loop has to stop here. One match is
                // enough because keys are unique.
                _serializedValues.erase(it);
                break;
            }
        }
    }

    void Clear() {
        _dictionary.clear();
        _reverseDictionary.clear();
        // The list must be emptied too, or the next call to Ensure would fill the maps from it
        // again.
        _serializedValues.clear();
    }

    bool ContainsKey(const TKey& key) { return Dictionary().contains(KeyIdentity::Of(key)); }
    bool ContainsValue(const UValue& value) { return ReverseDictionary().contains(ValueIdentity::Of(value)); }

    // KeyNotFoundException "Key '<key>' not found" for a key that is not held.
    const UValue& operator[](const TKey& key) { return Get(key); }
    // The returned reference points into the map entry. A later Set on the key changes what it
    // reads, and Remove, Clear or a rebuild leaves it dangling.
    const UValue& Get(const TKey& key) {
        Ensure();
        auto found = _dictionary.find(KeyIdentity::Of(key));
        if (found == _dictionary.end())
            throw KeyNotFoundException("Key '" + KeyIdentity::Text(key) + "' not found");
        return found->second;
    }
    // Replaces the value of a key that is already held; a new key has to go through Add. All
    // lookups and checks come before the first change, so a throw leaves the old pairing whole.
    void Set(const TKey& key, const UValue& value) {
        Ensure();
        auto found = _dictionary.find(KeyIdentity::Of(key));
        if (found == _dictionary.end())
            throw KeyNotFoundException("Key '" + KeyIdentity::Text(key) + "' not found");
        auto current = _reverseDictionary.find(ValueIdentity::Of(found->second));
        if (current == _reverseDictionary.end()) {
            throw KeyNotFoundException("Value '" + ValueIdentity::Text(found->second) +
                                       "' not found in reverse dictionary");
        }
        // A value held by any key is refused, the key's own present value included. With (a, 1)
        // and (b, 2), setting a to 2 throws and setting a to 3 works.
        if (_reverseDictionary.contains(ValueIdentity::Of(value))) {
            throw ArgumentException("Value '" + ValueIdentity::Text(value) +
                                    "' is already in reverse dictionary");
        }
        // The old value must leave the reverse map, otherwise it would still lead back to this key
        // after the forward entry has moved on.
        _reverseDictionary.erase(current);
        found->second = value;
        _reverseDictionary.emplace(ValueIdentity::Of(value), key);
        // The list is brought in line as well, since a rebuild reads only the list and would bring
        // the old value back.
        for (Pair& pair : _serializedValues) {
            if (KeyIdentity::Of(pair._key) == KeyIdentity::Of(key)) {
                pair._value = value;
                break;
            }
        }
    }

    // KeyNotFoundException "Value '<value>' not found in reverse dictionary" for a value that is not held.
    const TKey& GetKeyFromValue(const UValue& value) {
        Ensure();
        auto found = _reverseDictionary.find(ValueIdentity::Of(value));
        if (found == _reverseDictionary.end()) {
            throw KeyNotFoundException("Value '" + ValueIdentity::Text(value) +
                                       "' not found in reverse dictionary");
        }
        // Refers to the key stored in the reverse entry, which Set replaces when it gives that key
        // another value. Copy the key if it has to outlast such a change.
        return found->second;
    }

    // Iteration runs over the list in stored order and does not call Ensure, so before the first
    // rebuild it can still show pairs that the rebuild will drop.
    auto begin() const { return _serializedValues.begin(); }
    auto end() const { return _serializedValues.end(); }
    const std::vector<Pair>& Pairs() const { return _serializedValues; }

    // Open to direct editing, but filled maps do not notice such an edit. Call
    // RepopulateDictionaries afterwards to bring them in line.
    std::vector<Pair> _serializedValues;

    // Rebuilds both maps from the list, from its last pair to its first.
    void RepopulateDictionaries() {
        // The new maps are built aside and moved in at the end, so the members never hold a
        // half-built state.
        Map forward;
        ReverseMap reverse;
        // Counting down lets the last pair win and keeps the indexes still to be visited valid
        // after an erase. For (a, 1), (b, 2), (a, 3) it takes (a, 3), then (b, 2), then erases (a,
        // 1), leaving two pairs in their old order.
        for (std::size_t i = _serializedValues.size(); i-- > 0;) {
            const Pair& pair = _serializedValues[i];
            bool nullKey = KeyIdentity::IsNull(pair._key), nullValue = ValueIdentity::IsNull(pair._value);
            if (nullKey || nullValue) {
                Engine::Console::LogError("Key or Value is null in Dictionary! i = " +
                                          ToText(static_cast<std::int64_t>(i)));
                if (nullKey) {
                    Engine::Console::LogError("Trying to repopulate dictionary but the key to value '" +
                                              ValueIdentity::Text(pair._value) + "' is null!");
                } else {
                    Engine::Console::LogError("Trying to repopulate dictionary but the value to key '" +
                                              KeyIdentity::Text(pair._key) + "' is null!");
                }
                continue;
            }
            if (forward.contains(KeyIdentity::Of(pair._key)) ||
                reverse.contains(ValueIdentity::Of(pair._value))) {
                // The warning has to come before the erase, because pair refers into the list and
                // would no longer name the dropped element afterwards.
                Engine::Console::LogWarning("Dropping the earlier pair of key '" +
                                            KeyIdentity::Text(pair._key) + "' at position " +
                                            ToText(static_cast<std::int64_t>(i)) + " of the stored pairs.");
                _serializedValues.erase(_serializedValues.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            forward.emplace(KeyIdentity::Of(pair._key), pair._value);
            reverse.emplace(ValueIdentity::Of(pair._value), pair._key);
        }
        _dictionary = std::move(forward);
        _reverseDictionary = std::move(reverse);
    }

private:
    // An empty map is taken as not built yet. With an empty list the rebuild does nothing costly
    // and leaves both maps empty.
    void Ensure() {
        if (_dictionary.empty() || _reverseDictionary.empty()) RepopulateDictionaries();
    }

    Map _dictionary;
    ReverseMap _reverseDictionary;
};

}  // namespace Zyvo
