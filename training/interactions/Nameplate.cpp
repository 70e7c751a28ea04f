/*
 * Makes a label float toward an anchor while it faces the learner's head. Start ties the curve to
 * the label, Update moves the label and then turns it, and SetActive switches label and attachment
 * together.
 */
#include "training/interactions/Nameplate.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

std::string Nameplate::Text() const {
    const auto* text = GetComponent<Engine::TextMesh>();
    return text ? text->text : std::string();
}

void Nameplate::SetText(const std::string& text) {
    if (auto* mesh = GetComponent<Engine::TextMesh>()) mesh->text = text;
}

void NameplateAttach::Start() {
    if (_bezier && _nameplate) _bezier->SetDestinationTransform(_nameplate->DestinationTransform());
}

void NameplateAttach::Update() {
    Nameplate* label = _nameplate.Get();
    if (!label) return;
    Engine::Transform& plate = label->GetTransform();
    if (Engine::Transform* anchor = _lerpTransform.Get()) {
        // Covers a share of the remaining gap each frame, so the label slows as it nears the
        // anchor: at 0.02 s per frame the share is 0.06.
        plate.SetPosition(Vector3::Lerp(plate.Position(), anchor->Position(), Engine::Time::deltaTime() * 3));
    }
    Training::DocentraSDKReferenceManager* references = Training::DocentraSDKReferenceManager::INSTANCE();
    if (Engine::Transform* head = references ? references->HeadTransform() : nullptr) {
        Vector3 at = plate.Position();
        // Aims at a point beyond the label, so its forward axis points away from the head: label
        // at z 2 and head at z 0 give a target at z 4.
        plate.LookAt(at + (at - head->Position()));
    }
}

void NameplateAttach::SetActive(bool active) {
    if (Nameplate* label = _nameplate.Get()) {
        label->GetSceneObject().SetActive(active);
        // Starts the label at this object, from where Update eases it to the anchor.
        if (active) label->GetTransform().SetPosition(GetTransform().Position());
    }
    GetSceneObject().SetActive(active);
}

void NameplateAttach::ChangeText(const std::string& text) {
    if (_nameplate) _nameplate->SetText(text);
}

}  // namespace Zyvo::Interactions
