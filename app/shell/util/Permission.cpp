/*
 * Keeps permission answers and request counts in two process-wide maps that do not affect each
 * other. Requesting only raises a count, so a caller has to poll HasUserAuthorizedPermission until
 * SetGranted has stored an answer.
 */
#include "app/shell/util/Permission.hpp"

#include <map>

#include "engine/Application.hpp"

namespace Zyvo::Shell {
namespace {
struct PermissionState {
    std::map<std::string, bool, std::less<>> answers;
    std::map<std::string, int, std::less<>> requests;
};
PermissionState& State() {
    static PermissionState state;
    return state;
}
}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view permission) {
    const auto& answers = State().answers;
    // A stored answer, also a refusal, wins over the platform default on the next line.
    if (auto found = answers.find(permission); found != answers.end()) return found->second;
    return Engine::Application::Platform() != Engine::RuntimePlatform::Android;
}

void Permission::RequestUserPermission(std::string_view permission) {
    auto& requests = State().requests;
    auto found = requests.find(permission);
    // Only the first request builds a string key; the maps' transparent comparison lets later
    // look-ups use the string_view directly.
    if (found == requests.end()) found = requests.emplace(std::string(permission), 0).first;
    ++found->second;
}

void Permission::SetGranted(std::string_view permission, bool granted) {
    State().answers.insert_or_assign(std::string(permission), granted);
}

int Permission::RequestCount(std::string_view permission) {
    const auto& requests = State().requests;
    auto found = requests.find(permission);
    return found == requests.end() ? 0 : found->second;
}

void Permission::Reset() { State() = {}; }

}  // namespace Zyvo::Shell
