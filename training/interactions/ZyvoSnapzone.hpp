#pragma once

#include <utility>
#include <vector>

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {

// The plain snap zone: a listed part let go inside the trigger (or merely brought in when the zone forces
// the snap) becomes a child of the snap point at its origin and is frozen there. It holds one part at a
// time; grabbing the part out restores its physics and puts the trigger to sleep for a while so that the
// part does not snap straight back. A registry object beside it turns SnappedEvent into "SNAPPED".
class ZyvoSnapzone : public Engine::SceneBehaviour, public Training::IZyvoSnapzone {
    ZYVO_COMPONENT(ZyvoSnapzone, Engine::SceneBehaviour)
public:
    using SnapzoneEvent = Zyvo::Event<Training::IZyvoSnapzone&, const Training::ZyvoSnapZoneEventArgs&>;

    ZyvoSnapzone() = default;
    ~ZyvoSnapzone() override;

    // SnappedEvent is inherited from IZyvoSnapzone; the sender of both is this zone.
    SnapzoneEvent RemovedEvent;

    // Set in the scene.
    bool _IsActive = true;
    std::vector<Engine::Ref<ZyvoGrabbable>> _targets;
    // A snapped part becomes its child at local position zero and local rotation identity.
    Engine::Ref<Engine::Transform> _snapTransform;
    bool _forceSnapOnTriggerEnter = false;
    bool _isGrabbableWhenSnapped = true;
    float _onRemoveTriggerSleepTime = 3;

    // Kept at run time; a copy starts empty.
    NotCopied<bool> _wasKinematic;
    NotCopied<bool> _usedGravity;
    NotCopied<Engine::Ref<Engine::Transform>> _previousParent;
    NotCopied<bool> _triggerSleep;
    // For each tracked target, its colliders inside the trigger.
    NotCopied<std::vector<std::pair<Engine::Ref<ZyvoGrabbable>, std::vector<Engine::Ref<Engine::Collider>>>>>
        _collidersPerGrabbableDic;

    ZyvoGrabbable* CurrentSnappedObject() const { return _currentSnappedObject.Get(); }
    void SetCurrentSnappedObject(ZyvoGrabbable* part) { _currentSnappedObject = part; }

    // Drops the part from its primary hand, then snaps it with that hand as the event's.
    void ForceSnapObjectToZone(ZyvoGrabbable& grabbable);
    // The snap; refused while the zone holds a part.
    void SnapObjectToZone(Platform::Vr::Grabber* grabber, ZyvoGrabbable& grabbable);
    // The grab-out of the snapped part.
    void OnSnappedObjectGrabbed(Platform::Vr::Grabber* grabber, ZyvoGrabbable& grabbable);
    // Ignores the trigger for _onRemoveTriggerSleepTime seconds of scene time.
    Engine::Coroutine OnRemoveTriggerSleep();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    using Entry = std::pair<Engine::Ref<ZyvoGrabbable>, std::vector<Engine::Ref<Engine::Collider>>>;
    Entry* Find(const ZyvoGrabbable& part);
    void Forget(const ZyvoGrabbable& part);

    NotCopied<Engine::Ref<ZyvoGrabbable>> _currentSnappedObject;
};

}  // namespace Zyvo::Interactions
