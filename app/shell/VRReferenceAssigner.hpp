#pragma once

#include "app/shell/ReviewToolServices.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Shell {

// Publishes the VR rig's parts (controllers, hand grabbers, play area, head, teleporter); the first one
// created is the instance. After each imported model file it takes the older toolkit's pointer off the right
// controller and lets the left controller's pointer teleport.
class VRReferenceAssigner : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(VRReferenceAssigner, Engine::SceneBehaviour)
public:
    VRReferenceAssigner() = default;

    Engine::Ref<Engine::SceneObject> _leftController;
    Engine::Ref<Engine::SceneObject> _rightController;
    Engine::Ref<Engine::SceneObject> _playArea;
    Engine::Ref<Engine::SceneObject> _headTransform;
    Engine::Ref<Platform::Vr::Grabber> _leftGrabber;
    Engine::Ref<Platform::Vr::Grabber> _rightGrabber;
    Engine::Ref<Interactions::ZyvoTeleporter> _teleporter;

    static VRReferenceAssigner* INSTANCE() { return _instance.Get(); }

    Engine::SceneObject* GetLeftController() const { return _leftController.Get(); }
    Engine::SceneObject* GetRightController() const { return _rightController.Get(); }
    Engine::Transform* PlayArea() const;
    Engine::Transform* HeadTransform() const;
    Platform::Vr::Grabber* LeftGrabber() const { return _leftGrabber.Get(); }
    Platform::Vr::Grabber* RightGrabber() const { return _rightGrabber.Get(); }
    Interactions::ZyvoTeleporter* Teleporter() const { return _teleporter.Get(); }
    // The boundaries object (camera rig root) of the older toolkit's loaded set-up, or null.
    static Engine::SceneObject* GetEnabledCameraRigObject();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnModelFileLoaded();

    // The importer the handler was added to; taken off it again at destruction while it is still registered.
    NotCopied<IModelImporter*> _importer;

    inline static Engine::StaticInstance<VRReferenceAssigner> _instance;
};

}  // namespace Zyvo::Shell
