/*
 * Defines the text keys of launch and certification parameters as typed constants. Each group is a
 * class of its own over StringKey with the inherited constructors, so a signature can ask for a
 * key of one group.
 */
#pragma once

#include <array>

#include "portal/StringKey.hpp"

namespace Zyvo::Portal {

// Keys of the session's launch parameters.
class LaunchParameterKeys : public StringKey {
public:
    using StringKey::StringKey;
    // Only declared here, because the class is still incomplete inside its own body; the
    // definitions follow the class.
    static const std::array<LaunchParameterKeys, 4> AllRTCParameters;
    static const LaunchParameterKeys ActiveSessionTimeout;
    static const LaunchParameterKeys AllowStreaming;
    static const LaunchParameterKeys Language;
    static const LaunchParameterKeys LaunchMode;
    static const LaunchParameterKeys LaunchStrategy;
    static const LaunchParameterKeys ActivityPart;
};

// The inline definitions let several source files include this header without duplicate symbols.
// These four keys have no named constants, so their order matters to code that indexes the array.
inline const std::array<LaunchParameterKeys, 4> LaunchParameterKeys::AllRTCParameters = {
    LaunchParameterKeys("rtc.callID"), LaunchParameterKeys("rtc.connectionID"),
    LaunchParameterKeys("rtc.entitlementKey"), LaunchParameterKeys("rtc.provider")};
// The key texts share no common prefix or letter case, so none can be derived from its constant's
// name.
inline const LaunchParameterKeys LaunchParameterKeys::ActiveSessionTimeout{"session_active_timeout"};
inline const LaunchParameterKeys LaunchParameterKeys::AllowStreaming{"session_allowStreaming"};
inline const LaunchParameterKeys LaunchParameterKeys::Language{"Language"};
inline const LaunchParameterKeys LaunchParameterKeys::LaunchMode{"zyvo.launchMode"};
inline const LaunchParameterKeys LaunchParameterKeys::LaunchStrategy{"zyvo.launchStrategy"};
inline const LaunchParameterKeys LaunchParameterKeys::ActivityPart{"activity_part"};

// Keys of a certification run's parameters.
class CertificationParameterKeys : public StringKey {
public:
    using StringKey::StringKey;
    static const CertificationParameterKeys AllowedTime;
};

inline const CertificationParameterKeys CertificationParameterKeys::AllowedTime{"allowedTime"};

}  // namespace Zyvo::Portal
