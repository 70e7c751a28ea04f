/*
 * Lets a pen mark areas and lines through trigger volumes. Activation opens an object's trigger
 * and arrow; a collider that belongs to a Marker then reveals the text or line, sets the value and
 * plays a sound. Start hides the text or line and the trigger, so it has to run before an
 * activation or a restored mark, or it would undo them. Areas also carry their mark through save
 * data.
 */
#include "training/interactions/Marking.hpp"

#include "training/runtime/AudioManager.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

namespace {
bool TouchedByMarker(const Engine::Collider& other) {
    return Training::ZyvoExtensionMethods::GetColliderComponent<Marker>(other) != nullptr;
}

void PlayWriting(const std::string& id) {
    if (Training::AudioManager* audio = Training::AudioManager::INSTANCE())
        audio->PlayClipFromDictionary("MarkerWriting", id);
}

void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Areas and lines open their trigger and arrow before the registry's activation and close them after it.
void Open(Training::DocentraSDKObject& prop, const Engine::Ref<Engine::SceneObject>& trigger) {
    SetObjectActive(trigger, true);
    prop.ToggleArrow(true);
    // The qualified call skips virtual dispatch; a plain Activate would land in the override that
    // called Open and recurse without end. Close does the same for Deactivate.
    prop.DocentraSDKObject::Activate();
}

void Close(Training::DocentraSDKObject& prop, const Engine::Ref<Engine::SceneObject>& trigger) {
    prop.DocentraSDKObject::Deactivate();
    SetObjectActive(trigger, false);
    prop.ToggleArrow(false);
}
}  // namespace

void Marker::Activate() {
    EnableHighlight(true);
    DocentraSDKObject::Activate();
}

void Marker::Deactivate() {
    DocentraSDKObject::Deactivate();
    DisableHighlight(true);
}

void MarkableArea::SetText(const std::string& text) {
    if (_tmp) _tmp->text = text;
}

void MarkableArea::Start() {
    if (_tmp) _tmp->SetEnabled(false);
    SetObjectActive(_triggerArea, false);
}

void MarkableArea::Activate() { Open(*this, _triggerArea); }

void MarkableArea::Deactivate() { Close(*this, _triggerArea); }

void MarkableArea::OnTriggerEnter(Engine::Collider& other) {
    // Touches count only while the area is active and only from the pen; each further entry sets
    // the value and plays the sound again.
    if (!Active() || !TouchedByMarker(other)) return;
    _isMarked = true;
    if (_tmp) _tmp->SetEnabled(true);
    SetValue("MARKED");
    PlayWriting("MarkableArea");
}

std::shared_ptr<Training::ZyvoComponentSaveData> MarkableArea::SaveComponentData(
    Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
    std::shared_ptr<Training::ZyvoComponentSaveData> derived) {
    // A caller may pass in a more derived record, which is then filled here; a null or unrelated
    // one is replaced by a new record.
    auto record = std::dynamic_pointer_cast<Training::ZyvoMarkableAreaSaveData>(derived);
    if (!record) record = std::make_shared<Training::ZyvoMarkableAreaSaveData>();
    DocentraSDKObject::SaveComponentData(structure, parent, record);
    record->_isMarked = _isMarked;
    return record;
}

void MarkableArea::LoadComponentData(const Training::ZyvoComponentSaveData& record,
                                     Training::ActivityPartSaveData& parent,
                                     Training::ObjectReferenceStructure& structure) {
    DocentraSDKObject::LoadComponentData(record, parent, structure);
    const auto* saved = dynamic_cast<const Training::ZyvoMarkableAreaSaveData*>(&record);
    // A record of another type leaves the mark as it was, though the base data has been loaded by
    // now.
    if (!saved) return;
    _isMarked = saved->_isMarked;
    // Shows the text directly, without the sound that a touch plays.
    if (_isMarked && _tmp) _tmp->SetEnabled(true);
}

void MarkableLine::Start() {
    SetObjectActive(_line, false);
    SetObjectActive(_triggerArea, false);
}

void MarkableLine::Activate() { Open(*this, _triggerArea); }

void MarkableLine::Deactivate() { Close(*this, _triggerArea); }

void MarkableLine::OnTriggerEnter(Engine::Collider& other) {
    if (!Active() || !TouchedByMarker(other)) return;
    SetObjectActive(_line, true);
    SetValue("MARKED");
    PlayWriting("MarkableLine");
}

// Hides the line only; this call changes neither the value nor the trigger.
void MarkableLine::DisableMarking() { SetObjectActive(_line, false); }

}  // namespace Zyvo::Interactions
