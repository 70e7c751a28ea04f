#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.hpp"
#include "training/runtime/DocentraActivityPart.hpp"
#include "training/runtime/DocentraLaunchMode.hpp"

namespace Zyvo::Training {

class InstructionJSON;
class LanguageInfo;

// The record of the current training run, kept for the whole process across scene loads.
class DocentraConfiguration {
public:
    // The language of the translation table: one of the table's own languages, or none.
    inline static std::shared_ptr<LanguageInfo> _Language;
    // The loaded translation table, set by the instruction viewer.
    inline static std::shared_ptr<InstructionJSON> _InstructionJSON;
    inline static DocentraLaunchMode _DocentraLaunchMode = DocentraLaunchMode::Train;
    inline static DocentraLaunchStrategy _DocentraLaunchStrategy = DocentraLaunchStrategy::TrustedByAuthority;
    inline static Engine::Ref<DocentraActivityPart> _activityPart;
    inline static bool ShowInstructions = true;
    inline static bool ShowFeedback = true;
    // The pending fatal error; never cleared, so every later launch scene shows it.
    inline static std::optional<std::string> ErrorMessage;

    static DocentraActivityPart* ActivityPart() { return _activityPart.Get(); }
    static void SetActivityPart(DocentraActivityPart* part) { _activityPart = part; }

    // Stores the error, logs it and loads the launch scene, whose fatal-error panel then shows it.
    static void ShowFatalError(const std::string& error);

    // Picks the table language whose ISO code is `isoCode`, else the table's first language; nothing when
    // a language is configured already or the table has none.
    static void SelectLanguage(const InstructionJSON& table, const std::optional<std::string>& isoCode);

    // Back to the values at process start (between tests).
    static void Reset();
};

}  // namespace Zyvo::Training
