#pragma once

#include <cstddef>
#include <string>

#include "platform/room/Conversion.hpp"
#include "platform/room/protocol/Value.hpp"

namespace Zyvo::Platform::Room {

// The observed state of one component in one update: the owner writes values in order, every other member
// reads them back in the same order. A pass that writes nothing sends nothing.
class ViewStream {
public:
    static ViewStream ForWriting() { return ViewStream(true, {}); }
    static ViewStream ForReading(ValueArray items) { return ViewStream(false, std::move(items)); }

    bool IsWriting() const { return _writing; }
    bool IsReading() const { return !_writing; }

    template <class T>
    void Write(const T& value) {
        _items.push_back(ToValue(value));
    }
    // The next value as T; FormatException past the end or for another kind.
    template <class T>
    T Read() {
        if (_next >= _items.size()) {
            throw FormatException("stream read past its " + std::to_string(_items.size()) + " values");
        }
        return FromValue<T>(_items[_next++]);
    }
    bool HasMore() const { return _next < _items.size(); }
    std::size_t Count() const { return _items.size(); }
    ValueArray& Items() { return _items; }

private:
    ViewStream(bool writing, ValueArray items) : _writing(writing), _items(std::move(items)) {}
    bool _writing;
    ValueArray _items;
    std::size_t _next = 0;
};

}  // namespace Zyvo::Platform::Room
