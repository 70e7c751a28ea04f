#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace Zyvo::Engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

// A light the rasteriser shades lit materials with: directional lights along the object's forward axis,
// point and spot lights from its position, fading to nothing at `range`.
class Light : public Behaviour {
    ZYVO_COMPONENT(Light, Behaviour)
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    // Full cone angle in degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
};

// Scene-wide lighting values.
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
};

}  // namespace Zyvo::Engine
