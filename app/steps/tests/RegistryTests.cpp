#include <gtest/gtest.h>

#include "app/steps/DocentraSDKActionLibrary.hpp"
#include "app/steps/DocentraSDKExtensionMethods.hpp"
#include "app/steps/DocentraSDKObjectManager.hpp"
#include "app/steps/DocentraSDKReferenceManager.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Work {
namespace {

using Testing::FakeNestedPart;
using Testing::StepTest;

using RegistryTest = StepTest;

DocentraSDKObject& Registered(Engine::Testing::World& world, const std::string& name, const std::string& id) {
    DocentraSDKObject* object = nullptr;
    world.Build([&] { object = &world.Create(name).AddComponent<DocentraSDKObject>(); });
    object->Initialize(id);
    return *object;
}

TEST_F(RegistryTest, ObjectsSharingAnIdLeaveItOneByOne) {
    DocentraSDKObject& a = Registered(*world, "a", "Valve");
    DocentraSDKObject& b = Registered(*world, "b", "Valve");
    ASSERT_EQ(DocentraSDKObject::GetDocentraSDKObjects("Valve")->size(), 2u);

    // Registering again under another ID moves the object: nothing stays behind under the old one.
    b.Initialize("Lever");
    b.Initialize("Lever");
    EXPECT_EQ(DocentraSDKObject::GetDocentraSDKObjects("Valve")->size(), 1u);
    EXPECT_EQ(DocentraSDKObject::GetDocentraSDKObjects("Lever")->size(), 1u);

    Engine::Object::Destroy(&a.GetSceneObject());
    world->Step();
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("Valve"));
    EXPECT_FALSE(DocentraSDKObject::GetDocentraSDKObjects("Valve").has_value());
    EXPECT_TRUE(
        world->Console().Contains(Engine::LogType::Error, "No DocentraSDKObjects found with the ID: Valve"));
    EXPECT_THROW(DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects("Valve", [](DocentraSDKObject&) {}),
                 ArgumentException);
    Engine::Object::Destroy(&b.GetSceneObject());
    world->Step();
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("Lever"));
}

TEST_F(RegistryTest, ValuesReachTheBoundJobOncePerChange) {
    Simulator::Engine::SimContext context;
    DocentraSDKObject& object = Registered(*world, "part", "P1");
    object.SetValue("GRABBED");
    auto job = std::make_shared<Simulator::Engine::InteractJob>(&context, "");
    job->AddTarget("P1", std::string("GRABBED"));
    int finished = 0;
    job->JobFinished.Add([&](Simulator::Engine::IJob&) { ++finished; });

    // The current value goes to a newly bound job at once.
    object.SetJob(job);
    EXPECT_EQ(finished, 1);
    object.SetValue("GRABBED");
    EXPECT_EQ(finished, 1);
    object.SetValue("UNGRABBED");
    object.SetValue("GRABBED");
    EXPECT_EQ(finished, 2);

    // A job that has gone is no longer told anything.
    job.reset();
    object.SetValue("UNGRABBED");
    EXPECT_EQ(object.Job(), nullptr);
    EXPECT_THROW(object.SetJob(nullptr), ArgumentNullException);
}

TEST_F(RegistryTest, GrabsOfTheNestedPartSetTheValueEvenWhileInactive) {
    FakeNestedPart& part = CreatePart("uID1");
    auto& object = part.GetSceneObject().AddComponent<DocentraSDKObject>();
    object.Initialize("uID1");
    EXPECT_EQ(object.InteractableObject(), &part);
    EXPECT_FALSE(object.IsActive());
    part.Grab();
    EXPECT_EQ(object.ValueText(), "GRABBED");
    part.Release();
    EXPECT_EQ(object.ValueText(), "UNGRABBED");

    // Polled while active only.
    object.UpdateValue = [] { return std::any(std::string("polled")); };
    world->Step();
    EXPECT_EQ(object.ValueText(), "UNGRABBED");
    object.Activate();
    world->Step();
    EXPECT_EQ(object.ValueText(), "polled");
}

TEST_F(RegistryTest, TheObjectManagerRegistersItsListAndEmptiesTheRegistryWhenItGoes) {
    DocentraSDKObjectManager* manager = nullptr;
    world->Build([&] {
        auto& a = world->Create("a");
        auto& b = world->Create("b");
        manager = &world->Create("Manager").AddComponent<DocentraSDKObjectManager>(
            [&](DocentraSDKObjectManager& m) {
                m._docentraSDKObjects = {{&a, "A"}, {&b, "B"}};
            });
    });
    EXPECT_EQ(DocentraSDKObjectManager::INSTANCE(), manager);
    EXPECT_TRUE(DocentraSDKObject::IsIDPresent("A"));
    EXPECT_TRUE(DocentraSDKObject::IsIDPresent("B"));
    Engine::Object::Destroy(&manager->GetSceneObject());
    world->Step();
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("A"));
}

TEST_F(RegistryTest, HighlightsLastFromTheFirstReasonToTheLast) {
    FakeNestedPart& part = CreatePart("uID1");
    Engine::SceneObject& object = part.GetSceneObject();
    auto* renderer = object.GetComponent<Engine::MeshRenderer>();
    auto keyword = [&] { return renderer->GetMaterials().front()->IsKeywordEnabled("_ENABLE_HIGHLIGHT"); };

    DocentraSDKActionLibrary::StopHighlightObject(object, HighlightInteractionFlags::Touch);
    EXPECT_FALSE(keyword());
    DocentraSDKActionLibrary::StartHighlightObject(object, HighlightInteractionFlags::Touch);
    DocentraSDKActionLibrary::StartHighlightObject(object, HighlightInteractionFlags::ButtonPress);
    DocentraSDKActionLibrary::StopHighlightObject(object, HighlightInteractionFlags::Touch);
    EXPECT_TRUE(keyword());
    EXPECT_EQ(DocentraSDKActionLibrary::HighlightReasons(object), HighlightInteractionFlags::ButtonPress);
    DocentraSDKActionLibrary::StopHighlightObject(object, HighlightInteractionFlags::ButtonPress);
    EXPECT_FALSE(keyword());

    // A destroyed object leaves no entry behind.
    DocentraSDKActionLibrary::StartHighlightObject(object, HighlightInteractionFlags::All);
    Engine::Object::Destroy(&object);
    world->Step();
    FakeNestedPart& other = CreatePart("uID2");
    DocentraSDKActionLibrary::StartHighlightObject(other.GetSceneObject(), HighlightInteractionFlags::Touch);
    EXPECT_EQ(DocentraSDKActionLibrary::HighlightReasons(other.GetSceneObject()),
              HighlightInteractionFlags::Touch);
}

TEST_F(RegistryTest, ShaderSwapsRevertToTheShaderBeforeTheFirstSwap) {
    FakeNestedPart& part = CreatePart("uID1");
    auto* renderer = part.GetSceneObject().GetComponent<Engine::MeshRenderer>();
    Engine::Shader* original = renderer->SharedMaterial()->GetShader();
    Engine::Shader* first = Engine::Shader::Find("Unlit/Color");
    Engine::Shader* second = Engine::Shader::Find("Unlit/Texture");
    DocentraSDKActionLibrary::SwapShader({renderer}, first);
    DocentraSDKActionLibrary::SwapShader({renderer}, second);
    EXPECT_EQ(renderer->SharedMaterial()->GetShader(), second);
    DocentraSDKActionLibrary::RevertShaderSwap({renderer});
    EXPECT_EQ(renderer->SharedMaterial()->GetShader(), original);
}

TEST_F(RegistryTest, HierarchySearches) {
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* child = nullptr;
    world->Build([&] {
        root = &world->Create("Pump");
        world->Create("Cover", &root->GetTransform());
        child = &world->Create("Bolt", &root->GetTransform());
        root->AddComponent<DocentraSDKObject>();
    });
    EXPECT_EQ(DocentraSDKExtensionMethods::FindByNameRecursive(*root, "Pump"), root);
    EXPECT_EQ(DocentraSDKExtensionMethods::FindByNameRecursive(*root, "Bolt"), child);
    EXPECT_EQ(DocentraSDKExtensionMethods::FindByNameRecursive(*root, "Nut"), nullptr);
    EXPECT_TRUE(
        world->Console().Contains(Engine::LogType::Error, "No SceneObject found in 'Pump' with name: Nut"));

    auto& collider = child->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(DocentraSDKExtensionMethods::GetColliderComponent<DocentraSDKObject>(collider),
              root->GetComponent<DocentraSDKObject>());
}

TEST_F(RegistryTest, ShufflingTwoElementsSwapsThemAboutHalfTheTime) {
    int swapped = 0;
    for (int i = 0; i < 400; ++i) {
        std::vector<int> list{1, 2};
        DocentraSDKExtensionMethods::ShuffleList(list);
        swapped += list.front() == 2;
    }
    EXPECT_GT(swapped, 120);
    EXPECT_LT(swapped, 280);
    std::vector<int> one{7};
    DocentraSDKExtensionMethods::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(RegistryTest, TheReferenceManagerRelaysBothHandsButtons) {
    DocentraSDKReferenceManager* references = nullptr;
    Platform::Vr::Toolkit::ControllerEvents* left = nullptr;
    Platform::Vr::Toolkit::ControllerEvents* right = nullptr;
    Engine::Collider* finger = nullptr;
    world->Build([&] {
        left = &world->Create("Left").AddComponent<Platform::Vr::Toolkit::ControllerEvents>();
        right = &world->Create("Right").AddComponent<Platform::Vr::Toolkit::ControllerEvents>();
        finger = &world->Create("Finger").AddComponent<Engine::BoxCollider>();
        references = &world->Create("References")
                          .AddComponent<DocentraSDKReferenceManager>([&](DocentraSDKReferenceManager& r) {
                              r._leftControllerEvents = left;
                              r._rightControllerEvents = right;
                              r._rightPointerCollider = finger;
                          });
    });
    EXPECT_EQ(DocentraSDKReferenceManager::INSTANCE(), references);
    std::vector<Engine::Object*> senders;
    references->AnyTriggerPressed.Add(
        [&](Engine::Object* sender, const auto&) { senders.push_back(sender); });
    right->TriggerPressed.Raise(right, {});
    left->TriggerPressed.Raise(left, {});
    left->GripPressed.Raise(left, {});
    EXPECT_EQ(senders, (std::vector<Engine::Object*>{right, left}));
    EXPECT_TRUE(references->IsColliderPlayerHand(*finger));
    FakeNestedPart& other = CreatePart("uID1");
    EXPECT_FALSE(references->IsColliderPlayerHand(*other.GetSceneObject().GetComponent<Engine::Collider>()));
}

TEST_F(RegistryTest, ARenderTextureIsCopiedIntoA512SquareWithinItsBounds) {
    for (int side : {256, 1024}) {
        Engine::RenderTexture target(side, side);
        target.Clear(false, true, Engine::Color(1, 0, 0, 1));
        Engine::Texture2D& copy = DocentraSDKExtensionMethods::ToTexture2D(target);
        EXPECT_EQ(copy.Width(), 512);
        EXPECT_EQ(copy.Format(), Engine::TextureFormat::RGB24);
        EXPECT_EQ(copy.GetPixel(side / 2 - 1, 0).r, 1) << side;
        EXPECT_EQ(copy.GetPixel(511, 511).r, side > 256 ? 1 : 0) << side;
        EXPECT_EQ(Engine::RenderTexture::Active(), &target);
        Engine::RenderTexture::SetActive(nullptr);
    }
}

TEST_F(RegistryTest, RandomUnusedIdsAreTenCapitals) {
    std::string id = DocentraSDKObject::GetRandomUnusedID();
    ASSERT_EQ(id.size(), 10u);
    for (char c : id) EXPECT_TRUE(c >= 'A' && c <= 'Z');
}

}  // namespace
}  // namespace Zyvo::Work
