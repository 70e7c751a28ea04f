/*
 * Keeps one process-wide lookup function, empty until it is installed, and answers None for a
 * collider while it is empty.
 */
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Training {

namespace {
// A function-local static is built on first use, so code running during static initialisation
// already finds it constructed.
ZyvoTeleportMarkerLookup::Lookup& Installed() {
    static ZyvoTeleportMarkerLookup::Lookup lookup;
    return lookup;
}
}  // namespace

void ZyvoTeleportMarkerLookup::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

TeleportMarkerType ZyvoTeleportMarkerLookup::GetMarkerType(const Engine::Collider& collider) {
    const Lookup& lookup = Installed();
    return lookup ? lookup(collider) : TeleportMarkerType::None;
}

}  // namespace Zyvo::Training
