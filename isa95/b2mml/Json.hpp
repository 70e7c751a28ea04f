#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <utility>

#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// The JSON form of the classes: one generic writer and one generic reader that walk the class descriptions.
//
// Writing: members in class order (a base's first), keys camel-cased, absent members left out, two spaces of
// indentation per level, decimals with their exact digits, date-times as held, response codes as 0 or 1.
// Reading: strings and keys in double or single quotes; a key selects the member whose key equals it, else the
// one that equals it ignoring case; unknown keys are skipped with their values; null leaves a member absent;
// when a key comes twice the last one wins. Any value whose shape does not fit its member fails the whole read.

// The key of a member name: the leading capitals are lowered, except the last one of a run that starts the
// next word. "ID" -> "id", "BODID" -> "bodid", "IDScope" -> "idScope", "GRecipeType1" -> "gRecipeType1";
// a name that does not begin with a capital stays as it is ("releaseID").
std::string CamelCaseKey(std::string_view name);

struct JsonReadOptions {
    std::size_t MaxDepth = 256;                    // nested objects and arrays
    std::size_t MaxInputBytes = 16 * 1024 * 1024;  // longer texts are refused unread
};

struct JsonError {
    std::string Message;  // what was wrong; text taken from the input is quoted with escapes
    std::string Path;     // where, by member keys: "$.parameter[0].value"
    std::size_t Line = 0;
    std::size_t Column = 0;

    // "$.parameter: expected an array, found an object (line 1, column 15)"
    std::string ToString() const;
};

std::string WriteJson(const ClassInfo& rootClass, const void* root);

template <class T>
std::string WriteJson(const T& root) {
    return WriteJson(ClassOf<T>(), &root);
}

// Reads into `root`, a new object of `rootClass`. After a failure `root` holds part of the document: discard it.
std::expected<void, JsonError> ReadJson(std::string_view text, const ClassInfo& rootClass, void* root,
                                        const JsonReadOptions& options = {});

template <class T>
std::expected<T, JsonError> ReadJson(std::string_view text, const JsonReadOptions& options = {}) {
    T root;
    auto result = ReadJson(text, ClassOf<T>(), &root, options);
    if (!result) return std::unexpected(std::move(result.error()));
    return root;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
