#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Testing::SettingsProbe;
using Testing::SettingsText;

TEST(CloneSettings, EveryEngineComponentKeepsItsSettingsInAClone) {
    Testing::World world;
    auto transform = [](const Component& c) -> const Transform& { return static_cast<const Transform&>(c); };
    auto rect = [](Component& c) -> RectTransform& { return static_cast<RectTransform&>(c); };
    std::vector<SettingsProbe> probes = {
        {"Zyvo.Engine.Transform",
         [](Component& c) {
             auto& t = static_cast<Transform&>(c);
             t.SetLocalPosition({1, 2, 3});
             t.SetLocalRotation(Quaternion::Euler(10, 20, 30));
             t.SetLocalScale({2, 3, 4});
         },
         [=](const Component& c) {
             const Transform& t = transform(c);
             return SettingsText(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
         }},
        {"Zyvo.Engine.RectTransform",
         [=](Component& c) {
             RectTransform& t = rect(c);
             t.SetAnchorMin({0.1f, 0.2f});
             t.SetAnchorMax({0.7f, 0.8f});
             t.SetPivot({0, 1});
             t.SetSizeDelta({30, 40});
             t.SetLocalPosition({1, 2, 3});
         },
         [=](const Component& c) {
             const auto& t = static_cast<const RectTransform&>(c);
             return SettingsText(t.AnchorMin(), t.AnchorMax(), t.Pivot(), t.SizeDelta(), t.LocalPosition(),
                                 t.LocalScale());
         }},
    };
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Engine.", probes);
}
