#include "app/showroom/ZyvoReplaySpawnBlueprintList.hpp"

#include <fstream>
#include <iterator>

#include "app/work/TrekorerSessionManager.hpp"
#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"

namespace Zyvo::ZyvoReplay {
namespace {
std::unique_ptr<ZyvoReplaySpawnBlueprintList> current;
}

ZyvoReplaySpawnBlueprintList& ZyvoReplaySpawnBlueprintList::instance() {
    if (!current) {
        current = std::make_unique<ZyvoReplaySpawnBlueprintList>();
        current->Initialize();
    }
    return *current;
}

void ZyvoReplaySpawnBlueprintList::ResetInstance() { current.reset(); }

std::string ZyvoReplaySpawnBlueprintList::ResourcePathOf(std::string_view assetPath) {
    constexpr std::string_view marker = "Resources/";
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= assetPath.size()) {
        std::size_t at = assetPath.find(marker, start);
        std::string_view piece =
            assetPath.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string_view::npos) break;
        start = at + marker.size();
    }
    if (pieces.size() < 2) return {};
    std::string_view piece = pieces[1];
    return std::string(piece.substr(0, piece.find('.')));
}

void ZyvoReplaySpawnBlueprintList::Initialize() {
    auto* sessions = Work::TrekorerSessionManager::Instance();
    if (!sessions) throw InvalidOperationException("The replay spawn list needs the session manager.");
    _filePath = std::filesystem::path(sessions->RecordingsPath) / std::string(_fileName);
    std::error_code error;
    if (std::filesystem::exists(_filePath, error)) {
        _Blueprints.clear();
        std::ifstream file(_filePath, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t length = static_cast<unsigned char>(bytes[at++]);
            if (bytes.size() - at < length) {
                // A cut record names nothing whole; it is reported and the rest of the file ignored.
                Engine::Console::LogWarning("The replay spawn list " + _filePath.string() +
                                            " ends inside a record.");
                break;
            }
            const std::string path(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
            const std::string resource = ResourcePathOf(path);
            _Blueprints.emplace_back(
                resource.empty() ? nullptr : Engine::Resources::Load<Engine::SceneObject>(resource));
        }
    } else {
        std::filesystem::create_directories(_filePath.parent_path(), error);
        std::ofstream created(_filePath, std::ios::binary);
        if (!created) Engine::Console::LogError("Cannot create the replay spawn list " + _filePath.string());
    }
    _isLoaded = true;
}

void ZyvoReplaySpawnBlueprintList::CheckIndex(int index) const {
    if (index < 0 || index >= GetCount())
        throw ArgumentOutOfRangeException::For(
            "index", "No spawn-list entry " + std::to_string(index) + " of " + std::to_string(GetCount()));
}

Engine::SceneObject* ZyvoReplaySpawnBlueprintList::GetBlueprint(int index) const {
    CheckIndex(index);
    return _Blueprints[static_cast<std::size_t>(index)].Get();
}

int ZyvoReplaySpawnBlueprintList::FindBlueprint(const Engine::SceneObject* blueprint) const {
    for (std::size_t i = 0; i < _Blueprints.size(); ++i)
        if (_Blueprints[i].Get() == blueprint) return static_cast<int>(i);
    return -1;
}

void ZyvoReplaySpawnBlueprintList::Add(Engine::SceneObject* blueprint) {
    _Blueprints.emplace_back(blueprint);
}

void ZyvoReplaySpawnBlueprintList::Remove(int index) {
    CheckIndex(index);
    _Blueprints.erase(_Blueprints.begin() + index);
}

void ZyvoReplaySpawnBlueprintList::SetBlueprint(int index, Engine::SceneObject* blueprint) {
    CheckIndex(index);
    auto& entry = _Blueprints[static_cast<std::size_t>(index)];
    if (entry.Get() != blueprint) entry = blueprint;
}

}  // namespace Zyvo::ZyvoReplay
