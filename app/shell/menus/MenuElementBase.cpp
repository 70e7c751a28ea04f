/*
 * Sends a menu element's haptic pulse through the interaction manager; without a manager there is
 * no pulse.
 */
#include "app/shell/menus/MenuElementBase.hpp"

#include "app/shell/InteractionManager.hpp"

namespace Zyvo::Shell {

void MenuElementBase::PulsePointHand(float strength) {
    if (InteractionManager* manager = InteractionManager::INSTANCE())
        manager->TriggerHapticPulseOnPointHand(strength);
}

}  // namespace Zyvo::Shell
