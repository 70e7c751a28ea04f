#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::ZyvoReplay {

// The blueprints a replay may spawn, by position, read from the spawn-list file of the session's recordings
// folder: records of a length byte and that many ASCII bytes of an asset path below "Resources/".
class ZyvoReplaySpawnBlueprintList {
public:
    static constexpr std::string_view _fileName = "ZyvoReplaySpawnList.zyvospl";

    // The process-wide list, read (or its file created) on first use; the session manager must exist then.
    static ZyvoReplaySpawnBlueprintList& instance();
    // Forgets the process-wide list (a new session reads its own folder).
    static void ResetInstance();

    // Reads the file, or creates it empty when missing.
    void Initialize();
    bool isLoaded() const { return _isLoaded; }
    const std::filesystem::path& FilePath() const { return _filePath; }

    int GetCount() const { return static_cast<int>(_Blueprints.size()); }
    // Null for an empty entry; ArgumentOutOfRangeException outside 0 to count - 1.
    Engine::SceneObject* GetBlueprint(int index) const;
    int FindBlueprint(const Engine::SceneObject* blueprint) const;
    void Add(Engine::SceneObject* blueprint);
    void Remove(int index);
    void SetBlueprint(int index, Engine::SceneObject* blueprint);

    // The resource path an asset path names: the piece after the first "Resources/" up to its first '.';
    // empty when there is no such piece.
    static std::string ResourcePathOf(std::string_view assetPath);

private:
    void CheckIndex(int index) const;

    std::filesystem::path _filePath;
    bool _isLoaded = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _Blueprints{Engine::Ref<Engine::SceneObject>()};
};

}  // namespace Zyvo::ZyvoReplay
