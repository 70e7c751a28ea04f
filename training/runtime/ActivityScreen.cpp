/*
 * Lists activities as tiles, fills in their thumbnails as downloads finish, and carries a tile
 * press through to the launch. A press travels by index from the tile list to TryStartActivity,
 * which requests the full data, and on to StartSelectedActivity, which hands it to the scene
 * manager. AddActivity and ClearActivities change the tiles and _activityData together, because a
 * tile's index is used directly as an index into that vector. Replies may come after the
 * controller is gone, so the callbacks hold an Engine::Ref and test it first.
 */
#include "training/runtime/ActivityScreen.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "portal/ActivityHelper.hpp"
#include "portal/RestCallHelper.hpp"
#include "training/runtime/PortalCommunicationSceneManager.hpp"

namespace Zyvo::Training {

namespace {

// A texture of the decoded picture, whose rows come top first.
Engine::Texture2D& ToTexture(const Portal::ImageData& image) {
    auto& texture = Engine::Assets::Create<Engine::Texture2D>(image.Width, image.Height);
    // Four bytes per pixel. For a 2 x 3 picture a row is 8 bytes, so source row 0 lands at offset
    // 16, row 1 stays at 8 and row 2 goes to 0. Pixels has to hold Width * Height * 4 bytes for
    // the copies to stay in range.
    const std::size_t row = static_cast<std::size_t>(image.Width) * 4;
    std::vector<std::uint8_t> flipped(image.Pixels.size());
    for (int y = 0; y < image.Height; ++y) {
        std::copy_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                    row,
                    flipped.begin() +
                        static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(image.Height - 1 - y)));
    }
    texture.LoadRawTextureData(flipped);
    return texture;
}

}  // namespace

void ActivityScreen::Awake() {
    if (_disableInteractionsOverlay) _disableInteractionsOverlay->SetEnabled(false);
    ShowAllActivitiesCompleteText(false);
    if (_quitButton) _quitButton->onClick.Add(this, "quit", [] { Engine::Application::Quit(); });
}

void ActivityScreen::OnDestroy() {
    if (_quitButton) _quitButton->onClick.Clear();
}

void ActivityScreen::StartLoadingActivity() {
    if (_disableInteractionsOverlay) _disableInteractionsOverlay->SetEnabled(true);
}

void ActivityScreen::StopLoadingActivity() {
    if (_disableInteractionsOverlay) _disableInteractionsOverlay->SetEnabled(false);
}

void ActivityScreen::ShowAllActivitiesCompleteText(bool shown) {
    if (_allActivitiesCompletedText) _allActivitiesCompletedText->GetSceneObject().SetActive(shown);
}

void ActivityScreenController::Start() {
    if (_libraryList) {
        // The handler captures a bare this, so OnDestroy has to take it off before the controller
        // goes away.
        _libraryList->ElementPressEvent.Add(this, "tiles",
                                            [this](int index) { OnActivityElementPressed(index); });
    }
}

void ActivityScreenController::OnDestroy() {
    if (_libraryList) _libraryList->ElementPressEvent.RemoveAll(this);
}

void ActivityScreenController::Show() {
    if (_activitiesScreen) _activitiesScreen->Show();
}

void ActivityScreenController::Hide() {
    if (_activitiesScreen) _activitiesScreen->Hide();
}

// Entries that are not BasicActivityData come out of the cast as null and get no tile. The consent
// message is matched by exact type, so a derived class does not count, and the first match in a
// call is kept. A call without one leaves the message of an earlier call in place.
void ActivityScreenController::ShowActivities(const ActivityEntries& entries) {
    Show();
    bool consentKept = false;
    for (const auto& entry : entries) {
        if (auto activity = std::dynamic_pointer_cast<Portal::BasicActivityData>(entry))
            AddActivity(activity);
        if (!consentKept && entry && typeid(*entry) == typeid(Portal::ConsentMessageData)) {
            _consentMessage = std::static_pointer_cast<Portal::ConsentMessageData>(entry);
            consentKept = true;
        }
    }
    // Judged by the whole list, not by this call's entries: an empty call after a filled one does
    // not bring up the text.
    if (_activitiesScreen) _activitiesScreen->ShowAllActivitiesCompleteText(_activityData.empty());
}

// Compares addresses, not contents, and gives -1 for an activity that is not listed, for example
// after ClearActivities.
int ActivityScreenController::IndexOf(const Portal::BasicActivityData* activity) const {
    for (std::size_t i = 0; i < _activityData.size(); ++i) {
        if (_activityData[i].get() == activity) return static_cast<int>(i);
    }
    return -1;
}

void ActivityScreenController::AddActivity(std::shared_ptr<Portal::BasicActivityData> activity) {
    if (!activity) return;
    _activityData.push_back(activity);
    if (_libraryList) _libraryList->AddElement(activity->_ActivityName.value_or(""), nullptr);
    if (!activity->_ThumbnailURL) return;
    // Held weakly so that a running download does not keep a cleared activity alive.
    std::weak_ptr<Portal::BasicActivityData> weak = activity;
    Engine::Ref<ActivityScreenController> self(this);
    Portal::RestCallHelper::DownloadImageRequest(
        *activity->_ThumbnailURL,
        [self, weak](std::optional<Portal::ImageData> image) {
            auto activity = weak.lock();
            if (!self || !image || !activity) return;
            // The index is looked up on arrival because the list may have been cleared and
            // refilled during the download, which would make an index taken earlier point at
            // another tile. The texture is created only once a tile is known to take it.
            int index = self->IndexOf(activity.get());
            if (index < 0 || !self->_libraryList) return;
            self->_libraryList->SetElementThumbnailAndDeleteOldOne(index, &ToTexture(*image));
        },
        3, 4);
}

void ActivityScreenController::ClearActivities() {
    if (_libraryList) _libraryList->Clear();
    _activityData.clear();
}

// The overlay goes on even for an activity that is not listed; only the tile's own loading mark
// needs an index.
void ActivityScreenController::StartLoadingActivity(const Portal::BasicActivityData& activity) {
    if (_activitiesScreen) _activitiesScreen->StartLoadingActivity();
    int index = IndexOf(&activity);
    if (_libraryList && index >= 0) _libraryList->StartLoadingElement(index);
}

void ActivityScreenController::StopLoadingActivity() {
    if (_activitiesScreen) _activitiesScreen->StopLoadingActivity();
    if (_libraryList) _libraryList->StopLoadingElement();
}

void ActivityScreenController::OnActivityElementPressed(int index) {
    // The negative test has to come first, since a negative index cast to size_t would turn into a
    // huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= _activityData.size()) return;
    TryStartActivity(_activityData[static_cast<std::size_t>(index)]);
}

void ActivityScreenController::Warn(const std::string& message) {
    if (!_confirmationScreen) return;
    // The Dismiss action holds the screen itself instead of the controller, so it still works when
    // the controller has been destroyed in the meantime.
    Engine::Ref<Portal::ConfirmationScreen> screen = _confirmationScreen;
    std::vector<Portal::ConfirmationOption> options{{[screen] {
                                                         if (screen) screen->Hide();
                                                     },
                                                     "Dismiss"}};
    _confirmationScreen->ShowError(message, options);
}

// The log gets the real exception while the learner sees a general text. Loading is ended even
// when there is no confirmation screen and Warn returns early.
void ActivityScreenController::ShowStartError(std::exception_ptr error) {
    Engine::Console::LogException(error);
    Warn("We were not able to start your activity. If this issue persists, please contact an administrator.");
    StopLoadingActivity();
}

// The activity must not be null, as it is dereferenced at once. Failure can arrive in two ways,
// thrown by the request call itself or passed to the callback as an unexpected result, and both
// end in ShowStartError.
void ActivityScreenController::TryStartActivity(std::shared_ptr<Portal::BasicActivityData> activity) {
    StartLoadingActivity(*activity);
    Engine::Ref<ActivityScreenController> self(this);
    try {
        Portal::ActivityHelper::RequestFullActivityData(
            activity, [self](std::expected<std::shared_ptr<Portal::FullActivityData>, Error> result) {
                if (!self) return;
                if (result) {
                    self->StartSelectedActivity(*result);
                } else {
                    self->ShowStartError(result.error().Exception);
                }
            });
    } catch (const std::exception&) {
        ShowStartError(std::current_exception());
    }
}

void ActivityScreenController::StartSelectedActivity(std::shared_ptr<Portal::FullActivityData> data) {
    PortalCommunicationSceneManager* manager = _portalcommunication.Get();
    if (!manager) return;
    Engine::Ref<ActivityScreenController> self(this);
    // A failed launch unlocks the screen and shows the launch's own message, unlike a failed data
    // request, which shows the fixed text of ShowStartError.
    manager->ActivityLaunchSequense(std::move(data), [self](const Portal::ErrorMessage& failure) {
        if (!self) return;
        self->StopLoadingActivity();
        self->Warn(failure.Message);
    });
}

}  // namespace Zyvo::Training
