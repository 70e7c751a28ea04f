/*
 * An HTTP store for tests that accepts posted statements, keeps them in memory and, if given a
 * data file, on disk as well. A request is parsed, checked by Validate, compared with the
 * statements already known, stored, saved and answered with the list of ids. The handler and the
 * reading methods share the statements and multipart bodies under _dataMutex. Routes are
 * registered and old data is loaded before the server starts, so no request meets a half-built
 * store.
 */
#include "testing/backends/ReferenceLrs.hpp"

#include <fstream>
#include <stdexcept>

#include "core/Guid.hpp"

namespace Zyvo::Testing {

ReferenceLrs::ReferenceLrs(int port, std::filesystem::path dataFile) : _dataFile(std::move(dataFile)) {
    // An empty path means memory only, and a file that does not exist yet means an empty store.
    if (!_dataFile.empty() && std::filesystem::exists(_dataFile)) {
        std::ifstream in(_dataFile, std::ios::binary);
        // The last argument turns parse exceptions off; broken text gives a discarded value, which
        // is tested next.
        Json kept = Json::parse(in, nullptr, false);
        if (kept.is_discarded() || !kept.is_array())
            throw std::runtime_error("The store's data file " + _dataFile.string() + " is no JSON array.");
        for (Json& statement : kept) _statements.push_back(std::move(statement));
    }
    Route("POST", "/trekora/api/v1/statements",
          [this](const httplib::Request& request, httplib::Response& response) {
              if (!request.has_header("X-Experience-API-Version"))
                  return Reply(response, 400, R"({"error":"X-Experience-API-Version header missing"})");
              std::vector<ReferenceLrs::Json> statements;
              std::vector<Part> parts;
              std::string error;
              if (request.is_multipart_form_data()) {
                  // Copies the parts into the store's own type, since the request does not outlive
                  // the handler.
                  for (const auto& [name, file] : request.files)
                      parts.push_back({file.name, file.filename, file.content_type, file.content});
                  auto statementPart = request.files.find("xapi");
                  if (statementPart == request.files.end() ||
                      statementPart->second.content_type != "application/json") {
                      error = "no application/json part named xapi";
                  } else {
                      auto body = ReferenceLrs::Json::parse(statementPart->second.content, nullptr, false);
                      error = body.is_discarded() ? "statement part is not JSON" : Validate(body, statements);
                  }
                  // The xapi part counts too, so two parts are the minimum: the statements and one
                  // attachment. A lone xapi part is answered with 400.
                  if (error.empty() && parts.size() < 2) error = "no attachment part";
              } else {
                  auto body = ReferenceLrs::Json::parse(request.body, nullptr, false);
                  error = body.is_discarded() ? "body is not JSON" : Validate(body, statements);
              }
              if (!error.empty()) return Reply(response, 400, ReferenceLrs::Json{{"error", error}}.dump());
              ReferenceLrs::Json ids = ReferenceLrs::Json::array();
              // Held from the conflict check to the end of the save, so two requests with the same
              // id cannot both find it unknown. Find and Save take no lock and depend on this one.
              std::lock_guard guard(_dataMutex);
              // A statement sent again under its id is stored once; another statement under a known id
              // conflicts.
              for (const auto& statement : statements) {
                  // The whole batch is checked before anything is stored. If the first statement
                  // is new and the second conflicts, the answer is 409 and the first is not kept
                  // either.
                  const ReferenceLrs::Json* known =
                      statement.contains("id") ? Find(statement["id"]) : nullptr;
                  if (known && *known != statement)
                      return Reply(response, 409, R"({"error":"another statement has this id"})");
              }
              for (auto& statement : statements) {
                  if (!statement.contains("id")) statement["id"] = NewGuidText();
                  // The id is copied before the statement may be moved from in the next step. A
                  // statement sent again gets its id back as well, though it is not stored twice.
                  ids.push_back(statement["id"]);
                  if (!Find(statement["id"])) _statements.push_back(std::move(statement));
              }
              if (!parts.empty()) _multipart.push_back(std::move(parts));
              // A failed save is answered with 500, but the statements stay in memory, and the
              // next save that succeeds writes them too because it writes the whole list.
              try {
                  Save();
              } catch (const std::exception& failure) {
                  return Reply(response, 500, ReferenceLrs::Json{{"error", failure.what()}}.dump());
              }
              Reply(response, 200, ids.dump());
          });
    Start(port);
}

// Writes everything to a ".tmp" file beside the target and then renames it, so a failed write
// leaves the previous data file as it was.
void ReferenceLrs::Save() const {
    if (_dataFile.empty()) return;
    std::filesystem::path temporary = _dataFile;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Json(_statements).dump() << "\n";
        // Flushing first makes a write error, such as a full disk, show in the stream state tested
        // next. The inner block then closes the file before the rename.
        out.flush();
        if (!out) throw std::runtime_error("Cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, _dataFile);
}

// Stops the server while the members still exist, because the handler reaches them through this.
ReferenceLrs::~ReferenceLrs() { Stop(); }

std::string ReferenceLrs::StatementsUrl() const { return BaseUrl() + "/trekora/api/v1/statements"; }

// Returns a copy made under the lock, so a test can go through it while further requests arrive.
std::vector<ReferenceLrs::Json> ReferenceLrs::Statements() const {
    std::lock_guard guard(_dataMutex);
    return _statements;
}

std::vector<std::vector<ReferenceLrs::Part>> ReferenceLrs::MultipartBodies() const {
    std::lock_guard guard(_dataMutex);
    return _multipart;
}

// Searches from the front and returns a pointer into _statements, or null. The pointer is valid
// only until the vector grows, so use it under the same lock and before the next push_back.
const ReferenceLrs::Json* ReferenceLrs::Find(const Json& id) const {
    for (const Json& statement : _statements)
        if (statement["id"] == id) return &statement;
    return nullptr;
}

// Returns the first problem as text, or an empty text when all is well. A single object is treated
// as a list of one, and an empty array is refused.
std::string ReferenceLrs::Validate(const Json& body, std::vector<Json>& statements) {
    std::vector<Json> list;
    if (body.is_array()) {
        for (const Json& item : body) list.push_back(item);
    } else {
        list.push_back(body);
    }
    if (list.empty()) return "no statements";
    for (const Json& statement : list) {
        // Tested first because the lookups after it need an object. Each contains call likewise
        // guards the operator[] behind it, which on a constant value requires the key to exist.
        if (!statement.is_object()) return "a statement is not an object";
        if (!statement.contains("actor") || !statement["actor"].is_object()) return "statement without actor";
        if (!statement.contains("verb") || !statement["verb"].is_object() ||
            !statement["verb"].contains("id"))
            return "statement without verb id";
        if (!statement.contains("object") || !statement["object"].is_object())
            return "statement without object";
    }
    // Assigned only after every statement has passed, so the caller's list is untouched when one
    // of them is refused.
    statements = std::move(list);
    return {};
}

}  // namespace Zyvo::Testing
