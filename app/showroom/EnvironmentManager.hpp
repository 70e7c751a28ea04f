#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/collaboration/RoomSceneServices.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "core/NotCopied.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Vector3.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// The environments round the reviewed model: the built-in scenes named in the scene, then the scenes of the
// loaded bundles. One is loaded at a time, additively; any member switches it for the whole room. The local
// player is placed on joining and on every change, back where it left an environment it visited before.
class EnvironmentManager : public Platform::Room::NetworkBehaviour,
                           public Shell::IEnvironmentManager,
                           public IEnvironmentInitializer {
    ZYVO_COMPONENT(EnvironmentManager, Platform::Room::NetworkBehaviour)
public:
    EnvironmentManager() = default;

    // The first instance created; later ones do nothing at start.
    static EnvironmentManager* INSTANCE() { return _instance.Get(); }

    static constexpr float NonXRCameraHeight = 1.6f;
    static constexpr float ChangeDistanceFromModel = 5;
    static constexpr float SpawnAngleStep = 15;

    std::vector<std::string> _defaultEnvironments;
    int _showroomIndex = 0;
    int _conferenceRoomIndex = 0;
    int _joinRoomDistanceFromModel = 1;
    NotCopied<int> _lastActiveEnvironmentIndex;
    // Set by a join's load until it has loaded.
    NotCopied<bool> _keepJoinSpot;
    // Per environment index: the built-in scene name or the bundle scene path.
    NotCopied<std::vector<std::string>> _environmentNames;
    // The local player's last place per environment, by the environment's scene name.
    NotCopied<std::map<std::string, Shell::View>> _playerPositionsDic;

    std::vector<std::string> EnvironmentPrettyNames() const override { return _environmentPrettyNames; }
    void SetEnvironmentPrettyNames(std::vector<std::string> names) {
        _environmentPrettyNames = std::move(names);
    }
    int CurrentEnvironmentIndex() const { return _currentEnvironmentIndex; }
    void SetCurrentEnvironmentIndex(int index) { _currentEnvironmentIndex = index; }
    std::string CurrentEnvironmentPrettyName() const override;
    bool PlayerInConferenceRoom() const override { return _currentEnvironmentIndex == _conferenceRoomIndex; }
    int ShowroomIndex() const override { return _showroomIndex; }
    int ConferenceRoomIndex() const override { return _conferenceRoomIndex; }

    void InitializeEnvironment() override;
    void SetServerEnvironment(int environmentIndex) override;
    // Call handler; an index this member does not have is ignored.
    void RelaySetEnvironment(int environmentIndex);
    void LoadEnvironment(int environmentIndex);
    void UnloadOtherEnvironments();
    Shell::View GetRadialSpawnPosition(float minDistanceFromModel, Engine::Vector3 center,
                                       float increaseAngle) const;
    void SetInitialPositionAndRotation(const Shell::View& view);
    void SetPositionAndRotation(const Shell::View& view);
    void SavePlayerPosition();
    void SetPlayerPosition(Engine::Scene scene);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ActivateSceneOnLoad(Engine::Scene scene);
    // The scene name an environment loads under: a built-in name as it is, a bundle path's file name.
    std::string SceneNameAt(int environmentIndex) const;
    bool ValidIndex(int environmentIndex) const {
        return environmentIndex >= 0 && environmentIndex < static_cast<int>(_environmentNames.size());
    }

    NotCopied<std::vector<std::string>> _environmentPrettyNames;
    NotCopied<int> _currentEnvironmentIndex;
    inline static Engine::StaticInstance<EnvironmentManager> _instance;
};

}  // namespace Zyvo::Collaboration
