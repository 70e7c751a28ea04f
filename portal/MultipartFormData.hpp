#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zyvo::Portal {

// A multipart/form-data body. Each part carries a content disposition with a name and a file name, a
// content type and any further headers, in the order added.
class MultipartFormData {
public:
    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
        std::vector<std::uint8_t> body;
    };

    explicit MultipartFormData(std::string boundary);
    // A fresh random boundary of 40 letters and digits.
    static std::vector<std::uint8_t> GenerateBoundary();

    // Throws ArgumentException for a name, file name or header that would break the part's headers.
    void Add(Part part);
    const std::vector<Part>& Parts() const { return _parts; }
    const std::string& Boundary() const { return _boundary; }
    std::string ContentType() const { return "multipart/form-data; boundary=" + _boundary; }
    std::vector<std::uint8_t> Serialize() const;

private:
    std::string _boundary;
    std::vector<Part> _parts;
};

}  // namespace Zyvo::Portal
