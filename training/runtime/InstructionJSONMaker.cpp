/*
 * Writes the authored table to a JSON file and then loads that file again as a check, and converts
 * pictures between PNG bytes and base64 text for the table classes. The write goes to a temporary
 * file that is renamed at the end, so a failed write does not replace an existing table. Errors in
 * either half are caught and logged, not passed on.
 */
#include "training/runtime/InstructionJSONMaker.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "training/runtime/Base64.hpp"

namespace Zyvo::Training {

std::string InstructionJSONMaker::ImageToEncodedString(std::span<const std::uint8_t> byteArray) {
    return Base64Encode(byteArray);
}

// Never returns null: an empty string or text that is not base64 leaves the new texture as
// created, and only the latter is logged.
Engine::Texture2D* InstructionJSONMaker::EncodedStringToImage(const std::string& encodedString) {
    auto& texture = Engine::Assets::Create<Engine::Texture2D>(2, 2);
    if (encodedString.empty()) return &texture;
    if (auto bytes = Base64Decode(encodedString)) {
        texture.LoadImage(*bytes);
    } else {
        Engine::Console::LogError("A picture of the translation table is not base64 text. Ignoring it...");
    }
    return &texture;
}

void InstructionJSONMaker::Start() {
    std::filesystem::path file = std::filesystem::path(Engine::Application::DataPath()) / "Resources" /
                                 (std::string(JSON_TRANSLATIONS_NAME) + ".json");
    try {
        if (!_jsonInstruction) throw InvalidOperationException("The table to write is not set.");
        // Must precede ToJson, which writes `_ImageString` and would miss pictures that were only
        // assigned as textures.
        _jsonInstruction->PrepareForSerialization();
        std::string json = _jsonInstruction->ToJson();
        Engine::Console::Log(json);
        std::filesystem::create_directories(file.parent_path());
        // The name becomes "Translations.json.tmp" in the same folder, so the rename stays within
        // one directory.
        std::filesystem::path temporary = file;
        temporary += ".tmp";
        {
            // The inner scope closes the stream before the file is renamed.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << json;
            // Output is buffered, so a write error may show only at the flush; throwing here skips
            // the rename.
            if (!out.flush()) throw IOException("Could not write " + temporary.string() + ".");
        }
        std::filesystem::rename(temporary, file);
        Engine::Console::Log("Serialization complete! Stop playing to save as new version.");
    } catch (const std::exception& error) {
        Engine::Console::LogError(error.what());
    }
    // Runs even if writing failed, and then reads whatever file is already there. A file that
    // cannot be opened gives empty text, which FromJson rejects and which is logged here.
    try {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        InstructionJSON::FromJson(text.str())->Initialize();
    } catch (const std::exception& error) {
        Engine::Console::LogError(error.what());
    }
}

}  // namespace Zyvo::Training
