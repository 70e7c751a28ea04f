#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "engine/Component.hpp"
#include "portal/SessionParameters.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Engine {
class Collider;
}

namespace Zyvo::Training {

class ActivityPartSaveData;
class ObjectReferenceStructure;
class ZyvoComponentSaveData;

class DocentraSDKExtensionMethods {
public:
    // (feet, inches) of a length in centimetres, both whole numbers.
    static std::pair<float, float> MetricToImperial(float centimetres);
    static TeleportMarkerType GetTeleportMarkerTypes(const Engine::Collider& collider);
    // By member name (letter case ignored) or number, for the enumerations the portal parameters read.
    template <class E>
    static bool ToEnumValue(std::string_view text, E& value) {
        std::string_view trimmed = Trim(text);
        auto number = ParseInt64(trimmed);
        for (const auto& [name, member] : Portal::ParameterEnum<E>::Members) {
            if (EqualsIgnoreCase(name, trimmed) || (number && *number == static_cast<long long>(member))) {
                value = member;
                return true;
            }
        }
        return false;
    }

    // The record of a component for the saved scene state, chosen by its kind; none for unsupported kinds.
    static void SaveData(Engine::Component& component, ActivityPartSaveData& parent,
                         ObjectReferenceStructure& structure, const std::string& uniqueID,
                         const std::string& owningID, std::shared_ptr<ZyvoComponentSaveData>& record);
    // Applies a record: the engine-side state first, then the component's own LoadComponentData.
    static void LoadData(Engine::Component* component, const std::shared_ptr<ZyvoComponentSaveData>& record,
                         ActivityPartSaveData& parent, ObjectReferenceStructure& structure);
};

}  // namespace Zyvo::Training
