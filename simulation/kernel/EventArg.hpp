#pragma once

#include <utility>

namespace Zyvo::Utils {

// Event data of one value.
template <class T>
class EventArg {
public:
    explicit EventArg(T data) : eventData(std::move(data)) {}
    const T& Data() const { return eventData; }

private:
    T eventData;
};

}  // namespace Zyvo::Utils
