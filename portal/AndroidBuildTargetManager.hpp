#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Portal {

// The application-ID suffixes of the builds for the headset families.
class AndroidBuildTargetManager {
public:
    static inline const std::string OCULUS_BUILD_SUFFIX = ".oculus";
    static inline const std::string PICO_BUILD_SUFFIX = ".pico";
    static inline const std::string LYNX_BUILD_SUFFIX = ".lynx";
    static inline const std::string VIVE_BUILD_SUFFIX = ".vive";

    static std::string GetBuildSuffix() { return OCULUS_BUILD_SUFFIX; }
    // Every occurrence of the four suffixes removed, in that order; letter case counts.
    static std::string GetPlatformIndependentApplicationID(std::string_view appID);
    static std::string GetPlatformIndependentApplicationID();
};

}  // namespace Zyvo::Portal
