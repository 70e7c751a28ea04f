/*
 * Builds a multipart/form-data body in memory. The constructor checks the boundary, Add checks and
 * stores each part, and Serialize writes the parts in the order added. Names and header texts are
 * written without escaping, so they must pass the check on entry; bodies are copied byte for byte,
 * so the boundary has to be one that occurs in no body.
 */
#include "portal/MultipartFormData.hpp"

#include <random>

#include "core/Exceptions.hpp"

namespace Zyvo::Portal {
namespace {

void CheckHeaderText(std::string_view text, const char* what) {
    // A line break would end the header line early, and a quote would end the quoted name or file
    // name.
    if (text.find_first_of("\r\n\"") != std::string_view::npos)
        throw ArgumentException::For(
            what, std::string("The multipart ") + what + " must not hold quotes or line breaks.");
}

void Append(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

MultipartFormData::MultipartFormData(std::string boundary) : _boundary(std::move(boundary)) {
    // The multipart format allows a boundary of 1 to 70 characters.
    if (_boundary.empty() || _boundary.size() > 70)
        throw ArgumentException::For("boundary", "Invalid multipart boundary.");
    CheckHeaderText(_boundary, "boundary");
}

std::vector<std::uint8_t> MultipartFormData::GenerateBoundary() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive: 0 to 61 covers the 62 characters and leaves out the array's
    // terminating zero.
    std::uniform_int_distribution<int> pick(0, 61);
    std::vector<std::uint8_t> boundary(40);
    for (auto& c : boundary) c = static_cast<std::uint8_t>(kChars[pick(generator)]);
    return boundary;
}

void MultipartFormData::Add(Part part) {
    CheckHeaderText(part.name, "name");
    CheckHeaderText(part.fileName, "file name");
    CheckHeaderText(part.contentType, "content type");
    for (const auto& [name, value] : part.headers) {
        CheckHeaderText(name, "header");
        CheckHeaderText(value, "header");
    }
    _parts.push_back(std::move(part));
}

std::vector<std::uint8_t> MultipartFormData::Serialize() const {
    std::vector<std::uint8_t> out;
    for (const Part& part : _parts) {
        std::string head =
            "--" + _boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"";
        if (!part.fileName.empty()) head += "; filename=\"" + part.fileName + "\"";
        head += "\r\n";
        if (!part.contentType.empty()) head += "Content-Type: " + part.contentType + "\r\n";
        for (const auto& [name, value] : part.headers) head += name + ": " + value + "\r\n";
        // The empty line separates the part's headers from its body.
        head += "\r\n";
        Append(out, head);
        out.insert(out.end(), part.body.begin(), part.body.end());
        // This line break belongs to the delimiter that follows, not to the body.
        Append(out, "\r\n");
    }
    // The two hyphens at the end mark the last delimiter; without parts it is the whole output.
    Append(out, "--" + _boundary + "--\r\n");
    return out;
}

}  // namespace Zyvo::Portal
