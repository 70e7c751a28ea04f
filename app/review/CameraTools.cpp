/*
 * Manages the local camera tool together with the photos and saved views of the current session.
 * Setting up the tool creates it once, toggles it and loads the photos from disk; views are loaded
 * separately, thumbnails first. Saving a view borrows the tool to take its thumbnail, writes the
 * pose as JSON beside the picture and announces the result some frames later. Photos and views
 * live in parallel lists, so an entry must keep the same index in each of them.
 */
#include "app/review/CameraTools.hpp"

#include <typeinfo>

#include "app/review/SessionFiles.hpp"
#include "app/review/VRCameraController.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/shell/util/ExtensionMethods.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Shell::CollabConnectedEntityBase;
namespace fs = std::filesystem;

namespace {
// Returns a texture for any input, including the empty byte vector that stands for a missing
// thumbnail.
Texture2D& Decoded(std::span<const std::uint8_t> bytes) {
    auto& texture = Assets::Create<Texture2D>(2, 2);
    // A file that does not decode still takes its place in the list.
    texture.LoadImage(bytes);
    return texture;
}
}  // namespace

// Compares the exact dynamic type, so a class derived from CollabVRPlayer would not count. Without
// a local player the answer is false.
bool CameraTools::LocalIsVR() {
    CollabConnectedEntityBase* local = CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    return local && typeid(*local) == typeid(Shell::CollabVRPlayer);
}

// An empty string means that there is no session; callers test for it before touching the disk.
std::string CameraTools::ScreenshotsPath() {
    Work::TrekorerSessionManager* session = Work::TrekorerSessionManager::Instance();
    return session ? session->ScreenshotsPath : std::string();
}

std::string CameraTools::ViewsPath() {
    Work::TrekorerSessionManager* session = Work::TrekorerSessionManager::Instance();
    return session ? session->ViewsPath : std::string();
}

Platform::Room::RoomClient& CameraTools::Client() const {
    auto* view = GetComponentInParent<Platform::Room::NetworkView>(true);
    return view ? view->Client() : Platform::Room::RoomClient::Default();
}

VRCameraController* CameraTools::LocalCameraTool() const {
    SceneObject* tool = _localCameraTool.Get();
    return tool ? tool->GetComponent<VRCameraController>() : nullptr;
}

bool CameraTools::CameraToolShown() const {
    SceneObject* tool = _localCameraTool.Get();
    return tool && tool->ActiveSelf();
}

// Does nothing once a tool exists, so a repeated call does not load the photos twice. A VR
// player's tool is created by name through the room client.
void CameraTools::InitializeCameraTool() {
    if (_localCameraTool || !_cameraToolBlueprint) return;
    CollabConnectedEntityBase* local = CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    SceneObject* tool = nullptr;
    if (LocalIsVR()) {
        tool = Client().Instantiate(_cameraToolBlueprint->Name(), Vector3(0, 0, 0), Quaternion::Identity());
    } else {
        // A local copy without a network identity, riding with the player's view.
        Transform* pivot = local ? local->PivotTransform() : nullptr;
        tool = &Object::Instantiate(*_cameraToolBlueprint, pivot);
    }
    if (!tool) return;
    _localCameraTool = tool;
    // Set before the toggle below, which already calls into the camera when the player is in VR.
    if (VRCameraController* camera = LocalCameraTool()) camera->tools = this;
    // Flips whatever active state the new copy has: one created inactive ends up shown, one
    // created active ends up hidden.
    ToggleCameraTool();
    LoadExistingPhotos();
}

void CameraTools::ToggleCameraTool() {
    SceneObject* tool = _localCameraTool.Get();
    if (!tool) return;
    const bool shown = !tool->ActiveSelf();
    tool->SetActive(shown);
    if (!LocalIsVR()) return;
    if (shown) {
        Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
        Shell::WristMenu* wrist = ui ? ui->GetWristMenu() : nullptr;
        // Without a wrist menu the tool keeps its last position; the rotation is still set.
        if (wrist) tool->GetTransform().SetPosition(wrist->GetTransform().Position());
        // LocalIsVR returned true above, so the local player is not null here.
        Transform* pivot = CollabConnectedEntityBase::_LOCALPLAYERINSTANCE()->PivotTransform();
        if (pivot)
            tool->GetTransform().SetRotation(
                Quaternion::LookRotation(Shell::ExtensionMethods::FlatForward(*pivot)));
    }
    if (VRCameraController* camera = LocalCameraTool()) camera->RelayToggleCameraTool(shown);
}

void CameraTools::LoadExistingPhotos() {
    const std::string folder = ScreenshotsPath();
    if (folder.empty()) return;
    for (const fs::path& file : SessionFiles::Oldest(folder, ".jpg")) {
        try {
            // A file that cannot be read throws before anything is added, so it is left out of all
            // three photo lists and their indices still match.
            std::vector<std::uint8_t> bytes = SessionFiles::ReadAll(file);
            // Decoded before the bytes move into the list: the order of a call's arguments is not fixed.
            Texture2D& texture = Decoded(bytes);
            AddPhoto(texture, std::move(bytes), file.filename().string());
        } catch (const IOException& error) {
            Console::LogError(error.what(), this);
        }
    }
    Console::Log("Finished Loading Images! Total Images Loaded: " + std::to_string(LocalPhotos->size()),
                 this);
}

// Pairs each view with its file path minus the extension: a/v1.json gives a/v1, to which the
// caller appends .jpg. With report false, bad files are skipped silently.
std::vector<std::pair<std::string, View>> CameraTools::ReadViews(bool report) const {
    std::vector<std::pair<std::string, View>> views;
    const std::string folder = ViewsPath();
    if (folder.empty()) return views;
    for (const fs::path& file : SessionFiles::Oldest(folder, ".json")) {
        try {
            std::vector<std::uint8_t> bytes = SessionFiles::ReadAll(file);
            View view =
                View::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            fs::path stem = file;
            views.emplace_back(stem.replace_extension().string(), view);
        } catch (const Exception& error) {
            // One bad file costs only its own view; the others still load, in step with their thumbnails.
            if (report)
                Console::LogError("Skipping the saved view " + file.string() + ": " + error.what(), this);
        }
    }
    return views;
}

void CameraTools::LoadViewThumbnails() {
    for (const auto& [stem, view] : ReadViews(false)) {
        std::vector<std::uint8_t> bytes;
        try {
            bytes = SessionFiles::ReadAll(stem + ".jpg");
        } catch (const IOException&) {
            // A view without its picture keeps an empty thumbnail, so the indices still pair.
        }
        AddThumbnail(Decoded(bytes));
    }
}

void CameraTools::LoadViews() {
    for (const auto& [stem, view] : ReadViews(true)) AppendView(view);
}

// Each pass reads the folder anew and skips the same bad files, so thumbnail and view indices pair
// as long as the folder does not change in between. Only the second pass reports, which logs a bad
// file once instead of twice.
void CameraTools::InitializeViews() {
    LoadViewThumbnails();
    LoadViews();
}

// Both lists grow together, so one index names the same view in either; the second keeps only the
// pose.
void CameraTools::AppendView(const View& view) {
    Views.push_back(view);
    _shellViews.push_back({view.Position(), view.Rotation()});
}

void CameraTools::AddPhoto(Texture2D& texture, std::vector<std::uint8_t> bytes, std::string name) {
    LocalPhotos->emplace_back(&texture);
    LocalPhotosBytes.push_back(std::move(bytes));
    LocalPhotosNames.push_back(std::move(name));
}

void CameraTools::AddThumbnail(Texture2D& texture) { ViewThumbnails->emplace_back(&texture); }

void CameraTools::SavePlayerView(CollabConnectedEntityBase& player) {
    Transform* pivot = player.PivotTransform();
    if (!pivot) return;
    // The pose is captured here, so the player may move on while the coroutine is still running.
    StartCoroutine(SaveView(View(pivot->Position(), pivot->Rotation())));
}

// Takes the view by value because the coroutine outlives the call that started it, and a reference
// could dangle after the first suspension.
Coroutine CameraTools::SaveView(View view) {
    const std::string folder = ViewsPath();
    VRCameraController* camera = LocalCameraTool();
    if (folder.empty() || !camera) {
        Console::LogError("A view needs the session's folders and the camera tool", this);
        co_return;
    }
    // One base name, unused for both extensions, ties the picture to its JSON file; loading finds
    // the thumbnail by that shared name.
    const std::string base = (fs::path(folder) / SessionFiles::Unused(folder, {".json", ".jpg"})).string();
    // The thumbnail needs the tool shown; a tool that was shown already stays so.
    const bool wasShown = CameraToolShown();
    if (!wasShown) ToggleCameraTool();
    // Must follow the toggle, since showing the tool in VR moves it to the wrist menu and turns it
    // to the player's heading.
    _localCameraTool->GetTransform().SetPositionAndRotation(view.Position(), view.Rotation());
    camera->TakeThumbnailScreenshot(base + ".jpg");
    AppendView(view);
    // A failed write is only logged: the view stays in the lists, and the wait and the event below
    // still happen.
    try {
        const std::string json = view.ToJson();
        SessionFiles::WriteAll(base + ".json",
                               std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
    } catch (const IOException& error) {
        Console::LogError(error.what(), this);
    }
    // The tool can be destroyed between frames, so the loop tests this reference instead of the
    // raw pointer and ends when the tool is gone.
    Ref<VRCameraController> tool = camera;
    co_await NextFrame{};
    while (tool && tool->PendingThumbnails() > 0) co_await NextFrame{};
    if (!wasShown) ToggleCameraTool();
    // Raised after the wait for pending thumbnails; the early return at the top does not raise it.
    OnViewCreated.Raise();
}

}  // namespace Zyvo::Tools
