/*
 * Narrows the held item to the training's interface, null for anything else.
 */
#include "training/interactions/ZyvoGrabber.hpp"

namespace Zyvo::Interactions {

Training::IZyvoGrabbable* ZyvoGrabber::HeldGrabbable() const {
    return dynamic_cast<Training::IZyvoGrabbable*>(Grabber::HeldGrabbable());
}

}  // namespace Zyvo::Interactions
