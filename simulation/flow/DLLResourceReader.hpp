#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "simulation/flow/ResourceModule.hpp"

namespace Zyvo::Util::DLLResources {

// Finds the embedded resources of a module by name: the resource of exactly that name, else the first
// whose name ends in "." followed by it (so "data.csv" finds "Tests.data.csv" but not "Tests.mydata.csv").
class DLLResourceReader {
public:
    explicit DLLResourceReader(const ResourceModule* module);
    virtual ~DLLResourceReader() = default;

    const std::vector<std::string>& ResourceNames() const { return m_resourceNames; }
    // Writes the best match of file to dest + file (replacing it through a temporary file); false when no
    // resource matches.
    bool SaveFile(const std::string& file, const std::string& dest) const;

protected:
    // The best match of name among names, or none.
    static std::optional<std::string> Match(const std::vector<std::string>& names, const std::string& name);
    std::optional<std::span<const unsigned char>> OpenResource(const std::string& name) const;

    std::vector<std::string> m_resourceNames;
    const ResourceModule* m_module;
};

class TextFileResources : public DLLResourceReader {
public:
    explicit TextFileResources(const ResourceModule* module);

    // A reader over the text, decoded to UTF-8; null when the module has no text resources.
    std::unique_ptr<std::istream> Get(const std::string& fileName) const;
    const std::vector<std::string>& TextFiles() const { return m_TextFiles; }

private:
    std::vector<std::string> m_TextFiles;
};

// A decoded picture, four bytes (red, green, blue, alpha) per pixel, rows from the top.
struct ResourceImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

class ImageResources : public DLLResourceReader {
public:
    explicit ImageResources(const ResourceModule* module);

    // fileName + ".bmp", else fileName + ".png"; none when neither is there or the picture cannot be decoded.
    std::optional<ResourceImage> Get(const std::string& fileName) const;
    const std::vector<std::string>& ImageFiles() const { return m_ImageFiles; }

private:
    std::vector<std::string> m_ImageFiles;
};

class XmlResources : public DLLResourceReader {
public:
    explicit XmlResources(const ResourceModule* module);

    // The parsed document of fileName + ".xml"; null when the module has no XML resources.
    std::unique_ptr<pugi::xml_document> Get(const std::string& fileName) const;
    const std::vector<std::string>& XmlFiles() const { return m_XmlFiles; }

private:
    std::vector<std::string> m_XmlFiles;
};

}  // namespace Zyvo::Util::DLLResources
