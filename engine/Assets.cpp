/*
 * Keeps the table from path to object that Resources searches, stored in the running engine. Paths
 * lose their outer slashes on the way in and on lookup, so both sides agree on the key. Entries
 * are Refs and own nothing: Add hands the asset to the engine through Assets::Adopt, and removing
 * an entry leaves the object alone.
 */
#include "engine/Assets.hpp"

#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace {

// "/Materials/Glass/" becomes "Materials/Glass", and "/" becomes empty. The result points into the
// caller's text and is valid only as long as that text.
std::string_view Normalise(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    while (path.ends_with('/')) path.remove_suffix(1);
    return path;
}

}  // namespace

Object& Assets::Adopt(std::unique_ptr<Object> asset) { return detail::Core::Get().Adopt(std::move(asset)); }

Object& Resources::Add(std::string path, std::unique_ptr<Object> asset) {
    std::string key(Normalise(path));
    std::size_t cut = key.rfind('/');
    // "Materials/Glass" names the asset "Glass"; a key without a slash is the name itself.
    asset->SetName(cut == std::string::npos ? key : key.substr(cut + 1));
    Object& adopted = Assets::Adopt(std::move(asset));
    detail::Core::Get().resources[key] = Ref<Object>(&adopted);
    return adopted;
}

void Resources::Register(std::string path, Object& object) {
    detail::Core::Get().resources[std::string(Normalise(path))] = Ref<Object>(&object);
}

bool Resources::Remove(std::string_view path) {
    auto& resources = detail::Core::Get().resources;
    auto it = resources.find(Normalise(path));
    if (it == resources.end()) return false;
    resources.erase(it);
    return true;
}

Object* Resources::Load(std::string_view path) {
    auto& resources = detail::Core::Get().resources;
    path = Normalise(path);
    // An exact key decides the result, even when its object is gone: the search by bare name is
    // then not tried.
    if (auto it = resources.find(path); it != resources.end()) return it->second.Get();
    if (path.find('/') != std::string_view::npos) return nullptr;
    // A bare name finds the one entry whose last part it is.
    Object* found = nullptr;
    for (auto& [key, ref] : resources) {
        std::size_t cut = key.rfind('/');
        if (cut == std::string::npos || std::string_view(key).substr(cut + 1) != path) continue;
        // With live objects at "UI/Icon" and "Map/Icon", "Icon" is ambiguous and gives null.
        if (found) return nullptr;
        found = ref.Get();
    }
    return found;
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view folder) {
    folder = Normalise(folder);
    std::vector<Object*> found;
    for (auto& [path, ref] : detail::Core::Get().resources) {
        // The slash test keeps "Mat" from matching "Materials/Glass"; the size test before it
        // keeps the index in range.
        bool inside = folder.empty() || path == folder ||
                      (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
        if (!inside) continue;
        if (Object* object = ref.Get()) found.push_back(object);
    }
    return found;
}

}  // namespace Zyvo::Engine
