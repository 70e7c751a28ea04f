#pragma once

#include <mutex>
#include <string>

namespace Zyvo::Util::Comm {

// The status texts of the endpoints.
namespace StatusTexts {
inline constexpr const char* Listening = "Listening";
inline constexpr const char* Connected = "Connected";
inline constexpr const char* Disconnected = "Disconnected";
inline constexpr const char* FailedConnection = "FailedConnection";
inline constexpr const char* ErrorCasting = "Connected but error casting ";
inline constexpr const char* ConnectionClosed = "Connection closed ";
}  // namespace StatusTexts

namespace detail {
// A connection's status text: empty until the first change; Set tells whether the value changed.
class StatusValue {
public:
    std::string Get() const {
        std::lock_guard guard(_lock);
        return _value;
    }
    bool Set(const std::string& value) {
        std::lock_guard guard(_lock);
        if (_set && _value == value) return false;
        _value = value;
        _set = true;
        return true;
    }

private:
    mutable std::mutex _lock;
    std::string _value;
    bool _set = false;
};
}  // namespace detail

}  // namespace Zyvo::Util::Comm
