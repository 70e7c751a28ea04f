#pragma once

#include <string>

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Vector2.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/ui/InputModules.hpp"

namespace Zyvo::Interactions {

// The UI event system's pointer module for a screen drawn into a render texture: the left button and the
// cursor are virtual (a position on the texture and clicks that finger touches set), the right and middle
// buttons and the scroll wheel stay the real mouse's. The first module created is the instance.
class CustomInputModule : public Engine::StandaloneInputModule {
    ZYVO_COMPONENT(CustomInputModule, Engine::StandaloneInputModule)
public:
    CustomInputModule() = default;
    // Hand-written: the virtual pointer reads its own module, so a copy builds one bound to itself.
    CustomInputModule(const CustomInputModule& other)
        : StandaloneInputModule(other), uiTexture(other.uiTexture), m_cursorPos(other.m_cursorPos) {}

    // Its size in pixels scales the cursor.
    Engine::Ref<Engine::RenderTexture> uiTexture;
    // The virtual cursor in pixels of uiTexture.
    Engine::Vector2 m_cursorPos;
    // The left button's state for the next pointer read.
    FramePressState _leftButtonState = FramePressState::NotChanged;

    // The live module, or null.
    static CustomInputModule* GetInstance() { return _INSTANCE.Get(); }

    // The cursor at a texture coordinate in [0, 1].
    void UpdateCursorPosition(Engine::Vector2 position);
    // A click at the cursor in the next pointer read; the cursor leaves at the end of the frame.
    void UpdateMouseClick();
    void SimulateMouseleave();
    Engine::Coroutine SimulateMouseLeaveRoutine();

    void Awake() override;

protected:
    MouseState& GetMousePointerEventData(int id) override;

private:
    // What the base module reads: the virtual cursor and left button, the real mouse and keyboard otherwise.
    class VirtualPointer : public Engine::BaseInput {
    public:
        explicit VirtualPointer(const CustomInputModule& module) : _module(module) {}
        bool MousePresent() const override { return true; }
        Engine::Vector2 MousePosition() const override { return _module.m_cursorPos; }
        Engine::Vector2 MouseScrollDelta() const override { return Default().MouseScrollDelta(); }
        bool GetMouseButton(int button) const override;
        bool GetMouseButtonDown(int button) const override;
        bool GetMouseButtonUp(int button) const override;
        std::string InputString() const override { return Default().InputString(); }
        bool TouchSupported() const override { return Default().TouchSupported(); }
        int TouchCount() const override { return Default().TouchCount(); }
        TouchPoint GetTouch(int index) const override { return Default().GetTouch(index); }

    private:
        const CustomInputModule& _module;
    };

    VirtualPointer _pointer{*this};
    inline static Engine::StaticInstance<CustomInputModule> _INSTANCE;
};

}  // namespace Zyvo::Interactions
