/*
 * Puts text labels above scene objects and turns them to the learner's head. Adding a label
 * measures the box around the object's renderers, clones the blueprint and records both in an
 * entry under the object's instance ID. The distance methods then draw the joining line and store
 * the gap, from which Update sets the label's position each frame. The item list says which
 * objects Update visits and the entry map holds their data, so an addition or removal has to touch
 * both.
 */
#include "training/runtime/ToolTipManager.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Training {

using Engine::Vector3;

void ToolTip::SetText(const std::string& text) {
    if (_text) _text->text = text;
}

void ToolTipManager::Awake() { _Instance.TryClaim(this); }

ToolTip* ToolTipManager::ToolTipOf(const Engine::SceneObject& object) const {
    auto found = _entries.find(object.GetInstanceID());
    return found == _entries.end() ? nullptr : found->second.tooltip.Get();
}

// Gives 0 for an unknown object, which is also the distance of a tooltip added through
// TryAddToolTip alone.
float ToolTipManager::DistanceOf(const Engine::SceneObject& object) const {
    auto found = _entries.find(object.GetInstanceID());
    return found == _entries.end() ? 0 : found->second.distance;
}

bool ToolTipManager::TryAddToolTip(Engine::SceneObject& object, const std::string& text) {
    std::vector<Engine::MeshRenderer*> renderers;
    for (Engine::MeshRenderer* renderer : object.GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        if (renderer->Enabled()) renderers.push_back(renderer);
    }
    // Checked before anything is created, so a false return leaves no clone, list item or entry
    // behind. A missing blueprint takes this path too.
    if (renderers.empty() || !_toolTipBlueprint) {
        Engine::Console::LogWarning("ToolTipManager did not find any Renderers");
        return false;
    }
    ToolTip& tooltip = Instantiate(*_toolTipBlueprint, &GetTransform());
    tooltip.GetSceneObject().SetActive(true);
    tooltip.SetText(text);
    _itemsWithToolTipsList.emplace_back(object);
    // The box starts from the first renderer and grows over the others. Starting from a default
    // box could pull in space where the object has no renderer.
    Engine::Bounds bounds = renderers.front()->GetBounds();
    for (std::size_t i = 1; i < renderers.size(); ++i) bounds.Encapsulate(renderers[i]->GetBounds());
    _entries[object.GetInstanceID()] = Entry{Engine::Ref<ToolTip>(tooltip), bounds, 0};
    return true;
}

void ToolTipManager::AddToolTip(Engine::SceneObject& object, const std::string& text,
                                std::optional<float> distanceAboveObject) {
    // Going on only after success guarantees that the lookup below finds the entry just made
    // rather than creating an empty one.
    if (!TryAddToolTip(object, text)) return;
    Entry& entry = _entries[object.GetInstanceID()];
    if (distanceAboveObject) {
        SetCustomDistance(object, *distanceAboveObject, *entry.tooltip, entry.bounds);
    } else {
        SetStandardDistance(object, *entry.tooltip, entry.bounds);
    }
}

// Draws the line from one full height above the centre down to the top of the box, leaving a gap
// of half the height. With the centre at y = 1 and a height of 2, the line runs from 3 to 2 and
// the distance is 1.
void ToolTipManager::SetStandardDistance(Engine::SceneObject& object, ToolTip& tooltip,
                                         const Engine::Bounds& bounds) {
    Vector3 c = bounds.center;
    float h = bounds.Size().y;
    Vector3 top{c.x, c.y + h, c.z};
    Vector3 bottom{top.x, c.y + h / 2, top.z};
    if (Engine::LineRenderer* line = tooltip.Line()) {
        line->SetPositionCount(2);
        line->SetPosition(0, top);
        line->SetPosition(1, bottom);
    }
    _entries[object.GetInstanceID()].distance = Vector3::Distance(top, bottom);
}

// The line starts the given distance above the top of the box and ends on it. With the centre at y
// = 1, a height of 2 and a distance of 0.5, it runs from 2.5 to 2.
void ToolTipManager::SetCustomDistance(Engine::SceneObject& object, float distanceAboveObject,
                                       ToolTip& tooltip, const Engine::Bounds& bounds) {
    Vector3 c = bounds.center;
    float h = bounds.Size().y;
    Vector3 top{c.x, c.y + h / 2 + distanceAboveObject, c.z};
    Vector3 bottom{top.x, top.y - distanceAboveObject, top.z};
    if (Engine::LineRenderer* line = tooltip.Line()) {
        line->SetPositionCount(2);
        line->SetPosition(0, top);
        line->SetPosition(1, bottom);
    }
    _entries[object.GetInstanceID()].distance = distanceAboveObject;
}

void ToolTipManager::RemoveToolTip(Engine::SceneObject& object) {
    auto listed = std::find_if(_itemsWithToolTipsList.begin(), _itemsWithToolTipsList.end(),
                               [&](const auto& item) { return item.Get() == &object; });
    if (listed == _itemsWithToolTipsList.end()) {
        Engine::Console::LogWarning("ToolTipManager does not contain " + object.Name());
        return;
    }
    _itemsWithToolTipsList.erase(listed);
    auto entry = _entries.find(object.GetInstanceID());
    if (entry != _entries.end()) {
        // The clone's whole scene object is destroyed, not just its ToolTip component. It may
        // already be gone, in which case only the entry is left to erase.
        if (ToolTip* tooltip = entry->second.tooltip.Get()) Destroy(tooltip->GetSceneObject());
        _entries.erase(entry);
    }
}

void ToolTipManager::SetText(Engine::SceneObject& object, const std::string& text) {
    if (ToolTip* tooltip = ToolTipOf(object)) {
        tooltip->SetText(text);
        return;
    }
    Engine::Console::Log("ToolTipManager can not set text as " + object.Name() +
                         " was not found in the dictionary");
}

void ToolTipManager::Update() {
    if (_itemsWithToolTipsList.empty() || _entries.empty()) return;
    DocentraSDKReferenceManager* manager = DocentraSDKReferenceManager::INSTANCE();
    Engine::Transform* head = manager ? manager->HeadTransform() : nullptr;
    for (const auto& item : _itemsWithToolTipsList) {
        // An object or tooltip that no longer exists is passed over, so the remaining labels are
        // still updated.
        if (!item) continue;
        auto entry = _entries.find(item->GetInstanceID());
        if (entry == _entries.end() || !entry->second.tooltip) continue;
        ToolTip& tooltip = *entry->second.tooltip;
        const Engine::Bounds& bounds = entry->second.bounds;
        float s = tooltip.Sprite() ? tooltip.Sprite()->GetBounds().Size().y : 0;
        Vector3 c = bounds.center;
        // Half the sprite's height is added so that its lower edge, not its middle, meets the
        // upper end of the line. With the centre at y = 1, a height of 2, a distance of 0.5 and a
        // sprite 0.4 high, the middle lies at 2.7 and the edge at 2.5.
        Vector3 place{c.x, c.y + bounds.Size().y / 2 + s / 2 + entry->second.distance, c.z};
        tooltip.GetTransform().SetPosition(place);
        if (head) {
            // The target takes the label's own height, so the label turns about the vertical axis
            // only and does not tilt when the head is higher or lower.
            Vector3 target{head->Position().x, place.y, head->Position().z};
            tooltip.GetTransform().LookAt(target);
        }
    }
}

}  // namespace Zyvo::Training
