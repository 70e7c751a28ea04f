/*
 * Checks where a material's values come from and who owns the copies a renderer makes. A lookup
 * tries the material first and then the global shader state, which all tests in the process share.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

TEST(Material, ValuesFallBackToGlobalsAndCopiesAreIndependent) {
    Shader::ResetGlobals();
    Material material("Standard");
    EXPECT_EQ(material.GetMainColor(), Color::White());
    EXPECT_TRUE(material.HasProperty("_Metallic"));
    EXPECT_FALSE(material.HasProperty("_PaintMap"));
    // The material has no value of its own here, so the global 2 shows through until SetFloat
    // stores 5 on the material.
    Shader::SetGlobalFloat("_PlaneCount", 2);
    EXPECT_EQ(material.GetFloat("_PlaneCount"), 2);
    material.SetFloat("_PlaneCount", 5);
    EXPECT_EQ(material.GetFloat("_PlaneCount"), 5);

    material.EnableKeyword("_ENABLE_HIGHLIGHT");
    material.EnableKeyword("_ENABLE_HIGHLIGHT");
    EXPECT_EQ(material.ShaderKeywords().size(), 1u);
    Material copy(material);
    copy.DisableKeyword("_ENABLE_HIGHLIGHT");
    copy.SetColor("_Color", Color::Red());
    EXPECT_TRUE(material.IsKeywordEnabled("_ENABLE_HIGHLIGHT"));
    EXPECT_EQ(material.GetMainColor(), Color::White());
    EXPECT_EQ(copy.GetShader(), material.GetShader());
    // A global keyword counts as enabled on a material that never enabled it itself.
    Shader::EnableKeyword("_ENABLE_CLIPPING");
    EXPECT_TRUE(copy.IsKeywordEnabled("_ENABLE_CLIPPING"));
    // Leaves no global value or keyword behind for the tests that follow.
    Shader::ResetGlobals();
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
}

TEST(Renderer, InstanceMaterialsAreMadeOnceAndGoWithTheRenderer) {
    Testing::World world;
    auto& shared = Assets::Create<Material>("Standard");
    shared.SetName("Glass");
    SceneObject& object = world.Create("Pane");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials({&shared, &shared});
    // The first call clones the material in slot 0 and later calls return that clone; slot 1 keeps
    // pointing at the shared one.
    Material* instance = renderer.GetMaterial();
    ASSERT_NE(instance, &shared);
    EXPECT_EQ(instance->Name(), "Glass (Instance)");
    EXPECT_EQ(renderer.GetMaterial(), instance);
    EXPECT_EQ(renderer.SharedMaterials()[1], &shared);
    // The reference reads as false once its material is destroyed, which is checked after a world
    // step has followed Destroy.
    Ref<Material> held(instance);
    Object::Destroy(object);
    world.Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(shared.Name(), "Glass");
}
