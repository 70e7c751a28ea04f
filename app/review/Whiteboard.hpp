#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector2.hpp"
#include "engine/graphics/Color32.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Tools {

// A canvas painted on the processor from a normalised touch position: square blocks for pens above 10
// pixels, filled circles for smaller ones, from the touch's second frame on.
class Whiteboard : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Whiteboard, Engine::SceneBehaviour)
public:
    Engine::Vector2 TextureSize{1024, 1024};
    int penSize = 10;
    Engine::Ref<Engine::Texture2D> texture;
    // penSize x penSize copies of the pen colour; empty until SetColor.
    std::vector<Engine::Color32> color32;
    bool touching = false, touchingLast = false;
    float posX = 0, posY = 0;
    float lastX = 0, lastY = 0;
    float texsizeX = 0, texsizeY = 0;
    Engine::Vector2 startTextureSize;
    Engine::Ref<Engine::Renderer> renderComponent;

    void ToggleTouch(bool isTouching) { touching = isTouching; }
    // 0..1 across the canvas from its bottom-left, whatever the pen size.
    void SetTouchPosition(float x, float y);
    void SetColor(Engine::Color pickedColor);
    void SetPenSize(int pensize);
    void SetBGColor(Engine::Color bgColor);
    // 0..100.
    void SetGridOpacity(float value);
    void SetGridTex(Engine::Texture* gridTexture);
    void SetNewTexture(const Engine::Texture2D& newTexture);
    Engine::Texture2D* GetTexture() const { return texture.Get(); }
    void NewCleanTexture();
    void CloseCanvas();

    void Awake() override;
    void Update() override;

private:
    Engine::Material* CanvasMaterial() const;
    Engine::Texture2D& NewCanvas(int width, int height);
    void WriteBlock(int x, int y);
    void WriteCircle(int x, int y);

    Engine::Color _penColor;
    bool _hasColor = false;
};

}  // namespace Zyvo::Tools
