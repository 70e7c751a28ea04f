/*
 * Keeps a running average of the unscaled frame time and formats it as a coloured label. Update
 * moves the average once per frame, while OnGUI only reads it, so extra GUI passes do not disturb
 * the value.
 */
#include "app/shell/util/FPSDisplay.hpp"

#include <charconv>

#include "engine/Time.hpp"
#include "engine/graphics/Screen.hpp"

namespace Zyvo::Shell {
namespace {
std::string Fixed(double value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}
}  // namespace

// Moves a tenth of the way towards the newest frame: from 0.020 s, one frame of 0.030 s gives
// 0.021 s.
void FPSDisplay::Update() { deltaTime += (Engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::FormatText(float smoothedDeltaTime) {
    // An average still at 0 shows a rate of 0 instead of dividing by zero; 0.02 s gives "20.0 ms
    // (50 fps)".
    double fps = smoothedDeltaTime > 0 ? 1.0 / smoothedDeltaTime : 0.0;
    return Fixed(smoothedDeltaTime * 1000.0, 1) + " ms (" + Fixed(fps, 0) + " fps)";
}

FPSDisplay::Label FPSDisplay::OnGUI() const {
    int width = Engine::Screen::width();
    int height = Engine::Screen::height();
    Label label;
    label.rect = Engine::Rect(200, 0, static_cast<float>(width), static_cast<float>(height * 2 / 100));
    label.fontSize = height * 2 / 100;
    label.alignment = Engine::TextAnchor::UpperLeft;
    label.color = Engine::Color(0.0f, 1.0f, 0.5f, 1.0f);
    label.text = FormatText(deltaTime);
    return label;
}

}  // namespace Zyvo::Shell
