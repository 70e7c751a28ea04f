#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Portal {

// A typed key that is used only through its text.
class StringKey {
public:
    explicit StringKey(std::string key) : Key(std::move(key)) {}
    virtual ~StringKey() = default;

    const std::string Key;

    std::string ToString() const { return Key; }
    operator const std::string&() const { return Key; }
    operator std::string_view() const { return Key; }
    friend bool operator==(const StringKey& a, const StringKey& b) { return a.Key == b.Key; }
};

class ActivityDataKeys : public StringKey {
public:
    using StringKey::StringKey;
    static const ActivityDataKeys ActivityStatement;
    static const ActivityDataKeys PlayerLoginToken;
    static const ActivityDataKeys LobbyApplicationID;
    static const ActivityDataKeys SessionID;
    static const ActivityDataKeys DeviceID;
};

inline const ActivityDataKeys ActivityDataKeys::ActivityStatement{"ActivityStatement"};
inline const ActivityDataKeys ActivityDataKeys::PlayerLoginToken{"PlayerLoginToken"};
inline const ActivityDataKeys ActivityDataKeys::LobbyApplicationID{"LobbyApplicationID"};
inline const ActivityDataKeys ActivityDataKeys::SessionID{"SessionID"};
inline const ActivityDataKeys ActivityDataKeys::DeviceID{"DeviceID"};

}  // namespace Zyvo::Portal
