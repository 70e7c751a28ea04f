/*
 * Checks how a JSON manifest becomes a bundle of loadable scenes. Each test writes a small text
 * into the test world's folder, passes it to AssetBundle::LoadFromFile and inspects the returned
 * bundle or the errors on the world's console. A scene's content comes not from the manifest but
 * from a builder registered for its path, so a registration has to come before the scene load that
 * needs it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/AssetBundle.hpp"
#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

std::filesystem::path Write(const Testing::World& world, const std::string& file, const std::string& text) {
    std::filesystem::path path = world.Folder() / file;
    // The stream is a temporary: it is flushed and closed when this statement ends, so the text is
    // complete on disk before a caller loads the returned path.
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(AssetBundleTest, ScenesLoadByPathNamedAfterTheirFileWithTheRegisteredContent) {
    Testing::World world;
    AssetBundle::RegisterSceneBuilder("Bundles/Env_Office.scene", [](Scene) { SceneObject::Create("Desk"); });
    auto bundle = AssetBundle::LoadFromFile(Write(
        world, "offices.zyvoenv", R"({"scenes": ["Bundles/Env_Office.scene", "Bundles/Env_Lab.scene"]})"));
    ASSERT_NE(bundle, nullptr);
    // The manifest has no "name" entry, so the name is the file name without its extension:
    // "offices.zyvoenv" gives "offices".
    EXPECT_EQ(bundle->Name(), "offices");
    EXPECT_EQ(bundle->GetAllScenePaths(),
              (std::vector<std::string>{"Bundles/Env_Office.scene", "Bundles/Env_Lab.scene"}));

    std::vector<std::string> loaded;
    SceneManager::OnSceneLoaded().Add(
        [&](Scene scene, LoadSceneMode) { loaded.push_back(scene.Name() + "@" + scene.Path()); });
    ASSERT_NE(SceneManager::LoadSceneAsync("Bundles/Env_Office.scene", LoadSceneMode::Additive), nullptr);
    SceneManager::LoadSceneAsync("Bundles/Env_Lab.scene", LoadSceneMode::Additive);
    // One frame is enough to finish both requests, and the loaded events arrive in the order of
    // the requests.
    world.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Env_Office@Bundles/Env_Office.scene",
                                                "Env_Lab@Bundles/Env_Lab.scene"}));
    Scene office = SceneManager::GetSceneByName("Env_Office");
    ASSERT_TRUE(office.IsLoaded());
    ASSERT_EQ(office.RootCount(), 1u);
    EXPECT_EQ(office.GetRootSceneObjects()[0]->Name(), "Desk");
    EXPECT_EQ(SceneManager::GetSceneByName("Env_Lab").RootCount(), 0u);  // nothing registered: empty

    SceneManager::UnloadSceneAsync("Env_Office");
    world.Step();
    EXPECT_FALSE(office.IsLoaded());
    // Registration is static and not tied to the world, so an empty builder takes the place of the
    // desk builder before the test ends.
    AssetBundle::RegisterSceneBuilder("Bundles/Env_Office.scene", {});
}

TEST(AssetBundleTest, WhatIsNoManifestIsRefusedWithItsReason) {
    Testing::World world;
    struct Case {
        const char* text;
        const char* reason;
    };
    // The text "[1]" is valid JSON but no object, so it shares the reason of plain garbage. A
    // missing "name" is accepted, as the test above shows, but one that is present has to be text.
    for (const Case c :
         {Case{"not json", "no JSON object"}, Case{"[1]", "no JSON object"},
          Case{R"({"name": "x"})", "no \"scenes\" list"}, Case{R"({"scenes": [""]})", "empty or no text"},
          Case{R"({"scenes": [3]})", "empty or no text"},
          Case{R"({"name": 1, "scenes": []})", "\"name\" is no text"}}) {
        EXPECT_EQ(AssetBundle::LoadFromFile(Write(world, "bad.zyvoenv", c.text)), nullptr) << c.text;
        EXPECT_TRUE(world.Console().Contains(LogType::Error, c.reason)) << c.text;
    }
    EXPECT_EQ(AssetBundle::LoadFromFile(world.Folder() / "missing.zyvoenv"), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "cannot be read"));
}
