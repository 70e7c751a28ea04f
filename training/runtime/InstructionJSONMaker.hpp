#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "training/runtime/InstructionJSON.hpp"

namespace Zyvo::Training {

// Authoring component: writes the table being authored as "Resources/Translations.json" under the
// application's data folder when it starts, then reads the file back to show its key count and duplicates.
class InstructionJSONMaker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InstructionJSONMaker, Engine::SceneBehaviour)
public:
    static constexpr const char* JSON_TRANSLATIONS_NAME = "Translations";

    std::shared_ptr<InstructionJSON> _jsonInstruction;

    static std::string ImageToEncodedString(std::span<const std::uint8_t> byteArray);
    // A new texture (2 x 2 until the decoded image gives it its size).
    static Engine::Texture2D* EncodedStringToImage(const std::string& encodedString);

    void Start() override;
};

}  // namespace Zyvo::Training
