/*
 * Checks that cloning a blueprint carries component settings over, by comparing text that a probe
 * reads from the original and from the clone. The check is driven by the component registry and
 * the probes are looked up by full type name, so a registered type without a probe shows up as a
 * failure. Each round builds its own blueprint and clone and destroys both before the next type.
 * The probes at the end supply the set and read functions for the two transform types.
 */
#include "engine/testing/CloneCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ComponentType.hpp"
#include "engine/RectTransform.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Engine::Testing {

void ExpectSettingsSurviveInstantiate(std::string_view namespacePrefix,
                                      const std::vector<SettingsProbe>& probes,
                                      const std::vector<std::string_view>& leftOut) {
    int checked = 0;
    for (const ComponentType* type : ComponentRegistry::All()) {
        if (!type->FullName().starts_with(namespacePrefix) || type->IsAbstract() || !type->CanCopy())
            continue;
        if (std::any_of(leftOut.begin(), leftOut.end(),
                        [&](std::string_view prefix) { return type->FullName().starts_with(prefix); }))
            continue;
        SCOPED_TRACE(type->FullName());
        // The match is on the whole name, so the order of the probes matters only if two share a
        // type, where the first wins.
        auto probe = std::find_if(probes.begin(), probes.end(),
                                  [&](const SettingsProbe& p) { return p.type == type->FullName(); });
        if (probe == probes.end()) {
            ADD_FAILURE() << "no settings probe for " << type->FullName();
            continue;
        }
        SceneObject& blueprint = SceneObject::CreateBlueprint("Blueprint");
        // Runs before the component is added, so whatever the type needs beside it is already on
        // the blueprint.
        if (probe->prepare) probe->prepare(blueprint);
        Component* original = type->AddTo(blueprint);
        ASSERT_NE(original, nullptr);
        if (probe->set) {
            // A probe that has a set function needs a read function too, because the text is taken
            // before and after the change. Without a difference, a clone left at its defaults
            // would pass unnoticed.
            std::string before = probe->read(*original);
            probe->set(*original);
            EXPECT_NE(probe->read(*original), before) << "the probe changes no setting";
        }
        auto* behaviour = dynamic_cast<Behaviour*>(original);
        if (behaviour) behaviour->SetEnabled(false);

        SceneObject& copy = Object::Instantiate(blueprint);
        std::vector<Component*> all = copy.GetComponents<Component>();
        // Compares type objects by address, so a component of a derived type, or one that the
        // prepare step added, is not mistaken for the clone.
        auto clone =
            std::find_if(all.begin(), all.end(), [&](Component* c) { return &c->GetType() == type; });
        ASSERT_NE(clone, all.end()) << "the clone carries no " << type->FullName();
        if (probe->read) {
            EXPECT_EQ(probe->read(**clone), probe->read(*original));
        }
        if (behaviour) {
            EXPECT_FALSE((*clone)->Enabled()) << "the enabled flag is a setting";
        }
        Object::DestroyImmediate(&copy);
        Object::DestroyImmediate(&blueprint);
        ++checked;
    }
    // Guards against a mistyped prefix, which would otherwise match nothing and pass.
    EXPECT_GT(checked, 0) << "no component type under " << namespacePrefix;
}

std::vector<SettingsProbe> CoreEngineProbes() {
    return {
        {"Zyvo.Engine.Transform",
         [](Component& c) {
             auto& t = static_cast<Transform&>(c);
             t.SetLocalPosition({1, 2, 3});
             t.SetLocalRotation(Quaternion::Euler(10, 20, 30));
             t.SetLocalScale({2, 3, 4});
         },
         [](const Component& c) {
             auto& t = static_cast<const Transform&>(c);
             return SettingsText(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
         }},
        {"Zyvo.Engine.RectTransform",
         [](Component& c) {
             auto& t = static_cast<RectTransform&>(c);
             t.SetAnchorMin({0.1f, 0.2f});
             t.SetAnchorMax({0.7f, 0.8f});
             t.SetPivot({0, 1});
             t.SetSizeDelta({30, 40});
             t.SetLocalPosition({1, 2, 3});
         },
         [](const Component& c) {
             auto& t = static_cast<const RectTransform&>(c);
             return SettingsText(t.AnchorMin(), t.AnchorMax(), t.Pivot(), t.SizeDelta(), t.LocalPosition(),
                                 t.LocalScale());
         }},
    };
}

}  // namespace Zyvo::Engine::Testing
