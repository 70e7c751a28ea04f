/*
 * Gives room manager tests a session, a player blueprint and any number of clients inside one
 * process and one scene world. SetUp prepares what a join needs, and Enter then builds a client
 * with its network views, voice manager and room manager, hooks counters to the manager's events
 * and connects. Test doubles for the player and the interactions record what they are asked
 * instead of doing it. The members share one world and one server, so tests compare what each sees
 * by going through its own Member.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/work/SessionInfo.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "core/NotCopied.hpp"
#include "engine/Assets.hpp"
#include "engine/Transform.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

namespace Zyvo::Collaboration::Testing {

// A player that notes the teleports asked of it.
class TestPlayer : public Shell::CollabConnectedEntityBase {
    ZYVO_COMPONENT(TestPlayer, Shell::CollabConnectedEntityBase)
public:
    TestPlayer() = default;

    // Only takes notes; the player does not move. Tests therefore read teleportedTo, which holds
    // the target's ID, rather than a position.
    void TeleportToPlayer(Shell::CollabConnectedEntityBase& target, Engine::Vector3 offset) override {
        teleportedTo = target._ID.Unwrapped();
        teleportOffset = offset;
        ++teleports;
    }
    void TeleportToView(const Shell::View&) override {}
    // As a standalone player does: it registers when it is created.
    void Awake() override {
        // The base wakes first, so the manager is handed a player whose base part is ready. With
        // no manager registered the player just stays unannounced.
        CollabConnectedEntityBase::Awake();
        if (Shell::ICollabNetworkManager* room = Shell::ICollabNetworkManager::Registered())
            room->OnPlayerCreated(*this);
    }

    // What this player was asked; a copy was asked nothing.
    NotCopied<int> teleportedTo;
    NotCopied<int> teleports;
    NotCopied<Engine::Vector3> teleportOffset;
};

// Makes itself the shared instance on waking and counts initializations, which lets a test see
// that a join starts the interactions once. Input and release calls do nothing.
class TestInteractions : public Shell::InteractionManager {
    ZYVO_COMPONENT(TestInteractions, Shell::InteractionManager)
public:
    void Awake() override { SetInstance(this); }
    void InitializeInteractions() override { ++initialized; }
    void EnableInput() override {}
    void DisableInput() override {}
    void ReleaseObject() override {}
    int initialized = 0;
};

// Clients of an in-process room server, each with its own room manager (view 2) and voice manager (view 3),
// joining the session room "Session"; the player blueprint has a pivot 1.7 m up.
class RoomManagerFixture : public Platform::Room::Testing::RoomFixture {
protected:
    // One client as the tests see it. The pointers do not own anything: the client belongs to the
    // fixture's list and the managers to their scene objects. Enter fills the first three fields
    // by position, so their order matters; the counters start at zero.
    struct Member {
        Platform::Room::RoomClient* client = nullptr;
        CollabNetworkManager* manager = nullptr;
        RelayVoiceManager* voice = nullptr;
        int colorsSynced = 0;
        int joined = 0;
        int left = 0;
        int disconnected = 0;
        int entered = 0;

        // Null both when the registry has no such actor and when the entry is not a TestPlayer, so
        // callers can wait on it.
        TestPlayer* Player(int actor) const { return dynamic_cast<TestPlayer*>(manager->FindPlayer(actor)); }
        TestPlayer* Local() const { return dynamic_cast<TestPlayer*>(manager->LocalPlayer()); }
        int Actor() const { return client->LocalActorNumber(); }
    };

    // The room name and the blueprint must be in place before the first Enter, since joining uses
    // both.
    void SetUp() override {
        RoomFixture::SetUp();
        auto& session = world.Create("Session manager");
        sessions = &session.AddComponent<Work::TrekorerSessionManager>();
        sessions->CurrentSessionInfo()->RelayRoomName = "Session";

        Engine::SceneObject& blueprint = Engine::SceneObject::CreateBlueprint("TestPlayer");
        blueprint.AddComponent<Platform::Room::NetworkView>();
        Engine::SceneObject& pivot = Engine::SceneObject::CreateBlueprint("Pivot");
        pivot.GetTransform().SetParent(&blueprint.GetTransform());
        pivot.GetTransform().SetLocalPosition({0, 1.7f, 0});
        blueprint.AddComponent<TestPlayer>([&](TestPlayer& p) { p._pivotTransform = &pivot.GetTransform(); });
        Engine::Resources::Register("Blueprints/TestPlayer", blueprint);
        auto& interactionObject = world.Create("Interactions");
        interactions = &interactionObject.AddComponent<TestInteractions>();
        interactions->SetRelayPlayerBlueprint(&blueprint);
    }
    // The resource registry is reached through static calls and is not part of the world, so the
    // entry has to be taken out by name or it would carry over into the next test.
    void TearDown() override { Engine::Resources::Remove("Blueprints/TestPlayer"); }

    // A client with its managers, connected through the room manager, in the session room; to the fixture's
    // server unless another port (a proxy) is given.
    Member& Enter(const std::string& name, bool join = true, Work::PlayerRoles roles = {},
                  std::uint16_t port = 0) {
        clients.push_back(std::make_unique<Platform::Room::RoomClient>());
        Platform::Room::RoomClient& client = *clients.back();
        auto& object = world.Create("Room " + name);
        object.AddComponent<CollabTypeSerializer>();
        // The view ids are the same for every member, 2 here and 3 for voice, so that a call made
        // through one member's view finds its counterpart on the other clients.
        object.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(2);
        });
        auto& voiceObject = world.Create("Voice " + name);
        voiceObject.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(3);
        });
        // Created before the room manager, whose initializer stores its address.
        auto& voice = voiceObject.AddComponent<RelayVoiceManager>();
        auto& manager = object.AddComponent<CollabNetworkManager>([&](CollabNetworkManager& m) {
            m._playerColors = palette;
            m._connectionSettings.port = port != 0 ? port : server.Port();
            m._voiceManager = &voice;
        });
        // Held by pointer so that the Member stays where it is when the vector grows; the handlers
        // below keep a reference to it, and so do the tests.
        Member& m = *members.emplace_back(std::make_unique<Member>(Member{&client, &manager, &voice}));
        // The counters are attached before connecting, so the first join is already counted.
        manager._OnPlayerColorsSynced.Add([&m] { ++m.colorsSynced; });
        manager._OnJoinedRoom.Add([&m] { ++m.joined; });
        manager._OnLeftRoom.Add([&m] { ++m.left; });
        manager._OnDisconnected.Add([&m] { ++m.disconnected; });
        manager._OnPlayerEnteredRoom.Add([&m] { ++m.entered; });
        Work::SessionInfo si;
        si.RelayPlayerID = name;
        si.PlayerRoles = roles;
        manager.ConnectToMasterServer(si);
        if (join) {
            manager.ConnectToRoom();
            // Being in the room is not enough, as the own player may appear later. EXPECT is used
            // because the ASSERT macros need a function that returns void.
            EXPECT_TRUE(PumpUntil([&] { return client.InRoom() && m.manager->LocalPlayer() != nullptr; }))
                << name << " did not join";
            Settle();
        }
        return m;
    }

    // Every member's registry holds every member's player.
    bool AllSeeEachOther() {
        // Members that are out of the room are skipped on both sides, so the check still works
        // after a leave. A member's own player must be registered as well.
        for (auto& m : members) {
            if (!m->client->InRoom()) continue;
            for (auto& other : members) {
                if (other->client->InRoom() && !m->manager->FindPlayer(other->Actor())) return false;
            }
        }
        return true;
    }

    // Red, then green. A third member uses these up; a test that wants other colours changes the
    // palette before its first Enter.
    std::vector<Engine::Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}};
    Work::TrekorerSessionManager* sessions = nullptr;
    TestInteractions* interactions = nullptr;
    std::vector<std::unique_ptr<Member>> members;
};

}  // namespace Zyvo::Collaboration::Testing
