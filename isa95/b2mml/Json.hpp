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
// indentation per level, decimals with their exact digits, date-times as held, response codes as 0 or 1. An
// object of a class derived from its member's declared one is written with all its members, and nothing names
// its class. Text that is not well-formed UTF-8 is written with each ill-formed part replaced by U+FFFD, so
// every written document reads back (the held text is left as it is). A tree that nests deeper than the
// reader takes is refused. Reading: strings and keys in double or single quotes; a key selects the member
// whose key equals it, else the one that equals it ignoring case; unknown keys are skipped with their values;
// null leaves a member absent; when a key comes twice the last one wins. Every object is read as the class
// its place declares. Any value whose shape does not fit its member fails the whole read, and so does a
// document beyond the limits of the options.

// The key of a member name: the leading capitals are lowered, except the last one of a run that starts the
// next word. "ID" -> "id", "BODID" -> "bodid", "IDScope" -> "idScope", "GRecipeType1" -> "gRecipeType1";
// a name that does not begin with a capital stays as it is ("releaseID").
std::string CamelCaseKey(std::string_view name);

// Objects and arrays that a document may nest, for the reader and the writer alike.
inline constexpr std::size_t DefaultMaxDepth = 256;

// What one read may take and build. Each limit is checked before the memory it guards is taken; a document
// beyond one fails to read with an error naming the limit. The object limit bounds the memory a read builds
// (the largest class takes about 1.2 KB, most under 100 bytes); received work documents have tighter limits
// of their own (ReceivedDocumentLimits in WorkInstructionDocuments.hpp).
struct JsonReadOptions {
    std::size_t MaxDepth = DefaultMaxDepth;        // nested objects and arrays
    std::size_t MaxInputBytes = 16 * 1024 * 1024;  // longer texts are refused unread
    std::size_t MaxObjects = 256 * 1024;           // objects of the model built, list items included
    std::size_t MaxItems = 256 * 1024;             // list items: objects, texts and items of any class
};

struct JsonWriteOptions {
    std::size_t MaxDepth = DefaultMaxDepth;  // deeper trees are refused: no reader with this limit takes them
};

struct JsonError {
    std::string Message;  // what was wrong; text taken from the input is quoted with escapes
    std::string Path;     // where, by member keys: "$.parameter[0].value"
    std::size_t Line = 0;
    std::size_t Column = 0;

    // "$.parameter: expected an array, found an object (line 1, column 15)"
    std::string ToString() const;
};

// InvalidOperationException, naming the path, for a tree that nests deeper than options.MaxDepth.
std::string WriteJson(const ClassInfo& rootClass, const void* root, const JsonWriteOptions& options = {});

template <class T>
std::string WriteJson(const T& root, const JsonWriteOptions& options = {}) {
    return WriteJson(ClassOf<T>(), &root, options);
}

// Reads into `root`, a new object of `rootClass`. After a failure `root` holds part of the document: discard
// it.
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
