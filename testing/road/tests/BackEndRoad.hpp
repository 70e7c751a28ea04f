// What the road tests with back ends share: a folder of the test's own that holds the front ends' settings,
// data and temporary files, the reference portal and learning record store as processes, and readers of
// what the store took and what a process printed.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/road/RoadProcess.hpp"

namespace Zyvo::Testing {

inline std::string Text(const RoadProcess::Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

inline std::size_t Count(const RoadProcess::Lines& lines, const std::string& text, std::size_t from = 0) {
    std::size_t n = 0;
    for (std::size_t i = from; i < lines.size(); ++i) n += lines[i].find(text) != std::string::npos;
    return n;
}

inline bool Has(const RoadProcess::Lines& lines, const std::string& text) { return Count(lines, text) > 0; }

// The last part of a statement's verb id: "initialized", "experienced", ...
inline std::string Verb(const nlohmann::ordered_json& statement) {
    const std::string id = statement["verb"]["id"];
    return id.substr(id.rfind('/') + 1);
}

class BackEndRoad : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;
    static constexpr std::chrono::seconds kStartWithin{120};

    // A fresh folder named after the test and this process; the front ends' environment points into it and
    // carries the secret their launch tokens are signed with.
    void MakeFolder(const std::string& name, const std::string& secret) {
        // A back end that died must not take the test along when it is told something.
        ::signal(SIGPIPE, SIG_IGN);
        folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "tmp");
        environment = {{"ZYVO_JWT_SECRET", secret},
                       {"XDG_CONFIG_HOME", (folder / "config").string()},
                       {"XDG_DATA_HOME", (folder / "data").string()},
                       {"TMPDIR", (folder / "tmp").string()}};
    }
    void TearDown() override {
        store.reset();
        portal.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // The reference portal with this configuration, on a port it picks.
    void StartPortal(const Json& config) {
        std::ofstream(folder / "portal.json") << config.dump();
        portal = std::make_unique<RoadProcess>(std::vector<std::string>{
            ZYVO_REFERENCE_BACKEND, "portal", "--config", (folder / "portal.json").string()});
        auto listening = portal->WaitForLine("listening ", kStartWithin);
        ASSERT_TRUE(listening) << Text(portal->Output());
        portalPort = std::stoi(portal->Output()[*listening].substr(10));
    }
    // The store on its fixed port and data file; a start after a stop is the store restarted.
    void StartStore() {
        store = std::make_unique<RoadProcess>(
            std::vector<std::string>{ZYVO_REFERENCE_BACKEND, "lrs", "--port", std::to_string(storePort),
                                     "--data", (folder / "store.json").string()});
        ASSERT_TRUE(store->WaitForLine("listening " + std::to_string(storePort), kStartWithin))
            << Text(store->Output());
    }
    // What the store has taken, in its order.
    std::vector<Json> Stored() const {
        std::ifstream in(folder / "store.json");
        if (!in) return {};
        Json all = Json::parse(in, nullptr, false);
        return all.is_array() ? std::vector<Json>(all.begin(), all.end()) : std::vector<Json>{};
    }
    std::filesystem::path Script(const std::string& name, const std::string& text) const {
        std::filesystem::path path = folder / name;
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path folder;
    std::map<std::string, std::string> environment;
    std::unique_ptr<RoadProcess> portal;
    std::unique_ptr<RoadProcess> store;
    int portalPort = 0;
    int storePort = RoadProcess::FreeFixedPort();
};

}  // namespace Zyvo::Testing
