#pragma once

#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Zyvo::FrontEnd {

// How a root menu's canvas shows: over the screen, or as a panel in the world of `size` canvas units, each
// `unit` metres.
struct MenuCanvas {
    Engine::RenderMode mode = Engine::RenderMode::ScreenSpaceOverlay;
    Engine::Vector2 size{1000, 700};
    float unit = 0.0005f;
    int sortingOrder = 0;
};

// Makes a new, still empty object the root of a UI: a rectangle with a canvas of that kind and a raycaster
// for clicks, touches and pointers. Objects made under it with `Under` are rectangles too.
Engine::Canvas& MakeCanvas(Engine::SceneObject& object, const MenuCanvas& canvas);

// Gives a built root menu its look and places: the row of sub-menu toggles along the bottom, each panel as a
// box (over the right of the screen, or in the middle of a world canvas; a panel inside a panel beside its
// parent), the panels' contents as a list from the top, and every control a background and, unless it has a
// text of its own or is a gallery's picture, a label with its name, shown in the selected language (see
// MenuTexts.hpp). Safe to call on a blueprint.
void LayOutMenu(Engine::SceneObject& root);

// Places and colours a control at `position` from its parent's centre, `size` canvas units, with its label.
void LayOutControl(Engine::SceneObject& control, Engine::Vector2 position, Engine::Vector2 size);

// Stretches a rectangle over its parent's.
void FillParent(Engine::SceneObject& object);

// The player scene's event system, its standalone module reading the platform's mouse and touches.
Engine::EventSystem& AddEventSystem();

}  // namespace Zyvo::FrontEnd
