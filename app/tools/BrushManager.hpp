#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Tools {

// Brush selection of the drawing tool: tube (0), flat (1) or square (2) brush, freeform or point-build lines,
// and the retexture mode. The tool state is shared by every user of the tool.
class BrushManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BrushManager, Engine::SceneBehaviour)
public:
    static constexpr int CylinderBrush = 0;
    static constexpr int FlatBrush = 1;
    static constexpr int SquareBrush = 2;
    // A brush of 2 cm: a stroke is visible before any size control is touched.
    static constexpr float DefaultCursorSize = 0.02f;

    inline static bool canpaint = false;
    inline static int brushswitchint = CylinderBrush;
    inline static bool canRetexture = false;
    inline static bool couldRetexture = false;
    // True: point build; false: freeform.
    inline static bool freeformbool = false;
    // Brush diameter in world units.
    inline static float cursorsize = DefaultCursorSize;
    // Back to the state of a fresh start.
    static void ResetToolState();

    // Carries the PinchDraw and dLineManager components.
    Engine::Ref<Engine::SceneObject> con;
    Engine::Ref<Engine::SceneObject> cursor;
    Engine::Ref<Engine::Text> LineText;
    Engine::Ref<Engine::SceneObject> lineBreak;
    Engine::Ref<Engine::Image> squarebrush, cylandarbrush, flatbrush, retextureIMG;

    void CylindarBrushtoggle();
    void flatbrushtoggle();
    void squarebrushtoggle();
    void deselectAllbrushes();
    void LineChoice();
    void retexture();

private:
    void FinishOpenStrokes();
    void ShowSelected(Engine::Image* selected);
    void EnableBuilders(bool tube);
};

}  // namespace Zyvo::Tools
