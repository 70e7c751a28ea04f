#pragma once

#include <exception>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "portal/AppLibraryList.hpp"
#include "portal/BasicActivityData.hpp"
#include "portal/ConfirmationScreen.hpp"
#include "portal/ConsentMessageData.hpp"
#include "portal/ErrorMessage.hpp"
#include "portal/FullActivityData.hpp"
#include "portal/IActivitiesResponseData.hpp"

namespace Zyvo::Training {

class PortalCommunicationSceneManager;

using ActivityEntries = std::vector<std::shared_ptr<Portal::IActivitiesResponseData>>;

// One screen of activity tiles.
class ActivityScreen : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ActivityScreen, Engine::SceneBehaviour)
public:
    ActivityScreen() = default;
    ActivityScreen(const ActivityScreen&) = default;

    Engine::Ref<Engine::Button> _quitButton;
    // Shown when the list is empty.
    Engine::Ref<Engine::Text> _allActivitiesCompletedText;
    // Blocks the screen while an activity is loading.
    Engine::Ref<Engine::Image> _disableInteractionsOverlay;

    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }
    void StartLoadingActivity();
    void StopLoadingActivity();
    void ShowAllActivitiesCompleteText(bool shown);

    void Awake() override;
    void OnDestroy() override;
};

// The learner's next activities as tiles; a pressed tile starts its activity here or in its application.
class ActivityScreenController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ActivityScreenController, Engine::SceneBehaviour)
public:
    ActivityScreenController() = default;

    Engine::Ref<ActivityScreen> _activitiesScreen;
    Engine::Ref<Portal::AppLibraryList> _libraryList;
    Engine::Ref<Portal::ConfirmationScreen> _confirmationScreen;
    Engine::Ref<PortalCommunicationSceneManager> _portalcommunication;
    std::vector<Portal::BasicActivityMockData> _exampleActivities;
    // Loaded from the portal; a copy loads its own.
    // Indexed like the tile list's data.
    NotCopied<std::vector<std::shared_ptr<Portal::BasicActivityData>>> _activityData;
    NotCopied<std::shared_ptr<Portal::ConsentMessageData>> _consentMessage;

    // Appends to what is listed already.
    void ShowActivities(const ActivityEntries& entries);
    void AddActivity(std::shared_ptr<Portal::BasicActivityData> activity);
    void Show();
    void Hide();
    void ClearActivities();
    void StartLoadingActivity(const Portal::BasicActivityData& activity);
    void StopLoadingActivity();
    void OnActivityElementPressed(int index);
    void TryStartActivity(std::shared_ptr<Portal::BasicActivityData> activity);
    void StartSelectedActivity(std::shared_ptr<Portal::FullActivityData> data);

    void Start() override;
    void OnDestroy() override;

private:
    void ShowStartError(std::exception_ptr error);
    void Warn(const std::string& message);
    int IndexOf(const Portal::BasicActivityData* activity) const;
};

}  // namespace Zyvo::Training
