/*
 * Keeps one ambient colour for the whole process, dark grey until set.
 */
#include "engine/graphics/Light.hpp"

namespace Zyvo::Engine {
namespace {
Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
}

Color RenderSettings::AmbientLight() { return ambient; }
void RenderSettings::SetAmbientLight(Color color) { ambient = color; }

}  // namespace Zyvo::Engine
