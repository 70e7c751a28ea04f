/*
 * Paints pen strokes into a texture on the processor and shows it through the material of the
 * renderer on the same object. Awake builds the white canvas and takes the size that touch
 * positions are scaled by. The setters only store touch, pen and colour; Update turns them into
 * stamps once a frame, joining the previous position to the new one. Loading or clearing swaps
 * `texture`, and the next Update paints into the new canvas.
 */
#include "app/review/Whiteboard.hpp"

#include <cmath>

#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Tools {

using namespace Engine;

Material* Whiteboard::CanvasMaterial() const {
    Renderer* renderer = renderComponent.Get();
    return renderer ? renderer->GetMaterial() : nullptr;
}

Texture2D& Whiteboard::NewCanvas(int width, int height) {
    auto& canvas = Assets::Create<Texture2D>(width, height, TextureFormat::RGBA32, false);
    canvas.SetWrapMode(TextureWrapMode::Clamp);
    return canvas;
}

void Whiteboard::Awake() {
    renderComponent = GetComponent<Renderer>();
    startTextureSize = TextureSize;
    texsizeX = TextureSize.x;
    texsizeY = TextureSize.y;
    Texture2D& canvas = NewCanvas(static_cast<int>(TextureSize.x), static_cast<int>(TextureSize.y));
    canvas.Fill(Color::White());
    canvas.Apply();
    texture = &canvas;
    if (Material* material = CanvasMaterial()) material->SetMainTexture(&canvas);
}

void Whiteboard::SetTouchPosition(float x, float y) {
    // One convention for every pen: rows count from the bottom like the canvas's own.
    posX = x;
    posY = y;
}

void Whiteboard::SetColor(Color pickedColor) {
    _penColor = pickedColor;
    _hasColor = true;
    // Pen size 12 gives 144 copies; a zero or negative size gives an empty block, and Update then
    // paints nothing.
    const int size = penSize > 0 ? penSize : 0;
    color32.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                   Color32::From(pickedColor));
}

void Whiteboard::SetPenSize(int pensize) {
    penSize = pensize;
    // The block must match the pen, or stamping it reads past its end.
    if (_hasColor) SetColor(_penColor);
}

void Whiteboard::SetBGColor(Color bgColor) {
    if (Material* material = CanvasMaterial()) material->SetColor("_BGColor", bgColor);
}

void Whiteboard::SetGridOpacity(float value) {
    if (Material* material = CanvasMaterial()) material->SetFloat("_RulerOpacity", value / 100);
}

void Whiteboard::SetGridTex(Texture* gridTexture) {
    if (Material* material = CanvasMaterial()) material->SetTexture("_RulerTex", gridTexture);
}

void Whiteboard::SetNewTexture(const Texture2D& newTexture) {
    TextureSize = Vector2(static_cast<float>(newTexture.Width()), static_cast<float>(newTexture.Height()));
    Texture2D& canvas = NewCanvas(newTexture.Width(), newTexture.Height());
    // The pixels travel through JPEG, which is lossy and carries no alpha, so the board gets a
    // canvas of its own and the passed texture is never painted on.
    canvas.LoadImage(newTexture.EncodeToJPG());
    canvas.Apply();
    texture = &canvas;
    if (Material* material = CanvasMaterial()) material->SetMainTexture(&canvas);
}

void Whiteboard::NewCleanTexture() {
    Texture2D& canvas = NewCanvas(static_cast<int>(texsizeX), static_cast<int>(texsizeY));
    canvas.Fill(Color::White());
    canvas.Apply();
    texture = &canvas;
}

void Whiteboard::CloseCanvas() {
    Transform* parent = GetTransform().Parent();
    // Takes down the whole parent object, this board with it; without a parent nothing happens.
    if (parent) Object::Destroy(&parent->GetSceneObject());
}

void Whiteboard::WriteBlock(int x, int y) {
    Texture2D* canvas = texture.Get();
    // A canvas loaded smaller than the painting size takes only the blocks that fit.
    if (x < 0 || y < 0 || x + penSize > canvas->Width() || y + penSize > canvas->Height()) return;
    canvas->SetPixels32(x, y, penSize, penSize, color32);
}

void Whiteboard::WriteCircle(int x, int y) {
    Texture2D* canvas = texture.Get();
    // Needs a non-empty colour block, which Update checks before it stamps.
    const Color colour = color32.front().ToColor();
    const int r = penSize;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            // With radius 2 the offset (1, 1) gives 2 and is painted, while (2, 1) gives 5 against
            // 4 and is skipped.
            if (dx * dx + dy * dy > r * r) continue;
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= canvas->Width() || py >= canvas->Height()) continue;
            canvas->SetPixel(px, py, colour);
        }
    }
}

void Whiteboard::Update() {
    if (!texture) return;
    const int b = penSize / 2;
    const float cx = posX * texsizeX, cy = posY * texsizeY;
    // On a 1024 canvas with pen size 20, b is 10, so x may run from 10 to below 1014 and y from 11
    // to below 1014. Outside that range the last position stays as it was.
    if (cy + b >= texsizeY || cx - b < 0 || cx + b >= texsizeX || cy - b < 1) return;
    const float x0 = std::trunc(cx - b), y0 = std::trunc(cy - b);
    if (touchingLast && !color32.empty() && penSize >= 1) {
        auto write = [this](float x, float y) {
            if (penSize > 10) {
                WriteBlock(static_cast<int>(x), static_cast<int>(y));
            } else {
                WriteCircle(static_cast<int>(x), static_cast<int>(y));
            }
        };
        write(x0, y0);
        // Fills the gap since the previous frame in steps of a hundredth: from x 100 to x 300 the
        // stamps land about 2 pixels apart.
        for (float t = 0.01f; t < 1.0f; t += 0.01f) {
            write(std::trunc(lastX + t * (x0 - lastX)), std::trunc(lastY + t * (y0 - lastY)));
        }
        texture->Apply();
    }
    // Saved even when nothing was painted, so the second frame of a touch has a point to start
    // from.
    lastX = x0;
    lastY = y0;
    touchingLast = touching;
}

}  // namespace Zyvo::Tools
