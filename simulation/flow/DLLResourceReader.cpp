/*
 * Serves resources embedded in a module as files on disk, text streams, decoded pictures or parsed
 * XML. The base constructor takes the module's names once, and each typed reader filters them by
 * extension into its own list. A lookup matches the request against that list, opens the bytes
 * under the full matched name and decodes them. A missing image gives an empty result, while text
 * and XML give null if their list is empty and throw otherwise.
 */
#include "simulation/flow/DLLResourceReader.hpp"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "simulation/flow/TextDecoding.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Zyvo::Util::DLLResources {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> Keep(const std::vector<std::string>& names, bool (*kind)(const std::string&)) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (kind(name)) kept.push_back(name);
    }
    return kept;
}

}  // namespace

DLLResourceReader::DLLResourceReader(const ResourceModule* module) : m_module(module) {
    if (module != nullptr) m_resourceNames = module->ResourceNames();
}

std::optional<std::string> DLLResourceReader::Match(const std::vector<std::string>& names,
                                                    const std::string& name) {
    if (name.empty()) return std::nullopt;
    // Exact names get a full pass of their own, so with "A.data.csv" listed before "data.csv", a
    // request for "data.csv" still picks the second.
    for (const std::string& candidate : names) {
        if (candidate == name) return candidate;
    }
    for (const std::string& candidate : names) {
        if (EndsWith(candidate, "." + name)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::span<const unsigned char>> DLLResourceReader::OpenResource(const std::string& name) const {
    if (m_module == nullptr) return std::nullopt;
    return m_module->Open(name);
}

bool DLLResourceReader::SaveFile(const std::string& file, const std::string& dest) const {
    std::optional<std::string> name = Match(m_resourceNames, file);
    if (!name) return false;
    std::optional<std::span<const unsigned char>> bytes = OpenResource(*name);
    if (!bytes) throw Zyvo::IOException("Could not open stream");
    // Plain concatenation adds no separator, so dest must end in one to name a directory; the file
    // gets the requested name, not the matched one.
    std::filesystem::path target = dest + file;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        // The stream lives only in this inner block, so the file is closed before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) throw Zyvo::IOException("Could not write " + target.string());
    }
    std::filesystem::rename(temporary, target);
    return true;
}

// The base is built before m_TextFiles, so its names are ready to be filtered here.
TextFileResources::TextFileResources(const ResourceModule* module)
    : DLLResourceReader(module), m_TextFiles(Keep(m_resourceNames, [](const std::string& n) {
          return EndsWith(n, ".txt") || EndsWith(n, ".csv");
      })) {}

std::unique_ptr<std::istream> TextFileResources::Get(const std::string& fileName) const {
    if (m_TextFiles.empty()) return nullptr;
    // Unlike in the image and XML readers, the caller supplies the extension.
    std::optional<std::string> name = Match(m_TextFiles, fileName);
    if (!name) throw Zyvo::KeyNotFoundException("Cannot find txt or csv file.");
    std::optional<std::span<const unsigned char>> bytes = OpenResource(*name);
    if (!bytes) throw Zyvo::KeyNotFoundException("Cannot find txt/csv file.");
    return std::make_unique<std::istringstream>(IO::DecodeText(*bytes));
}

ImageResources::ImageResources(const ResourceModule* module)
    : DLLResourceReader(module), m_ImageFiles(Keep(m_resourceNames, [](const std::string& n) {
          return n.find(".bmp") != std::string::npos || n.find(".png") != std::string::npos;
      })) {}

std::optional<ResourceImage> ImageResources::Get(const std::string& fileName) const {
    if (m_ImageFiles.empty()) return std::nullopt;
    // A .bmp wins over a .png wherever they stand in the list.
    std::optional<std::string> name = Match(m_ImageFiles, fileName + ".bmp");
    if (!name) name = Match(m_ImageFiles, fileName + ".png");
    if (!name) return std::nullopt;
    std::optional<std::span<const unsigned char>> bytes = OpenResource(*name);
    // The decoder takes an int length, so a larger size would not survive the cast.
    if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the picture has, and the size of the copy
    // below relies on it: 2 by 3 pixels give 24 bytes.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    ResourceImage image{
        width, height,
        std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

XmlResources::XmlResources(const ResourceModule* module)
    : DLLResourceReader(module),
      m_XmlFiles(
          Keep(m_resourceNames, [](const std::string& n) { return n.find(".xml") != std::string::npos; })) {}

std::unique_ptr<pugi::xml_document> XmlResources::Get(const std::string& fileName) const {
    if (m_XmlFiles.empty()) return nullptr;
    std::optional<std::string> name = Match(m_XmlFiles, fileName + ".xml");
    std::optional<std::span<const unsigned char>> bytes;
    // Leaving bytes empty for an unmatched name lets one check cover both failures, and means name
    // is set wherever it is read below.
    if (name) bytes = OpenResource(*name);
    if (!bytes) throw Zyvo::KeyNotFoundException("Cannot find Xml file. " + fileName);
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer works on its own copy of the input, so the document does not depend on the
    // resource bytes afterwards.
    pugi::xml_parse_result result = document->load_buffer(bytes->data(), bytes->size());
    if (!result)
        throw Zyvo::FormatException("Xml resource " + *name + " is not well-formed: " + result.description());
    return document;
}

}  // namespace Zyvo::Util::DLLResources
