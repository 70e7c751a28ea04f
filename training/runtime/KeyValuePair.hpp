/*
 * Holds one key and one value; Key and Value return references that last only as long as the pair,
 * while Deconstruct returns copies.
 */
#pragma once

#include <tuple>
#include <utility>

namespace Zyvo {

// The stored pair of the serializable dictionaries.
template <class TKey, class UValue>
class KeyValuePair {
public:
    KeyValuePair() = default;
    KeyValuePair(TKey key, UValue value) : _key(std::move(key)), _value(std::move(value)) {}

    const TKey& Key() const { return _key; }
    const UValue& Value() const { return _value; }
    void SetValue(UValue value) { _value = std::move(value); }
    std::pair<TKey, UValue> Deconstruct() const { return {_key, _value}; }

    friend bool operator==(const KeyValuePair& a, const KeyValuePair& b) {
        return a._key == b._key && a._value == b._value;
    }

    // Value-initialised, so a default pair of two ints is 0 and 0, not indeterminate.
    TKey _key{};
    UValue _value{};
};

}  // namespace Zyvo
