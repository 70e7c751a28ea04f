/*
 * Translates physical contacts between a finger and a screen into cursor moves and clicks of the
 * input module. Each contact is first converted to a texture coordinate, and contacts without one
 * are ignored. Entering moves the cursor and clicks; staying and leaving act only on touches found
 * in the tracking list. The second class supplies the finger colliders by attaching copies of the
 * blueprints to named bones.
 */
#include "training/interactions/UITouchEventsSimulator.hpp"

#include <algorithm>

#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/Ray.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Interactions {

using Engine::Collision;
using Engine::Vector2;

TapTouchCollisionEvent::TapTouchCollisionEvent(const Collision& collision, Vector2 textureCoordinate)
    : _TimeOfCollision(Engine::Time::time()), _Collision(collision), _TexCoordCollision(textureCoordinate) {}

void UITouchEventsSimulator::Start() { _customInputModule = CustomInputModule::GetInstance(); }

// A contact holds a point and a normal but no texture coordinate, so a ray is cast to obtain one.
// Empty contacts, a vanished collider or a missed ray all give no result.
std::optional<Vector2> UITouchEventsSimulator::TouchedCoordinate(const Collision& collision) {
    if (collision.contacts.empty()) return std::nullopt;
    const Engine::ContactPoint& contact = collision.contacts.front();
    Engine::Collider* screen = contact.thisCollider.Get();
    if (!screen) return std::nullopt;
    // The ray starts 0.05 before the contact point along the normal and is 0.1 long, so it covers
    // 0.05 on either side and tolerates a slightly inexact contact.
    auto hit = screen->Raycast(Engine::Ray(contact.point - 0.05f * contact.normal, contact.normal), 0.1f);
    if (!hit) return std::nullopt;
    return hit->textureCoord;
}

// A collision without an object matches nothing, so it cannot be mistaken for an entry whose
// handle is empty. The result points into the vector and is valid only until entries are added or
// removed.
TapTouchCollisionEvent* UITouchEventsSimulator::Tracked(const Collision& collision) {
    Engine::SceneObject* finger = collision.GetSceneObject();
    auto found =
        std::find_if(_tapTouchCollisionEventDictionary.begin(), _tapTouchCollisionEventDictionary.end(),
                     [&](const auto& entry) { return finger && entry.first == finger; });
    return found == _tapTouchCollisionEventDictionary.end() ? nullptr : &found->second;
}

void UITouchEventsSimulator::OnCollisionEnter(const Collision& collision) {
    Engine::Console::Log("Touch event collisionEnter", this);
    std::optional<Vector2> touched = TouchedCoordinate(collision);
    CustomInputModule* module = _customInputModule.Get();
    if (!touched || !module) return;
    // The cursor has to move first, so that the click happens at the touched point and not at the
    // previous one.
    module->UpdateCursorPosition(*touched);
    module->UpdateMouseClick();
}

void UITouchEventsSimulator::OnCollisionStay(const Collision& collision) {
    TapTouchCollisionEvent* entry = Tracked(collision);
    if (!entry) return;
    std::optional<Vector2> touched = TouchedCoordinate(collision);
    if (!touched) return;
    // The share of the new movement taken over this step. At 0.02 seconds it is 0.06, so a move of
    // 0.1 from rest changes the smoothed value by 0.006.
    float k = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 3);
    // Must run before the stored coordinate is replaced below, or the difference would be zero.
    entry->_TexCoordDelta = Vector2::Lerp(entry->_TexCoordDelta, *touched - entry->_TexCoordCollision, k);
    _swipeDelta = entry->_TexCoordDelta;
    entry->_TexCoordCollision = *touched;
    if (CustomInputModule* module = _customInputModule.Get()) module->UpdateCursorPosition(*touched);
}

void UITouchEventsSimulator::OnCollisionExit(const Collision& collision) {
    Engine::Console::Log("Touch event collisionExit", this);
    TapTouchCollisionEvent* entry = Tracked(collision);
    if (!entry) return;
    Engine::Console::Log(
        "OnCollisionExit called after: " + ToText(Engine::Time::time() - entry->_TimeOfCollision) +
            " seconds at Texcoord: (" + ToText(entry->_TexCoordCollision.x) + ", " +
            ToText(entry->_TexCoordCollision.y) + ")",
        this);
    if (CustomInputModule* module = _customInputModule.Get()) module->UpdateCursorPosition({0, 0});
    Engine::SceneObject* finger = collision.GetSceneObject();
    // Entries whose object has been destroyed are cleared out too. This comes last because it
    // invalidates the entry pointer used above.
    std::erase_if(_tapTouchCollisionEventDictionary,
                  [&](const auto& e) { return !e.first || e.first == finger; });
}

// Safe to repeat: a side already placed is left alone, and a bone not found yet is simply tried
// again later. The copy becomes a child of the bone and so moves with the finger.
void AddIndexFingerCollision::Place(Engine::Ref<Engine::SceneObject>& placed,
                                    const Engine::Ref<Engine::SceneObject>& blueprint,
                                    const std::string& boneName) {
    if (placed || !blueprint || boneName.empty()) return;
    if (Engine::SceneObject* bone = Engine::SceneObject::Find(boneName)) {
        placed = &Engine::Object::Instantiate(*blueprint, &bone->GetTransform());
    }
}

void AddIndexFingerCollision::Start() {
    Place(_leftIndexGO, _leftColliderBlueprint, _leftIndexName);
    Place(_rightIndexGO, _rightColliderBlueprint, _rightIndexName);
}

void AddIndexFingerCollision::Update() {
    Place(_rightIndexGO, _rightColliderBlueprint, _rightIndexName);
    Place(_leftIndexGO, _leftColliderBlueprint, _leftIndexName);
    // A side without a blueprint or bone name never counts as placed, so the component then stays
    // and keeps checking.
    if (_leftIndexGO && _rightIndexGO) Destroy(this);
}

}  // namespace Zyvo::Interactions
