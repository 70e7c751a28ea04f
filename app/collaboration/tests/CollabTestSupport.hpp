#pragma once

// Stand-ins for the room manager, the interaction managers and the model import, for tests that run several
// room clients in one world.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/collaboration/CollabInteractableObject.hpp"
#include "app/collaboration/IHiddenObjectList.hpp"
#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/tests/RoomManagerSupport.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/tools/SerializableNestedObjectInformation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::Collaboration::Testing {

// The hidden-object list: records every add and removal.
class FakeHiddenList : public IHiddenObjectList {
public:
    FakeHiddenList() { Register(this); }
    ~FakeHiddenList() override { Unregister(this); }
    FakeHiddenList(const FakeHiddenList&) = delete;
    FakeHiddenList& operator=(const FakeHiddenList&) = delete;

    std::vector<CollabInteractableObjectBase*> hidden;
    int changes = 0;
    void AddHiddenObject(CollabInteractableObjectBase& obj) override {
        ++changes;
        if (std::find(hidden.begin(), hidden.end(), &obj) == hidden.end()) hidden.push_back(&obj);
    }
    void RemoveHiddenObject(CollabInteractableObjectBase& obj) override {
        ++changes;
        std::erase(hidden, &obj);
    }
};

// A front end's interaction manager that records its releases.
class FakeInteractionManager : public Shell::InteractionManager {
    ZYVO_COMPONENT(FakeInteractionManager, Shell::InteractionManager)
public:
    FakeInteractionManager() = default;
    int releases = 0;
    void Awake() override { SetInstance(this); }
    void InitializeInteractions() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void ReleaseObject() override { ++releases; }
};

// One part of a model to build: its parent (negative for none), its world position and scale; the children
// follow from the parents unless given.
struct PartSpec {
    PartSpec(int parent = -1, Engine::Vector3 position = {}, Engine::Vector3 scale = Engine::Vector3::One(),
             std::optional<std::vector<int32_t>> children = std::nullopt)
        : parent(parent), position(position), scale(scale), children(std::move(children)) {}
    int parent;
    Engine::Vector3 position;
    Engine::Vector3 scale;
    std::optional<std::vector<int32_t>> children;
};

// One member's copy of a model, built as the import builds it: a root with a room view id, parts side by side
// under it (child parts start hidden), records registered parent first, then Initialize.
struct Model {
    Engine::SceneObject* root = nullptr;
    NestedObjectRoot* nested = nullptr;
    std::vector<NestedInteractableObject*> parts;
    bool initialized = false;

    NestedInteractableObjectInformation& Info(int id) const {
        return *parts.at(id)->_NestedObjectInformation;
    }
    Engine::Transform& At(int id) const { return parts.at(id)->GetTransform(); }
    bool Shown(int id) const { return parts.at(id)->GetSceneObject().ActiveSelf(); }
    Interactions::ZyvoGrabbable& Grabbable(int id) const {
        return *parts.at(id)->GetComponent<Interactions::ZyvoGrabbable>();
    }
};

inline Model BuildModel(Engine::Testing::World& world, Platform::Room::RoomClient& client,
                        const std::vector<PartSpec>& specs, int viewId = 300, int32_t rootId = 0) {
    Model m;
    world.Build([&] {
        Engine::SceneObject& root = world.Create("Model_VRNestedRoot");
        root.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(viewId);
        });
        m.root = &root;
        m.nested = &root.AddComponent<NestedObjectRoot>([&](NestedObjectRoot& r) { r._RootID = rootId; });
        for (std::size_t i = 0; i < specs.size(); ++i) {
            Engine::SceneObject& o = world.Create("Part" + std::to_string(i), &root.GetTransform());
            o.GetTransform().SetPosition(specs[i].position);
            o.GetTransform().SetLocalScale(specs[i].scale);
            auto& body = o.AddComponent<Engine::Rigidbody>();
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
            o.AddComponent<Interactions::ZyvoGrabbable>();
            auto& part = o.AddComponent<NestedInteractableObject>();
            part._RootObject = m.nested;
            Tools::SerializableNestedObjectInformation record;
            record._ID = static_cast<int32_t>(i);
            record._ParentID = specs[i].parent;
            if (specs[i].children) {
                record._NestedChildrenID = *specs[i].children;
            } else {
                for (std::size_t c = 0; c < specs.size(); ++c) {
                    if (specs[c].parent == static_cast<int>(i))
                        record._NestedChildrenID.push_back(static_cast<int32_t>(c));
                }
            }
            part._NestedObjectInformation =
                NestedInteractableObjectInformation::FromSerializableNestedObjectInformation(record, &part);
            m.nested->AddNewInfo(part._NestedObjectInformation);
            if (specs[i].parent >= 0) o.SetActive(false);
            m.parts.push_back(&part);
        }
        m.initialized = m.nested->Initialize();
    });
    world.Step();
    return m;
}

// Room clients with the process's hidden list and an interaction manager that counts releases.
template <class Base>
class CollabFixtureOf : public Base {
protected:
    FakeInteractionManager& InteractionManager() {
        if (!_interaction) {
            this->world.Build([&] {
                _interaction =
                    &this->world.Create("Interaction").template AddComponent<FakeInteractionManager>();
            });
        }
        return *_interaction;
    }

    // Grab and release as the hand would report them.
    static void Grab(Interactions::ZyvoGrabbable& g) { g.OnObjectGrab.Raise(nullptr, g); }
    static void Release(Interactions::ZyvoGrabbable& g) { g.OnObjectRelease.Raise(nullptr, g); }

    FakeHiddenList hiddenList;

private:
    FakeInteractionManager* _interaction = nullptr;
};

// Bare room clients.
using CollabFixture = CollabFixtureOf<Platform::Room::Testing::RoomFixture>;

// Clients that each join through their own room manager.
class ManagedCollabFixture : public CollabFixtureOf<RoomManagerFixture> {
protected:
    Platform::Room::RoomClient& JoinWithManager(const std::string& name) { return *Enter(name).client; }
    static CollabNetworkManager& ManagerOf(const Platform::Room::RoomClient& client) {
        return *CollabNetworkManager::ForClient(client);
    }
    static bool Registered(const Platform::Room::RoomClient& client, int id) {
        return ManagerOf(client).FindInteractableObject(id) != nullptr;
    }
};

}  // namespace Zyvo::Collaboration::Testing
