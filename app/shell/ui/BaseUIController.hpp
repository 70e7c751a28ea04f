#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/shell/menus/RootMenuBase.hpp"
#include "core/NotCopied.hpp"
#include "engine/Color.hpp"
#include "engine/Coroutine.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

class WristMenu;

// The front end's UI controller: the loading screen (status line, hourglass spinner, fade-out), the download
// and reconnect panels, the root menu chosen when the room is joined, and the button colours of all menus.
// Every controller publishes itself as INSTANCE when it is created; the last one created wins.
class BaseUIController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BaseUIController, Engine::SceneBehaviour)
public:
    static constexpr float HourglassDegreesPerSecond = -50.0f;

    static BaseUIController* INSTANCE() { return _instance.Get(); }

    // Set on the scene object.
    Engine::Ref<Engine::Canvas> _worldCanvas;
    Engine::Ref<Engine::RectTransform> _mainUIPanel;
    Engine::Color _normalButtonCover = Engine::Color::White();
    Engine::Color _selectButtonColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _loadingScreen;
    Engine::Ref<Engine::CanvasGroup> _loadingScreenCanvasGroup;
    Engine::Ref<Engine::Text> _loadingText;
    Engine::Ref<Engine::Image> _hourglass;
    Engine::Ref<Engine::SceneObject> _downloadPanel;
    Engine::Ref<Engine::Text> _downloadProgressText;
    Engine::Ref<Engine::Slider> _downloadSlider;
    Engine::Ref<Engine::SceneObject> _reconnectPanel;

    Engine::Canvas* WorldCanvas() const { return _worldCanvas.Get(); }
    Engine::Color NormalButtonColor() const { return _normalButtonCover; }
    Engine::Color SelectButtonColor() const { return _selectButtonColor; }

    // The front end's root menu; null until the room is joined.
    RootMenuBase* RootMenu() const { return _rootMenu.Get(); }
    void SetRootMenu(RootMenuBase* menu);
    // The VR wrist menu; null outside VR.
    template <class Menu = WristMenu>
    Menu* GetWristMenu() const {
        return dynamic_cast<Menu*>(_wristMenu.Get());
    }
    template <class Menu = WristMenu>
    void SetWristMenu(Menu* menu) {
        _wristMenu = static_cast<Engine::Component*>(menu);
    }

    // Binds the controller's root-menu handler to the room's join event. Called once by the session start-up.
    virtual void Initialize() = 0;
    // Loading screen active = show; its alpha back to 1 either way.
    virtual void ShowHideLoadingScreen(bool show);
    // The loading screen's alpha.
    virtual void FadeInitializeScreen(float fade);
    void SetLoadingText(std::string text);
    // Starts the spinner unless it runs.
    void StartHourglassAnimation();
    void StopHourglassAnimation();
    bool HourglassRunning() const { return _hourglassRoutine.IsRunning(); }
    void ShowHideReconnectPanel(bool show);
    // Shows the download panel at 0% and follows the work session's download until it ends.
    void ShowDownloadProgress();
    // Closes the root menu with its animation, when one is set.
    void CloseRootMenu();
    // The device-properties text of a diagnostics panel; isVisible is not used.
    std::string GetStatsTxt(bool isVisible) const;

    // Hides the download and reconnect panels and publishes the instance.
    void Awake() override;

protected:
    BaseUIController() = default;

    // Adds the join handler (room manager's join event), keyed by this controller; logs when no room manager
    // is registered.
    void BindJoinHandler(std::string_view tag, std::function<void()> handler);
    void UnbindJoinHandler(std::string_view tag);

private:
    Engine::Coroutine HourglassAnimation();
    Engine::Coroutine UpdateDownloadPanel();

    inline static Engine::StaticInstance<BaseUIController> _instance;
    NotCopied<Engine::CoroutineHandle> _hourglassRoutine;
    NotCopied<Engine::Ref<RootMenuBase>> _rootMenu;
    NotCopied<Engine::Ref<Engine::Component>> _wristMenu;
};

// The download panel's percentage: progress × 100 rounded, at least two digits, then "%".
std::string DownloadPercentText(float progress);

}  // namespace Zyvo::Shell
