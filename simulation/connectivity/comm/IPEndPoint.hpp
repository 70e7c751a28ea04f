#pragma once

#include <string>

namespace Zyvo::Util::Comm {

// An IPv4 address and port.
struct IPEndPoint {
    std::string Address;
    int Port = 0;

    std::string ToString() const { return Address + ":" + std::to_string(Port); }
    friend bool operator==(const IPEndPoint&, const IPEndPoint&) = default;
};

}  // namespace Zyvo::Util::Comm
