#include <gtest/gtest.h>

#include <vector>

#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/steps/DocentraSDKExtensionMethods.hpp"
#include "app/steps/NestedPartLink.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::Work {
namespace {

using Collaboration::NestedInteractableObject;

struct PartRecord {
    int32_t _ID;
    int32_t _ParentID;
    std::vector<int32_t> _NestedChildrenID;
};

// A model of the room as the import builds it: a housing with a cover inside, in this client's offline room.
class NestedPartLinkTest : public Testing::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        client.SetOfflineMode(true);
        world->Step();
        ASSERT_TRUE(client.JoinOrCreateRoom("Local Room"));
        world->Step();
        world->Build([&] {
            auto& rootObject = world->Create("Pump_VRNestedRoot");
            rootObject.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(300);
            });
            root = &rootObject.AddComponent<Collaboration::NestedObjectRoot>();
            for (PartRecord record : {PartRecord{0, -1, {1}}, PartRecord{1, 0, {}}}) {
                auto& object = world->Create("Part" + std::to_string(record._ID), &rootObject.GetTransform());
                object.GetTransform().SetPosition({0, static_cast<float>(record._ID), 0});
                auto& body = object.AddComponent<Engine::Rigidbody>();
                body.SetIsKinematic(true);
                body.SetUseGravity(false);
                object.AddComponent<Engine::BoxCollider>();
                object.AddComponent<Interactions::ZyvoGrabbable>();
                object.AddComponent<Platform::Vr::Toolkit::InteractableObject>();
                auto& part = object.AddComponent<NestedInteractableObject>();
                part._RootObject = root;
                part._NestedObjectInformation = Collaboration::NestedInteractableObjectInformation::
                    FromSerializableNestedObjectInformation(record, &part);
                root->AddNewInfo(part._NestedObjectInformation);
                if (record._ParentID >= 0) object.SetActive(false);
                parts.push_back(&part);
            }
            ASSERT_TRUE(root->Initialize());
        });
        world->Step();
    }
    void TearDown() override {
        client.SetOfflineMode(false);
        world->Step();
        StepTest::TearDown();
    }

    Platform::Room::RoomClient client;
    Collaboration::NestedObjectRoot* root = nullptr;
    std::vector<NestedInteractableObject*> parts;
};

TEST_F(NestedPartLinkTest, TheRegistryReachesARoomPartThroughItsLink) {
    auto& cover = parts[1]->GetSceneObject().AddComponent<DocentraSDKObject>();
    cover.Initialize("uID1");
    INestedWorkPart* link = cover.InteractableObject();
    ASSERT_NE(link, nullptr);
    EXPECT_NE(parts[1]->GetComponent<NestedPartLink>(), nullptr);
    EXPECT_EQ(link->PartID(), 1);
    EXPECT_FALSE(link->ObjectIsActive());
    ASSERT_NE(link->ParentPart(), nullptr);
    EXPECT_EQ(link->ParentPart()->PartID(), 0);
    EXPECT_TRUE(link->ParentPart()->ObjectIsActive());
    EXPECT_EQ(link->ParentPart()->ParentPart(), nullptr);

    parts[1]->OnObjectGrabbed.Raise();
    EXPECT_EQ(cover.ValueText(), "GRABBED");

    int ownerChanges = 0;
    link->OnOwnerChanged().Add([&] { ++ownerChanges; });
    link->RequestOwnership(client.LocalActorNumber());
    world->Step(2);
    EXPECT_EQ(ownerChanges, 1);
    EXPECT_EQ(parts[1]->_NestedObjectInformation->OwnerActorNumber(), client.LocalActorNumber());

    // Taking the housing apart down to the cover shows the cover as a part of its own.
    DocentraSDKExtensionMethods::DisassembleRootToCurrentNestedInteractableObject(*link);
    world->Step(2);
    EXPECT_TRUE(link->ObjectIsActive());

    // Copies of a room part are no parts of the model.
    Engine::SceneObject& hologram = DocentraSDKExtensionMethods::CreateHologram(*link);
    EXPECT_EQ(hologram.GetComponent<NestedInteractableObject>(), nullptr);
    EXPECT_EQ(hologram.GetComponent<INestedWorkPart>(), nullptr);
    EXPECT_EQ(hologram.GetComponent<Platform::Vr::Toolkit::InteractableObject>(), nullptr);
    EXPECT_EQ(DocentraSDKObject::First("uID1HOLOGRAM")->GetSceneObject().GetInstanceID(),
              hologram.GetInstanceID());
    EXPECT_EQ(DocentraSDKObject::GetDocentraSDKObjects("uID1")->size(), 1u);
}

}  // namespace
}  // namespace Zyvo::Work
