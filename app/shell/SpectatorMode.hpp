#pragma once

namespace Zyvo::Shell {

// How a user without a headset sees the session: flying freely, orbiting a VR player from one of its
// spectator points, or riding along in its head.
enum class SpectatorMode {
    Free = 0,
    ThirdPerson = 1,
    FirstPerson = 2,
};

}  // namespace Zyvo::Shell
