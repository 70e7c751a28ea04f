#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Bounds.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/SpriteRenderer.hpp"
#include "engine/graphics/TextMesh.hpp"

namespace Zyvo::Training {

// A floating label above a scene object, joined to it by a line.
class ToolTip : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ToolTip, Engine::SceneBehaviour)
public:
    ToolTip() = default;
    ToolTip(const ToolTip&) = default;
    Engine::Ref<Engine::TextMesh> _text;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::SpriteRenderer* Sprite() const { return _sprite.Get(); }
    Engine::LineRenderer* Line() const { return _lineRenderer.Get(); }
    void SetText(const std::string& text);
};

// Keeps the tooltips of scene objects placed above them, turned toward the learner's head.
class ToolTipManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ToolTipManager, Engine::SceneBehaviour)
public:
    ToolTipManager() = default;

    static ToolTipManager* INSTANCE() { return _Instance.Get(); }

    Engine::Ref<ToolTip> _toolTipBlueprint;

    void AddToolTip(Engine::SceneObject& object, const std::string& text,
                    std::optional<float> distanceAboveObject = std::nullopt);
    // False, with a warning, when the object has no active mesh renderer.
    bool TryAddToolTip(Engine::SceneObject& object, const std::string& text);
    void SetStandardDistance(Engine::SceneObject& object, ToolTip& tooltip, const Engine::Bounds& bounds);
    void SetCustomDistance(Engine::SceneObject& object, float distanceAboveObject, ToolTip& tooltip,
                           const Engine::Bounds& bounds);
    void RemoveToolTip(Engine::SceneObject& object);
    void SetText(Engine::SceneObject& object, const std::string& text);

    ToolTip* ToolTipOf(const Engine::SceneObject& object) const;
    float DistanceOf(const Engine::SceneObject& object) const;

    void Awake() override;
    void Update() override;

private:
    struct Entry {
        Engine::Ref<ToolTip> tooltip;
        Engine::Bounds bounds;
        float distance = 0;
    };
    // The tool tips on show; a copy shows none.
    NotCopied<std::vector<Engine::Ref<Engine::SceneObject>>> _itemsWithToolTipsList;
    NotCopied<std::map<std::int64_t, Entry>> _entries;
    inline static Engine::StaticInstance<ToolTipManager> _Instance;
};

}  // namespace Zyvo::Training
