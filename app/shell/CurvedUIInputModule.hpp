#pragma once

#include "engine/Ray.hpp"

namespace Zyvo::Shell {

// The input module of the curved world-space menus: in the VR front end the menus are pointed at with the
// right-hand laser, whose ray and trigger the interaction manager hands over each frame.
class CurvedUIInputModule {
public:
    static const Engine::Ray& CustomControllerRay() { return _ray; }
    static void SetCustomControllerRay(const Engine::Ray& ray) { _ray = ray; }
    static bool CustomControllerButtonState() { return _pressed; }
    static void SetCustomControllerButtonState(bool pressed) { _pressed = pressed; }

private:
    inline static Engine::Ray _ray;
    inline static bool _pressed = false;
};

}  // namespace Zyvo::Shell
