#include "apps/common/PlayerParts.hpp"

#include "app/shell/CollabStandalonePlayer.hpp"
#include "engine/Assets.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::FrontEnd {

using Engine::SceneObject;

SceneObject& Under(std::string name, SceneObject& parent, bool blueprint) {
    SceneObject& object = blueprint ? SceneObject::CreateBlueprint(std::move(name)) : SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

UiParts UiParts::Create() {
    UiParts parts;
    parts.ui = &SceneObject::Create("UI");
    parts.loadingScreen = &Under("Loading screen", *parts.ui);
    parts.loadingGroup = &parts.loadingScreen->AddComponent<Engine::CanvasGroup>();
    parts.loadingText = &Under("Loading text", *parts.loadingScreen).AddComponent<Engine::Text>();
    parts.reconnectPanel = &Under("Reconnect panel", *parts.ui);
    parts.reconnectPanel->SetActive(false);
    return parts;
}

void UiParts::AssignTo(Shell::BaseUIController& controller) const {
    controller._loadingScreen = loadingScreen;
    controller._loadingScreenCanvasGroup = loadingGroup;
    controller._loadingText = loadingText;
    controller._reconnectPanel = reconnectPanel;
}

CameraRig CameraRig::Create() {
    CameraRig rig;
    rig.root = &SceneObject::Create("Camera rig");
    SceneObject& pivot = Under("Camera pivot", *rig.root);
    rig.pivot = &pivot.GetTransform();
    rig.camera = &Under("Camera", pivot).AddComponent<Engine::Camera>();
    return rig;
}

SceneObject& PlayerBlueprint(std::string name, SceneObject*& pivot) {
    SceneObject& player = SceneObject::CreateBlueprint(std::move(name));
    player.AddComponent<Platform::Room::NetworkView>();
    pivot = &Under("Pivot", player, true);
    pivot->GetTransform().SetLocalPosition({0, 1.6f, 0});
    return player;
}

void RegisterBlueprint(SceneObject& blueprint) { Engine::Resources::Register("Blueprints/" + blueprint.Name(), blueprint); }

SceneObject& StandalonePlayerBlueprint(std::string name) {
    SceneObject* pivot = nullptr;
    SceneObject& player = PlayerBlueprint(std::move(name), pivot);
    SceneObject& model = Under("Model", player, true);
    player.AddComponent<Shell::CollabStandalonePlayer>([&](Shell::CollabStandalonePlayer& p) {
        p._pivotTransform = &pivot->GetTransform();
        p._model = &model;
    });
    RegisterBlueprint(player);
    return player;
}

}  // namespace Zyvo::FrontEnd
