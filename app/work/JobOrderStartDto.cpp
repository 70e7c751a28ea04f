/*
 * Reads the reply to a job start in two stages: the text becomes a JSON tree under limits on size
 * and depth, then the tree's links and work directive identifier are copied into the object. A
 * shape that does not fit is thrown as ReadError from wherever it is found, and Read turns it into
 * an InvalidInput error for the caller. The accessors afterwards give nothing for a part that was
 * not set.
 */
#include "app/work/JobOrderStartDto.hpp"

#include <nlohmann/json.hpp>

#include "core/Text.hpp"
#include "isa95/b2mml/Json.hpp"

namespace Zyvo::Isa95::JobOrder {
namespace {

using Json = nlohmann::json;

// Deep enough for any reply; deeper input is refused before anything walks it.
constexpr int MaxDepth = 64;
constexpr std::size_t MaxBytes = 1 << 20;

struct ReadError {
    std::string message;
};

// The member of that name: the exact key first, else the first that equals it ignoring case.
const Json* Member(const Json& object, std::string_view name) {
    // With both "Href" and "href" present, asking for "href" gives the second, whatever their
    // order.
    if (auto found = object.find(name); found != object.end()) return &*found;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoreCase(it.key(), name)) return &it.value();
    return nullptr;
}

// Treats null as absent. An exact key holding null ends the search, even when a key in another
// case holds a value.
const Json* NonNullMember(const Json& object, std::string_view name) {
    const Json* member = Member(object, name);
    return member && !member->is_null() ? member : nullptr;
}

const Json& RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) throw ReadError{where + " is not an object"};
    return value;
}

}  // namespace

std::optional<std::string> JobOrderStartDto::QuaylinkUrl() const {
    auto self = _links.find("self");
    if (self == _links.end()) return std::nullopt;
    return self->second.href;
}

std::optional<std::string> JobOrderStartDto::WorkDirectiveID() const {
    if (!workDirectiveID) return std::nullopt;
    return workDirectiveID->Value;
}

std::expected<JobOrderStartDto, Error> JobOrderStartDto::Read(std::string_view body) {
    auto refused = [](std::string message) { return Fail(ErrorKind::InvalidInput, std::move(message)); };
    if (body.size() > MaxBytes)
        return refused("the reply is longer than " + std::to_string(MaxBytes) + " bytes");
    Json root;
    try {
        // Throwing from the callback stops the parse at the level that is too deep, before the
        // rest of the tree is built.
        root = Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth)
                throw ReadError{"the reply nests deeper than " + std::to_string(MaxDepth) + " levels"};
            return true;
        });
    } catch (const ReadError& error) {
        return refused(error.message);
    } catch (const Json::exception& error) {
        return refused(std::string("the reply is no JSON: ") + error.what());
    }
    try {
        JobOrderStartDto dto;
        RequireObject(root, "the reply");
        if (const Json* links = NonNullMember(root, "_links")) {
            for (const auto& [name, link] : RequireObject(*links, "_links").items()) {
                // A null link gets no entry, while an object without href gets one with href
                // unset; QuaylinkUrl gives nothing for either.
                if (link.is_null()) continue;
                const Json& object = RequireObject(link, "_links." + name);
                Link read;
                if (const Json* href = NonNullMember(object, "href")) {
                    if (!href->is_string()) throw ReadError{"_links." + name + ".href is not a text"};
                    read.href = href->get<std::string>();
                }
                dto._links[name] = std::move(read);
            }
        }
        if (const Json* id = NonNullMember(root, "workDirectiveID")) {
            // The B2MML reader takes text, so the parsed member is written out again for it.
            auto identifier = B2MML::v0600::ReadJson<B2MML::v0600::IdentifierType>(id->dump());
            if (!identifier) throw ReadError{"workDirectiveID: " + identifier.error().ToString()};
            dto.workDirectiveID = std::move(*identifier);
        }
        return dto;
    } catch (const ReadError& error) {
        return refused(error.message);
    }
}

}  // namespace Zyvo::Isa95::JobOrder
