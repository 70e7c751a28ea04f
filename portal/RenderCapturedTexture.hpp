#pragma once

#include <cstdint>
#include <span>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Portal {

// A local preview of the streamed frames in a UI raw image.
class RenderCapturedTexture : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(RenderCapturedTexture, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::RawImage> _img;
    // When set, its picture is shown until frames come.
    Engine::Ref<Engine::Camera> _camera;

    void InitializeTexture(Engine::Camera& camera);
    void UpdateTexture(std::span<const std::uint8_t> frame);
    Engine::Texture2D* PreviewTexture() const { return _tex.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Texture2D> _tex;
};

}  // namespace Zyvo::Portal
