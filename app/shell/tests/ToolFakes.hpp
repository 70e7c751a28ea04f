/*
 * Lets tests of the menu buttons and galleries run against plain in-memory services. The tools
 * manager, the environments and the session initializer register in their constructors and
 * unregister in their destructors, so a test keeps them alive for as long as the shell has to find
 * them. The camera tool does not register: a test reaches it by pointing the tools manager's
 * `camera` at it. Requests arrive through the overridden methods and end up in public lists and
 * counters, and the state that the shell reads back is in public fields that a test can set
 * directly.
 */
#pragma once

// Stand-ins for the review tools, the room's environments and the session initializer, for tests of the menu
// buttons and galleries (the room's interaction singleton is in PlayerFakes.hpp). Each registers itself while
// it lives and records what it was asked.

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell::Testing {

// The tools manager holds a bare pointer to this object and does not own it, so it has to live for
// as long as that pointer is used.
class FakeCameraTool : public IVRCameraController {
public:
    Zyvo::Event<> pictureTaken;
    std::vector<std::string> calls;
    // Takes no picture and raises no event; a test raises `pictureTaken` itself. A delay of 3 with
    // no text object is recorded as "screenshot 3 -", and with a text object its current text
    // replaces the dash.
    void TakeScreenshot(int delaySeconds, Engine::Text* countdownText) override {
        calls.push_back("screenshot " + std::to_string(delaySeconds) + " " +
                        (countdownText ? countdownText->GetText() : "-"));
    }
    Zyvo::Event<>& OnPictureTaken() override { return pictureTaken; }
    void ToggleRecording() override { calls.push_back("record"); }
};

// The tools manager; creating a plane or sphere adds one at once and raises the add event, like every
// client does when the server's call arrives.
class FakeToolsManager : public IToolsManager {
public:
    FakeToolsManager() { Register(this); }
    ~FakeToolsManager() override { Unregister(this); }
    // Registration goes by address. A copy would not have registered itself, yet its destructor
    // would unregister.
    FakeToolsManager(const FakeToolsManager&) = delete;
    FakeToolsManager& operator=(const FakeToolsManager&) = delete;

    int planes = 0, spheres = 0;
    Zyvo::Event<> addPlane, removePlane, addSphere, removeSphere, viewCreated;
    std::vector<std::string> calls;
    // Planes and spheres share this list in the order they were created. The third vector of the
    // create calls is not kept.
    std::vector<std::pair<Engine::Vector3, Engine::Quaternion>> created;
    FakeCameraTool* camera = nullptr;
    bool cameraShown = false;
    std::vector<CollabConnectedEntityBase*> savedViews;
    // Handed out as shared pointers, so a photo that a test adds later shows up in the list a
    // gallery already holds.
    std::shared_ptr<TextureList> photos = std::make_shared<TextureList>();
    std::shared_ptr<TextureList> thumbnails = std::make_shared<TextureList>();
    std::vector<View> views;

    int CullPlaneCount() const override { return planes; }
    int CullSphereCount() const override { return spheres; }
    Zyvo::Event<>& OnAddCullPlane() override { return addPlane; }
    Zyvo::Event<>& OnRemoveCullPlane() override { return removePlane; }
    Zyvo::Event<>& OnAddCullSphere() override { return addSphere; }
    Zyvo::Event<>& OnRemoveCullSphere() override { return removeSphere; }
    void InstantiateCullPlane(Engine::Vector3 position, Engine::Quaternion rotation,
                              Engine::Vector3) override {
        created.emplace_back(position, rotation);
        // The count goes up before the event, so a handler that reads CullPlaneCount sees the new
        // plane.
        ++planes;
        addPlane.Raise();
    }
    void InstantiateCullSphere(Engine::Vector3 position, Engine::Quaternion rotation,
                               Engine::Vector3) override {
        created.emplace_back(position, rotation);
        ++spheres;
        addSphere.Raise();
    }
    void RemoveCullPlane(int index) override {
        calls.push_back("RemoveCullPlane " + std::to_string(index));
        // The request is recorded even when nothing is removed. With two planes, index 1 leaves
        // one and raises the event, while index 2 changes nothing and raises nothing.
        if (index < planes) --planes, removePlane.Raise();
    }
    // Removal by object is just recorded: the count stays and no event is raised, unlike removal
    // by index.
    void RemoveCullPlane(Engine::SceneObject& object) override {
        calls.push_back("RemoveCullPlane " + object.Name());
    }
    void RemoveCullSphere(int index) override {
        calls.push_back("RemoveCullSphere " + std::to_string(index));
        if (index < spheres) --spheres, removeSphere.Raise();
    }
    void RemoveCullSphere(Engine::SceneObject& object) override {
        calls.push_back("RemoveCullSphere " + object.Name());
    }
    void RemoveAllCulling() override { calls.push_back("RemoveAllCulling"); }

    IVRCameraController* LocalCameraTool() const override { return camera; }
    void ToggleCameraTool() override {
        // Without a camera the request leaves no trace in `calls`, so an empty list shows that
        // nothing was toggled.
        if (!camera) return;
        cameraShown = !cameraShown;
        calls.push_back("ToggleCameraTool");
    }
    bool CameraToolShown() const override { return camera && cameraShown; }

    // Adds no entry to `views` and does not raise `viewCreated`; a test does both when it needs
    // them.
    void SavePlayerView(CollabConnectedEntityBase& player) override { savedViews.push_back(&player); }
    Zyvo::Event<>& OnViewCreated() override { return viewCreated; }
    std::shared_ptr<TextureList> LocalPhotos() const override { return photos; }
    std::shared_ptr<TextureList> ViewThumbnails() const override { return thumbnails; }
    const std::vector<View>& Views() const override { return views; }
};

class FakeEnvironments : public IEnvironmentManager {
public:
    FakeEnvironments() { Register(this); }
    ~FakeEnvironments() override { Unregister(this); }
    FakeEnvironments(const FakeEnvironments&) = delete;
    FakeEnvironments& operator=(const FakeEnvironments&) = delete;

    // The conference room at first.
    int current = 1;
    std::vector<int> requested;
    std::vector<std::string> EnvironmentPrettyNames() const override {
        return {"Showroom", "Conference room"};
    }
    // `current` indexes the list of names directly, so a test has to keep it at 0 or 1.
    std::string CurrentEnvironmentPrettyName() const override { return EnvironmentPrettyNames()[current]; }
    bool PlayerInConferenceRoom() const override { return current == ConferenceRoomIndex(); }
    int ShowroomIndex() const override { return 0; }
    int ConferenceRoomIndex() const override { return 1; }
    // Records the request but leaves `current` alone, so the player stays in the old room until
    // the test moves it.
    void SetServerEnvironment(int index) override { requested.push_back(index); }
};

class FakeSessionInitializer : public ISessionInitializer {
public:
    FakeSessionInitializer() { Register(this); }
    ~FakeSessionInitializer() override { Unregister(this); }
    FakeSessionInitializer(const FakeSessionInitializer&) = delete;
    FakeSessionInitializer& operator=(const FakeSessionInitializer&) = delete;
    int reconnects = 0;
    void Reconnect() override { ++reconnects; }
};

}  // namespace Zyvo::Shell::Testing
