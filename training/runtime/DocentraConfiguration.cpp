/*
 * Changes the process-wide run record: it stores a fatal error and returns to the launch scene,
 * picks a language from the translation table, and restores the defaults.
 */
#include "training/runtime/DocentraConfiguration.hpp"

#include <exception>

#include "core/Text.hpp"
#include "engine/Console.hpp"
#include "engine/SceneManager.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/InstructionJSON.hpp"

namespace Zyvo::Training {

void DocentraConfiguration::ShowFatalError(const std::string& error) {
    // Stored before the scene load, so that the message is already there when the launch scene
    // starts.
    ErrorMessage = error;
    Engine::Console::LogError(error);
    // INSTANCE throws when the asset is missing; that failure is logged here, and the stored error
    // stays pending.
    try {
        Engine::SceneManager::LoadScene(DocentraAppConfiguration::INSTANCE().LaunchScene().SceneName(),
                                        Engine::LoadSceneMode::Single);
    } catch (const std::exception& failure) {
        Engine::Console::LogException(failure);
    }
}

void DocentraConfiguration::SelectLanguage(const InstructionJSON& table,
                                           const std::optional<std::string>& isoCode) {
    if (_Language || table._Languages.empty()) return;
    if (isoCode) {
        for (const auto& language : table._Languages) {
            // Only the requested code is trimmed: " EN " matches a table entry "en".
            if (language && EqualsIgnoreCase(language->_LanguageISOCode, Trim(*isoCode))) {
                _Language = language;
                return;
            }
        }
    }
    _Language = table._Languages.front();
}

void DocentraConfiguration::Reset() {
    _Language.reset();
    _InstructionJSON.reset();
    _DocentraLaunchMode = DocentraLaunchMode::Train;
    _DocentraLaunchStrategy = DocentraLaunchStrategy::TrustedByAuthority;
    _activityPart.Reset();
    ShowInstructions = true;
    ShowFeedback = true;
    ErrorMessage.reset();
}

}  // namespace Zyvo::Training
