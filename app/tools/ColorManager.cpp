/*
 * Copies the picker's colour into `col`; without a picker, `col` stays unchanged.
 */
#include "app/tools/ColorManager.hpp"

namespace Zyvo::Tools {

void ColorManager::OnColorChange() {
    if (IColorPicker* current = picker.Get()) col = current->CurrentColor();
}

}  // namespace Zyvo::Tools
