#pragma once

#include <string_view>

namespace Zyvo::Portal {

// A component that native plug-ins can send messages to by method name, through the scene object's name.
class IPluginMessageTarget {
public:
    virtual ~IPluginMessageTarget() = default;
    // False when this component has no method of that name.
    virtual bool ReceivePluginMessage(std::string_view method, std::string_view text) = 0;
};

}  // namespace Zyvo::Portal
