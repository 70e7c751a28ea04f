#include "apps/desktop/DesktopScenes.hpp"

#include "app/shell/DesktopController.hpp"
#include "app/shell/DesktopInteractionManager.hpp"
#include "app/shell/ui/UIController.hpp"
#include "apps/common/PlayerBlueprints.hpp"
#include "apps/common/PlayerParts.hpp"

namespace Zyvo::Desktop {
namespace {

using Engine::SceneObject;

// The shell's desktop interaction manager never takes the instance and its camera mover switches itself off
// (in a build with several front ends another one runs); this front end runs on its own, so it selects its
// interaction manager, and its mover is one that stays on and takes the instance.
class DesktopFrontEnd : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DesktopFrontEnd, Engine::SceneBehaviour)
public:
    Engine::Ref<Shell::DesktopInteractionManager> manager;
    void Awake() override {
        if (manager && !Shell::InteractionManager::INSTANCE())
            Shell::InteractionManager::SetInstance(manager.Get());
    }
};

class FrontEndDesktopController : public Shell::DesktopController {
    ZYVO_COMPONENT(FrontEndDesktopController, Shell::DesktopController)
public:
    void Awake() override {
        TakeInstance();
        ResetRig();
    }
};

// The shell's controller makes the mobile menu the root on a join; on a desktop it is the desktop menu.
class DesktopUIController : public Shell::UIController {
    ZYVO_COMPONENT(DesktopUIController, Shell::UIController)
public:
    DesktopUIController() = default;
    void Initialize() override {
        BindJoinHandler("SetDesktopMenuAsRoot", [this] {
            SetDesktopMenuAsRoot();
            FrontEnd::ShowRootMenuOnThisDevice(*this);
        });
    }
    void OnDestroy() override { UnbindJoinHandler("SetDesktopMenuAsRoot"); }
};

}  // namespace

void BuildPlayerScene() {
    auto& menu =
        FrontEnd::AddRootMenu<Shell::DesktopMenu>("Desktop menu", nullptr, false, {.standalone = true});
    FrontEnd::AddUIController<DesktopUIController>([&](DesktopUIController& c) { c._desktopMenu = &menu; });
    FrontEnd::AddEventSystem();

    const FrontEnd::CameraRig rig = FrontEnd::CameraRig::Create();
    rig.root->AddComponent<FrontEndDesktopController>([&](FrontEndDesktopController& c) { rig.AssignTo(c); });

    SceneObject& blueprint = *FrontEnd::RegisterPlayerBlueprints().desktop;
    auto& interactions = SceneObject::Create("Interactions");
    auto& manager = interactions.AddComponent<Shell::DesktopInteractionManager>(
        [&](Shell::DesktopInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
    interactions.AddComponent<DesktopFrontEnd>([&](DesktopFrontEnd& f) { f.manager = &manager; });
}

}  // namespace Zyvo::Desktop
