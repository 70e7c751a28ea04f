#include "app/shell/menus/DesktopMenu.hpp"

namespace Zyvo::Shell {

void DesktopMenu::Awake() { BuildMenu(); }

}  // namespace Zyvo::Shell
