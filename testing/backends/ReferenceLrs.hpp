#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/backends/ReferenceServer.hpp"

namespace Zyvo::Testing {

// A learning record store: POST of a JSON array of statements (or one statement), or a multipart body of a
// statement part and attachment parts, to "/trekora/api/v1/statements". Every request must carry
// "X-Experience-API-Version" (400 otherwise); statements need an actor, a verb with an id and an object.
// Accepted requests answer 200 with the array of statement ids. A statement sent again under its id is stored
// once; another statement under a known id is refused with 409. With a data file, the statements are kept
// there (a JSON array in arrival order, replaced atomically before the answer goes out) and read back when a
// store starts on it again, as a store restarted after a crash would.
class ReferenceLrs : public ReferenceServer {
public:
    using Json = nlohmann::ordered_json;

    // On a free port when 0; throws std::runtime_error when the port or the data file cannot be had.
    explicit ReferenceLrs(int port = 0, std::filesystem::path dataFile = {});

    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    ~ReferenceLrs() override;

    // Ends with "api/v1/statements", as launch statements name it.
    std::string StatementsUrl() const;
    // Every accepted statement, in arrival order.
    std::vector<Json> Statements() const;
    // The parts of each accepted multipart request, as cpp-httplib's parser read them.
    std::vector<std::vector<Part>> MultipartBodies() const;

private:
    // The statements of a body, or an error text.
    static std::string Validate(const Json& body, std::vector<Json>& statements);
    // The stored statement of that id, or null; the data lock is held.
    const Json* Find(const Json& id) const;

    // Writes the statements to the data file; the data lock is held.
    void Save() const;

    std::filesystem::path _dataFile;
    mutable std::mutex _dataMutex;
    std::vector<Json> _statements;
    std::vector<std::vector<Part>> _multipart;
};

}  // namespace Zyvo::Testing
