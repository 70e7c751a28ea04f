/*
 * Turns a grab of the box into a grab of a newly made cloth. OnEnable listens for the grab and
 * CheckCanSpawnCloth compares the live cloths with the limit; then either SpawnClothInHand swaps
 * the box for a copy of the blueprint, or a coroutine shows, shakes and fades a warning.
 * _spawnedCloths holds references that may have gone dead, so it is purged before it is counted or
 * handed out.
 */
#include "training/interactions/ClothDispenser.hpp"

#include <algorithm>

#include "core/Text.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "training/interactions/RefList.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/InstructionJSON.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

namespace {
// The key's text in the training's current language; none when the table, the key or the language is missing.
std::optional<std::string> Translate(const std::string& key) {
    const auto& table = Training::DocentraConfiguration::_InstructionJSON;
    const auto& language = Training::DocentraConfiguration::_Language;
    if (!table || !language) return std::nullopt;
    auto entry = table->_InstructionDictionary.find(key);
    if (entry == table->_InstructionDictionary.end() || !entry->second) return std::nullopt;
    const auto& translations = entry->second->_TranslationsDic;
    auto text = translations.find(language->_Name);
    if (text == translations.end()) return std::nullopt;
    return text->second;
}
}  // namespace

std::vector<CleaningCloth*> ClothDispenser::SpawnedCloths() {
    DropDestroyed();
    return LiveTargets(_spawnedCloths);
}

void ClothDispenser::DropDestroyed() {
    // A cloth already being destroyed counts as gone, so throwing one in the trash frees its place
    // for another.
    std::erase_if(_spawnedCloths, [](const auto& cloth) { return !cloth || cloth->IsDestroying(); });
}

void ClothDispenser::Start() {
    if (!_spawnedClothParent) {
        Engine::Console::Log(
            "SpawnedClothParent of " + GetSceneObject().Name() + "'s ClothDispencer is null!",
            &GetSceneObject());
    }
    if (_infotext) _infotext->SetEnabled(false);
}

void ClothDispenser::OnEnable() {
    ZyvoGrabbable* grabbable = _grabbable.Get();
    if (!grabbable) return;
    grabbable->OnObjectGrab.Add(
        this, "CheckCanSpawnCloth",
        [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& g) { CheckCanSpawnCloth(hand, g); });
    // Remembers the object subscribed to, so OnDisable detaches from that one even if _grabbable
    // has been pointed elsewhere since.
    _subscribed = grabbable;
}

void ClothDispenser::OnDisable() {
    if (_subscribed) _subscribed->OnObjectGrab.Remove(this, "CheckCanSpawnCloth");
    _subscribed = nullptr;
}

void ClothDispenser::CheckCanSpawnCloth(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable&) {
    DropDestroyed();
    // With the default limit of 5, four live cloths allow a fifth, while five bring up the
    // message; a limit of 0 or less refuses every grab.
    if (static_cast<int>(_spawnedCloths.size()) < _maxNumberCloths) {
        SpawnClothInHand(grabber);
    } else {
        DisplayErrorMessage(FullKey);
    }
}

void ClothDispenser::SpawnClothInHand(Training::IZyvoGrabber* grabber) {
    ZyvoGrabbable* box = _grabbable.Get();
    Platform::Vr::Grabber* hand = ZyvoGrabber::From(grabber);
    // When the event's grabber yields no framework hand, the one holding the box stands in; it has
    // to be read before the box is dropped.
    if (!hand && box) hand = box->GetPrimaryGrabber();
    if (box && hand) box->DropItem(hand);
    CleaningCloth* blueprint = _clothBlueprint.Get();
    if (!blueprint) return;
    Vector3 position = _spawnPos ? _spawnPos->Position() : GetTransform().Position();
    Engine::Quaternion rotation = _spawnPos ? _spawnPos->Rotation() : Engine::Quaternion::Identity();
    Engine::SceneObject& copy =
        Object::Instantiate(blueprint->GetSceneObject(), position, rotation, _spawnedClothParent.Get());
    copy.SetActive(true);
    CleaningCloth* cloth = copy.GetComponent<CleaningCloth>();
    if (!cloth) return;
    cloth->SetDispenser(this);
    if (_overrideTrashType) cloth->SetTrashType(GetTrashType());
    auto* grabbable = copy.GetComponent<ZyvoGrabbable>();
    if (!grabbable) {
        Engine::Console::LogError("ERROR: CleanableCloth has no ZyvoGrabbable", &copy);
        return;
    }
    if (hand) hand->GrabGrabbable(*grabbable);
    _spawnedCloths.emplace_back(cloth);
    // Subscribed after the hand has taken the cloth, so a grab event raised by that first grab
    // does not reach OnClothGrabbed; later grabs do.
    cloth->OnObjectGrab.Add(
        this, "OnClothGrabbed",
        [this, cloth](Training::IZyvoGrabber*, Training::IZyvoGrabbable&) { OnClothGrabbed(*cloth); });
    SetValue("CLEANCLOTHGRABBED");
}

void ClothDispenser::OnClothGrabbed(CleaningCloth& cloth) {
    SetValue(ToUpperInvariant(CleaningCloth::StateName(cloth.CurrentClothState())) + "GRABBED");
}

void ClothDispenser::DisplayErrorMessage(const std::string& key) {
    if (Training::AudioManager* audio = Training::AudioManager::INSTANCE()) {
        audio->PlayClipFromDictionary("ErrorSound", "ClothDispenserError");
    }
    // A message still showing is cut short, or two coroutines would set the same text's position
    // and alpha at once.
    if (_errorMessageRoutine.IsRunning()) StopCoroutine(_errorMessageRoutine);
    _errorMessageRoutine = StartCoroutine(ShowErrorMessageRoutine(key));
}

void ClothDispenser::SetAlpha(float alpha) {
    if (_infotext) _infotext->color.a = alpha;
}

Engine::Coroutine ClothDispenser::ShowErrorMessageRoutine(std::string key) {
    Engine::TextMesh* text = _infotext.Get();
    if (!text) co_return;
    std::optional<std::string> translated = Translate(key);
    if (!translated) Engine::Console::LogError("No translation found, showing default text", this);
    text->text = translated.value_or(FallbackText);
    text->SetEnabled(true);
    SetAlpha(1);

    Engine::Transform& place = text->GetTransform();
    const Vector3 start = place.Position();
    Vector3 direction(0.8574929f, 0.5144958f, 0);
    // Shakes the text: t runs from 0 to 0.495 in steps of 0.015, which makes 34 moves, and the
    // direction turns by 90 degrees after each, from (x, y) to (y, -x). The offsets of 0.002 are
    // measured from start, so they do not add up during the loop.
    for (float t = 0; t < 0.5f; t += 0.015f) {
        place.SetPosition(start + 0.002f * direction);
        co_await Engine::WaitForSeconds(0.015);
        direction = Vector3(direction.y, -direction.x, 0);
    }
    co_await Engine::WaitForSeconds(10);
    // Fades over 3 seconds of frame time: at e = 1.5 alpha is 0.5. Frames rarely land on 3
    // exactly, which is why alpha is set to 0 after the loop.
    for (float e = 0; e <= 3; e += Engine::Time::deltaTime()) {
        SetAlpha(1 - e / 3);
        co_await Engine::NextFrame{};
    }
    SetAlpha(0);
    text->SetEnabled(false);
    _errorMessageRoutine = Engine::CoroutineHandle{};
}

void ClothDispenser::Activate() {
    EnableHighlight(true);
    for (CleaningCloth* cloth : SpawnedCloths()) {
        if (cloth->CurrentClothState() == CleaningCloth::ClothState::Clean) cloth->EnableHighlight(true);
    }
    DocentraSDKObject::Activate();
}

void ClothDispenser::Deactivate() {
    DocentraSDKObject::Deactivate();
    DisableHighlight(true);
    // Unlike Activate, this covers cloths in any state, since one highlighted while Clean may have
    // been used in the meantime.
    for (CleaningCloth* cloth : SpawnedCloths()) cloth->DisableHighlight(true);
}

}  // namespace Zyvo::Interactions
