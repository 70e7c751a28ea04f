#pragma once

// For the showroom's tests: a short MP4 file, a PDF with pages of chosen sizes, and avatar hands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/CollabHandsController.hpp"
#include "app/tools/MP4Recorder.hpp"
#include "engine/Application.hpp"
#include "engine/Time.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/TestPdf.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration::Testing {

// Frames that the room fixture pumps while calls travel then take a millisecond each, so that the one-second
// cooldowns and short animations do not run out while the machine is slow to deliver a call.
inline void ShortPumpFrames() { Engine::Time::SetFixedDeltaTime(0.001f); }

// A 64 x 48 grey video of `seconds` at 10 frames a second, written into `folder`; its path.
inline std::string WriteTestVideo(const std::filesystem::path& folder, int seconds) {
    std::string written;
    Tools::MP4Recorder recorder(
        64, 48, 10, 0, 0, [&](const std::string& path) { written = path; },
        Tools::MP4Recorder::DefaultVideoBitrate, 1, folder.string());
    std::vector<std::uint8_t> frame(64 * 48 * 4, 128);
    for (int i = 0; i < seconds * 10; ++i) recorder.CommitFrame(frame, i / 10.0);
    recorder.Dispose();
    EXPECT_FALSE(written.empty()) << "the test video was not written";
    return written;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PDF whose pages have the given sizes in points (width, height).
inline std::string TestPdf(const std::vector<std::pair<int, int>>& pages) {
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        kids += std::to_string(3 + i) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(pages[i].first) +
                          " " + std::to_string(pages[i].second) + "] >>");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    return Engine::Testing::PdfOf(objects);
}

// A hand of the member `owner` as `client` sees it: a palm and a "PointerCollider" finger.
struct Hand {
    Shell::CollabHandsController* hands = nullptr;
    Engine::SphereCollider* finger = nullptr;
    Engine::SphereCollider* palm = nullptr;
};

inline Hand MakeHand(Engine::Testing::World& world, Platform::Room::RoomClient& client, int owner) {
    Hand h;
    world.Build([&] {
        auto& object = world.Create("Hand of " + std::to_string(owner));
        object.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(owner * 1000 + 1);
        });
        auto& pointer = world.Create("Finger", &object.GetTransform());
        pointer.SetTag("PointerCollider");
        pointer.SetActive(false);
        h.hands = &object.AddComponent<Shell::CollabHandsController>(
            [&](Shell::CollabHandsController& c) { c._pointerCollider = &pointer; });
        h.finger = &pointer.AddComponent<Engine::SphereCollider>();
        h.palm = &world.Create("Palm", &object.GetTransform()).AddComponent<Engine::SphereCollider>();
    });
    return h;
}

// Writes a PDF of those page sizes into the application's packaged files folder.
inline void WritePackagedPdf(const std::string& name, const std::vector<std::pair<int, int>>& pages) {
    const std::filesystem::path folder = Engine::Application::DataPath();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << TestPdf(pages);
}

}  // namespace Zyvo::Collaboration::Testing
