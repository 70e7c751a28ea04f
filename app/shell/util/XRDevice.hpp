#pragma once

namespace Zyvo {

// The one test that tells whether an XR headset display runs; the front-end selection rests on it.
class XRDevice {
public:
    // At least one XR display exists and runs. Refills one reused list, so it allocates nothing once warm;
    // main thread only.
    static bool isPresent();
};

}  // namespace Zyvo
