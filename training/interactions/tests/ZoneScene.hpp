/*
 * Sets up scenes for snap zone tests on top of the grab rig: a second part to compete with the
 * rig's own, zones of two kinds, and a text journal of what the zones report. Each maker builds a
 * trigger box with its helper children, lets the caller's callback adjust the zone, subscribes to
 * its events and runs one frame. All zones write to the same `events` list, so a test can compare
 * the order of events across several of them.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/MeshRenderer.hpp"
#include "training/interactions/ZyvoHologramSnapZone.hpp"
#include "training/interactions/ZyvoSnapzone.hpp"
#include "training/interactions/tests/GrabRig.hpp"

namespace Zyvo::Interactions::Testing {

// The grab rig with a second part "Other" at (0.5, 1, 0.5) and hologram zones made on demand: a trigger
// box of 0.4 m with its hologram root raised by 0.1 m and turned 30 degrees about up, carrying one renderer.
struct ZoneScene {
    ZyvoGrabbable* other = nullptr;  // set while the rig is built, so declared first
    GrabRig rig;
    Strings events;

    explicit ZoneScene(const std::function<void(ZyvoGrabbable&)>& configure = {})
        : rig(configure, [&](SceneObject&) {
              SceneObject& object = SceneObject::Create("Other");
              object.GetTransform().SetPosition({0.5f, 1, 0.5f});
              object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
              // Without gravity the part stays at its starting place until a hand carries it.
              object.AddComponent<Rigidbody>().SetUseGravity(false);
              other = &object.AddComponent<ZyvoGrabbable>([&](ZyvoGrabbable& g) {
                  // The same settings go to both parts, so they differ in name and place but not
                  // in grab behaviour. The test is needed because the default callback is empty,
                  // and calling an empty std::function throws.
                  if (configure) configure(g);
              });
              object.AddComponent<Training::DocentraSDKObject>([](auto& o) { o._id = "Other"; });
          }) {}

    // The box is centred on `at` and reaches 0.2 m to each side. Both makers call this inside
    // their Build block.
    SceneObject& TriggerBox(const std::string& name, Vector3 at) {
        SceneObject& object = rig.world.Create(name);
        object.GetTransform().SetPosition(at);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize({0.4f, 0.4f, 0.4f});
        box.SetIsTrigger(true);
        return object;
    }
    ZyvoHologramSnapZone& MakeZone(const std::string& name, Vector3 at,
                                   const std::function<void(ZyvoHologramSnapZone&)>& configure) {
        ZyvoHologramSnapZone* zone = nullptr;
        rig.world.Build([&] {
            SceneObject& object = TriggerBox(name, at);
            SceneObject& hologram = rig.world.Create(name + "Hologram", &object.GetTransform());
            hologram.GetTransform().SetLocalPosition({0, 0.1f, 0});
            hologram.GetTransform().SetLocalRotation(Quaternion::AngleAxis(30, Vector3::Up()));
            rig.world.Create(name + "Look", &hologram.GetTransform()).AddComponent<MeshRenderer>();
            zone = &object.AddComponent<ZyvoHologramSnapZone>([&](ZyvoHologramSnapZone& z) {
                z._id = name;
                z._cloneTransform = &hologram.GetTransform();
                z._target = rig.part;
                z._snapableOnStart = true;
                z._isGrabbableWhenSnapped = true;
                // Runs after the defaults above, so a test can override any of them, for example
                // the target or the start state.
                if (configure) configure(z);
            });
        });
        // Subscribing comes before the first frame, so a zone that snaps or is entered in that
        // frame is already in the journal. The returned reference belongs to the rig's world.
        Journal(*zone);
        rig.world.Step();
        return *zone;
    }
    // A trigger snap zone with a registry object beside it and a snap point raised by 0.1 m, taking the part.
    ZyvoSnapzone& MakeSnapzone(const std::string& name, Vector3 at,
                               const std::function<void(ZyvoSnapzone&)>& configure) {
        ZyvoSnapzone* zone = nullptr;
        rig.world.Build([&] {
            SceneObject& object = TriggerBox(name, at);
            SceneObject& point = rig.world.Create(name + "Point", &object.GetTransform());
            point.GetTransform().SetLocalPosition({0, 0.1f, 0});
            zone = &object.AddComponent<ZyvoSnapzone>([&](ZyvoSnapzone& z) {
                z._snapTransform = &point.GetTransform();
                z._targets = {rig.part};
                if (configure) configure(z);
            });
            object.AddComponent<Training::DocentraSDKObject>([&](auto& o) { o._id = name; });
        });
        // These entries leave out the zone's name, unlike those of Journal: the other part snapped
        // without a hand reads "snapped Other null". The text is captured by value because the
        // handler outlives this lambda.
        auto add = [&](ZyvoSnapzone::SnapzoneEvent& event, std::string what) {
            event.Add(this, "journal",
                      [this, what](Training::IZyvoSnapzone&, const ZyvoSnapZoneEventArgs& args) {
                          auto* part = ZyvoGrabbable::From(args.Grabbable);
                          events.push_back(what + " " + (part ? part->Name() : "null") + " " +
                                           (args.Grabber ? args.Grabber->Name() : "null"));
                      });
        };
        add(zone->SnappedEvent, "snapped");
        add(zone->RemovedEvent, "removed");
        rig.world.Step();
        return *zone;
    }
    // The zone's events as "<event> <zone> <part> <hand or null>".
    void Journal(ZyvoHologramSnapZone& zone) {
        auto add = [&](ZyvoHologramSnapZone::SnapZoneEvent& event, std::string name) {
            event.Add(this, "journal",
                      [this, name](ZyvoHologramSnapZone& sender, const ZyvoSnapZoneEventArgs& args) {
                          // An entry is written even when the event brings no such part or no
                          // hand; "null" then takes the place of the name. Entering a zone "A"
                          // with the other part and no hand gives "entered A Other null".
                          auto* part = ZyvoGrabbable::From(args.Grabbable);
                          events.push_back(name + " " + sender.Name() + " " + (part ? part->Name() : "null") +
                                           " " + (args.Grabber ? args.Grabber->Name() : "null"));
                      });
        };
        add(zone.EnteredTriggerEvent, "entered");
        add(zone.ExitedTriggerEvent, "exited");
        add(zone.SnappedEvent, "snapped");
        add(zone.GroupSnappedEvent, "group");
        add(zone.RemovedEvent, "removed");
    }
    void Carry(ZyvoGrabber& hand, ZyvoGrabbable& part, Vector3 to) { rig.Carry(hand, part, to); }
    // The component must have a registry object on its own scene object, as the second part and
    // the zones from MakeSnapzone do, because the lookup's result is dereferenced at once.
    Training::DocentraSDKObject& Registry(const Component& component) {
        return *component.GetComponent<Training::DocentraSDKObject>();
    }
};

}  // namespace Zyvo::Interactions::Testing
